#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only when something is missing.
set -euo pipefail

packages=(build-essential cmake qtbase5-dev libqt5serialport5-dev qttools5-dev
          qttools5-dev-tools libbenchmark-dev socat xvfb xauth fonts-noto-cjk fonts-dejavu-extra)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
