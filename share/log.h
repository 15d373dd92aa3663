#pragma once
// Debug lines in the program's format: "[file][line]text". A line is
// formatted only while the default category's debug lines are on.
#include <QDebug>
#include <QLoggingCategory>

namespace zplog {
const char *baseName(const char *path);
// The category of qDebug(), for qCDebug.
const QLoggingCategory &defaultCategory();
// From now on the default category's debug lines are off unless Qt's own
// logging rules turn them on (QT_LOGGING_RULES, QT_LOGGING_CONF,
// qtlogging.ini, QLoggingCategory::setFilterRules), at start-up or later.
void debugLinesByRules();
}

#define ZP_LOG() qCDebug(zplog::defaultCategory).nospace().noquote() << "[" << zplog::baseName(__FILE__) << "][" << __LINE__ << "]"
// The same format with a source and line named by the caller.
#define ZP_LOG_AT(source, line) qCDebug(zplog::defaultCategory).nospace().noquote() << "[" << (source) << "][" << (line) << "]"
// A debug line of the default category, formatted only when it is on.
#define ZP_DEBUG() qCDebug(zplog::defaultCategory)
