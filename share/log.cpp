#include "log.h"

#include <cstring>

namespace zplog {
const char *baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
}
