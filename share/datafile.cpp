#include "datafile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "log.h"

namespace datafile {

AllData::FileResult openForReading(QFile &file)
{
    // Only a regular file: opening a FIFO or a device would block, and its
    // size says nothing about what it delivers.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        ZP_LOG() << "not a regular file: " << file.fileName();
        return AllData::FILE_WRONG_SIZE;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ZP_LOG() << "cannot open " << file.fileName() << ": " << file.errorString();
        return AllData::FILE_OPEN_FAILED;
    }
    return AllData::FILE_OK;
}

AllData::FileResult readExact(const QString &path, int size, QByteArray &out, qint64 *fileSize)
{
    if (fileSize)
        *fileSize = -1;
    QFile file(path);
    const AllData::FileResult opened = openForReading(file);
    if (opened != AllData::FILE_OK)
        return opened;
    const qint64 actual = file.size();
    if (fileSize)
        *fileSize = actual;
    if (size <= 0 || actual != size)
        return AllData::FILE_WRONG_SIZE;
    // One byte more than expected shows a file that grew since the check.
    QByteArray data = file.read(qint64(size) + 1);
    if (data.size() != size) {
        ZP_LOG() << "read " << data.size() << " of " << size << " bytes from " << path;
        return AllData::FILE_READ_FAILED;
    }
    out = data;
    return AllData::FILE_OK;
}

AllData::FileResult writeExact(const QString &path, const QByteArray &data, int size, qint64 *written)
{
    if (written)
        *written = 0;
    if (size <= 0 || data.size() != size) {
        ZP_LOG() << "not written: " << data.size() << " bytes instead of " << size;
        return AllData::FILE_WRITE_FAILED;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ZP_LOG() << "cannot create " << path << ": " << file.errorString();
        return AllData::FILE_OPEN_FAILED;
    }
    // commit() does not report a failed flush of buffered bytes: flush and
    // check the size first.
    if (file.write(data) != size || !file.flush() || file.size() != size) {
        ZP_LOG() << "write failed on " << path << ": " << file.errorString();
        file.cancelWriting();
        return AllData::FILE_WRITE_FAILED;
    }
    if (!file.commit()) {
        ZP_LOG() << "commit failed on " << path << ": " << file.errorString();
        return AllData::FILE_WRITE_FAILED;
    }
    if (written)
        *written = size;
    return AllData::FILE_OK;
}

} // namespace datafile
