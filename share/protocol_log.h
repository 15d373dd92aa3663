#pragma once
// Debug lines of the protocol readers and writers, skipped cheaply while
// debug output is filtered out (they sit on the receive path).
#include <QLoggingCategory>

#include "log.h"

#define ZP_PROTO_LOG()                                                    \
    if (!QLoggingCategory::defaultCategory()->isDebugEnabled()) {         \
    } else                                                                \
        ZP_LOG()
