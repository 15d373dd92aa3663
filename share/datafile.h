#pragma once
// Whole-file reads and writes of a fixed size, shared by the scene and
// effect-mode files.
#include <QByteArray>
#include <QString>

#include "alldata.h"

class QFile;

namespace datafile {
// Opens file (its name set) read-only, a regular file only: opening a FIFO or
// a device would block. FILE_WRONG_SIZE for any other kind of file.
AllData::FileResult openForReading(QFile &file);
// Opens path read-only and reads it only when it holds exactly `size` bytes.
// The file's size (-1 when it could not be opened) goes to *fileSize.
AllData::FileResult readExact(const QString &path, int size, QByteArray &out, qint64 *fileSize = nullptr);
// Replaces path's whole content with data through a save file, committed only
// when all of data, exactly `size` bytes, was written. *written gets the byte
// count that reached the file (0 when nothing was committed).
AllData::FileResult writeExact(const QString &path, const QByteArray &data, int size, qint64 *written = nullptr);
} // namespace datafile
