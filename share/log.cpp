#include "log.h"

#include <cstring>

namespace zplog {

namespace {

QLoggingCategory::CategoryFilter rulesFilter = nullptr;
// Made before the filter goes in: the filter runs with the categories locked.
QLoggingCategory *defaultOne = nullptr;
// A second category of the default's name whose debug lines start off: the
// rules turn them on or leave them off, and the default follows it.
QLoggingCategory *byRules = nullptr;

void followRules(QLoggingCategory *category)
{
    if (rulesFilter)
        rulesFilter(category);
    if (byRules && category == defaultOne) {
        if (rulesFilter)
            rulesFilter(byRules);
        category->setEnabled(QtDebugMsg, byRules->isDebugEnabled());
    }
}

} // namespace

const char *baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

const QLoggingCategory &defaultCategory()
{
    return *QLoggingCategory::defaultCategory();
}

void debugLinesByRules()
{
    if (byRules)
        return;
    defaultOne = QLoggingCategory::defaultCategory();
    byRules = new QLoggingCategory("default", QtInfoMsg); // lives as long as the process
    rulesFilter = QLoggingCategory::installFilter(followRules);
}

} // namespace zplog
