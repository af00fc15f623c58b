#include "desktop/desktop_looks.h"
#include "desktop/os_desktop.h"

#include <memory>

namespace gw {

// A page learns nothing of the desktop's colour scheme or motion through Qt: the palette decides.
std::unique_ptr<DesktopLooks> makeDesktopLooks() {
    return std::make_unique<DesktopLooks>();
}

} // namespace gw
