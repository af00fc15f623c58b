#include "desktop/desktop_looks.h"
#include "desktop/os_desktop.h"
#include "web/page_js.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace gw {
namespace {

// The browser's colour scheme and motion preference, which follow the system's, so that "System"
// means the same in a page as on the desktop.
class PageLooks : public DesktopLooks {
public:
    PageLooks() {
        // The page answers at once; the appearance listens only once this object is handed over.
        QTimer::singleShot(0, this, [this] { watch(); });
    }

private:
    void watch() {
        QPointer<PageLooks> self(this);
        page::watchLooks({[self](bool dark) {
                              if (self)
                                  Q_EMIT self->colorSchemeChanged(dark ? kDark : kLight);
                          },
                          [self](bool reduced) {
                              if (self)
                                  Q_EMIT self->animationsChanged(!reduced);
                          }});
    }

    static constexpr uint kDark = 1;
    static constexpr uint kLight = 2;
};

} // namespace

std::unique_ptr<DesktopLooks> makeDesktopLooks() {
    return std::make_unique<PageLooks>();
}

} // namespace gw
