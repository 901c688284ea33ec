#include "ui/pictures/ui_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function outside any namespace.
static void RegisterOrvantaResources() { Q_INIT_RESOURCE(orvanta); }

namespace orvanta {

void InitUiResources() {
    // The resources live in a static library, whose automatic registration
    // the linker may drop; registering here makes them always available.
    static const bool registered = (RegisterOrvantaResources(), true);
    (void)registered;
}

}  // namespace orvanta
