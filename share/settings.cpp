// User settings file and channel-name files.
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "alldata.h"
#include "log.h"

// Settings files are read and written only when they are regular files (or
// do not exist yet): a FIFO or a device in their place would block the window
// in open() for ever.
static bool usableSettingsFile(const QString &file)
{
    const QFileInfo info(file);
    // A path that does not exist passes, since a first write has to create the file. An empty path
    // passes as well, because it names nothing that exists, so callers that cannot do with one
    // test for it themselves. A folder is refused just like a FIFO.
    if (!info.exists() || info.isFile())
        return true;
    ZP_LOG() << "not a regular file, ignored: " << file;
    return false;
}

// False stands alike for an unusable file, a missing key and a key stored with empty text. In each
// case value ends up empty, so a caller cannot be left with an old text.
bool readIniConfig(const QString &file, const QString &key, QString &value)
{
    value.clear();
    if (file.isEmpty() || key.isEmpty() || !usableSettingsFile(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    // The config/ prefix must match the group that writeIniConfig opens, or written values would
    // not be found again.
    value = settings.value(QStringLiteral("config/") + key).toString();
    return !value.isEmpty();
}

bool writeIniConfig(const QString &file, const QString &key, const QString &value)
{
    if (file.isEmpty() || key.isEmpty() || !usableSettingsFile(file))
        return false;
    // mkpath also succeeds when the folder is already there, so it can run before every write.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("config"));
    settings.setValue(key, value);
    settings.endGroup();
    // Puts the value on disk before returning, instead of leaving it to the destructor.
    settings.sync();
    return true;
}

// Maps a slot to its key in the channel-name file. Numbering restarts at 1 in each range: slot 41
// gives 41 - 38 = 3, hence Aux3. A slot outside 0..51 gives a null string. The keys are the file
// format, so changing one loses the names already stored under it.
QString AllData::channelNameKey(int slot)
{
    if (slot >= 0 && slot <= 31)
        return QStringLiteral("ZP_CH%1").arg(slot + 1);
    if (slot == 32)
        return QStringLiteral("DIG");
    if (slot == 33 || slot == 34)
        return QStringLiteral("ST%1").arg(slot - 32);
    if (slot >= 35 && slot <= 38)
        return QStringLiteral("EFF%1").arg(slot - 34);
    if (slot >= 39 && slot <= 50)
        return QStringLiteral("Aux%1").arg(slot - 38);
    if (slot == 51)
        return QStringLiteral("Main");
    return QString();
}

// The border at 38 must agree with the two loops of saveChannelNames; otherwise a name would be
// saved in one group and looked up in the other.
static QString channelNameGroup(int slot)
{
    return slot <= 38 ? QStringLiteral("InCHName") : QStringLiteral("AuxCHName");
}

bool AllData::loadChannelNames()
{
    if (!usableSettingsFile(chNameIniPath)) {
        // Names of an earlier load are dropped, so an ignored file looks the same as an empty one.
        for (int slot = 0; slot < CH_NAME_SLOTS; ++slot)
            chNames[slot].clear();
        return true;
    }
    QSettings settings(chNameIniPath, QSettings::IniFormat);
    // A key that is not in the file gives an empty name, so a missing file simply clears the
    // slots.
    for (int slot = 0; slot < CH_NAME_SLOTS; ++slot)
        chNames[slot] = settings.value(channelNameGroup(slot) + "/" + channelNameKey(slot)).toString();
    return true;
}

bool AllData::saveChannelNames()
{
    if (chNameIniPath.isEmpty() || !usableSettingsFile(chNameIniPath))
        return false;
    QDir().mkpath(QFileInfo(chNameIniPath).absolutePath());
    QSettings settings(chNameIniPath, QSettings::IniFormat);
    if (!settings.isWritable()) {
        ZP_LOG() << "channel-name file not writable: " << chNameIniPath;
        return false;
    }
    settings.beginGroup(QStringLiteral("InCHName"));
    // Slots 0..38 go into this group and the loop below starts at 39, so no slot is left out or
    // written twice.
    for (int slot = 0; slot <= 38; ++slot)
        settings.setValue(channelNameKey(slot), chNames[slot]);
    settings.endGroup();
    settings.beginGroup(QStringLiteral("AuxCHName"));
    for (int slot = 39; slot < CH_NAME_SLOTS; ++slot)
        settings.setValue(channelNameKey(slot), chNames[slot]);
    settings.endGroup();
    settings.sync();
    // setValue changes only the copy in memory, so a failed write shows in the status only after
    // sync().
    if (settings.status() != QSettings::NoError) {
        ZP_LOG() << "channel-name file not written: " << chNameIniPath;
        return false;
    }
    return true;
}

// Fills netAddress[0] with the IP and netAddress[1] with the port, both as text. An entry that is
// missing or empty gets its fallback, which is also written to the file for the next start.
void AllData::readNetAddress()
{
    struct Key { const char *key; const char *fallback; };
    const Key keys[2] = {{"IP", "192.168.1.1"}, {"PORT", "8080"}};
    for (int i = 0; i < 2; ++i) {
        QString value;
        if (!readIniConfig(userIniPath, keys[i].key, value)) {
            value = QString::fromLatin1(keys[i].fallback);
            writeIniConfig(userIniPath, keys[i].key, value);
        }
        netAddress[i] = value;
    }
}

// Digits with an optional sign, whether or not they fit an int.
static bool isWholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    int i = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    // Empty text and a sign alone are not numbers.
    if (i >= t.size())
        return false;
    for (; i < t.size(); ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return false;
    return true;
}

// A stored 0 or 1 is kept. The text "abc" converts to 0 and stays 0 without being written back. A
// 7 becomes 1, and so does 99999999999: its conversion fails, but it is all digits, so it is set
// to 2 first and then rejected below.
int AllData::readLanguage()
{
    language = 0;
    QString value;
    if (readIniConfig(userIniPath, QStringLiteral("language"), value)) {
        bool ok = false;
        language = value.toInt(&ok); // not a number gives 0
        if (!ok && isWholeNumber(value))
            language = 2; // a number too big for an int: no language the program has
    } else {
        language = -1;
    }
    // A missing entry is replaced silently. A stored "-1" also gives -1, but its text is not
    // empty, so it is logged.
    if (language != 0 && language != 1) {
        // Missing, or a language the program does not have (which would leave
        // the window without menu texts): the default, written back.
        if (language != -1 || !value.isEmpty())
            ZP_LOG() << "language " << value << " unknown, English taken";
        language = 1;
        writeIniConfig(userIniPath, QStringLiteral("language"), QStringLiteral("1"));
    }
    return language;
}
