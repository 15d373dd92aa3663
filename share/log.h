#pragma once
// Debug lines in the program's format: "[file][line]text".
#include <QDebug>
#include <QLoggingCategory>

namespace zplog {
const char *baseName(const char *path);
}

#define ZP_LOG() qDebug().nospace().noquote() << "[" << zplog::baseName(__FILE__) << "][" << __LINE__ << "]"
// The same format with a source and line named by the caller.
#define ZP_LOG_AT(source, line) qDebug().nospace().noquote() << "[" << (source) << "][" << (line) << "]"
