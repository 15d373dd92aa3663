#include "freshpages.h"

namespace zptest {

QStringList shownPagesDiff(MainWindow *)
{
    return {};
}

QStringList allPagesDiff(MainWindow *)
{
    return {};
}

} // namespace zptest
