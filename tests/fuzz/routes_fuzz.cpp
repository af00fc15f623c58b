// Locations of the main window as they come from the tray, the command line and links: any text
// reads as a route or is sent on to one.

#include "fuzz_support.h"
#include "ui/shell/routes.h"

using gw::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString location = QString::fromUtf8(gw::fuzz::textOf(data, size));
    for (const bool onboardingDone : {true, false}) {
        // An unknown place goes to Today, and Today before the tour to the tour: two hops at most.
        gw::Route route = gw::parseRoute(location, onboardingDone);
        for (int hops = 0; !route.replaceWith.isEmpty(); ++hops) {
            check(hops < 2);
            route = gw::parseRoute(route.replaceWith, onboardingDone);
        }
        check(!route.screen.isEmpty());
    }
    return 0;
}
