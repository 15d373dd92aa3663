#!/bin/sh
# Rebuilds every picture in resources/image/ from imagegen.cpp.
#   resources/tools/generate.sh            write the images
#   resources/tools/generate.sh --sheet F  also write a contact sheet to F
#   resources/tools/generate.sh --demo F   also write a picture of styled widgets to F
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${IMAGEGEN_BUILD:-/tmp/zp-imagegen-build}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/imagegen" "$here/../image" "$@"
