#include "resourceinit.h"

#include <QtGlobal>

// Resources may live in a static library: register them explicitly.
void initZpResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
}
