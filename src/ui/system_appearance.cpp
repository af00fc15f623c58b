/*
 * Forwards the source's changed signal, so bindings to dark and reducedMotion read again.
 */
#include "ui/system_appearance.h"

namespace gw {

SystemAppearance::SystemAppearance(const Appearance& source, QObject* parent)
    : QObject(parent), source_(source) {
    connect(&source_, &Appearance::changed, this, &SystemAppearance::changed);
}

} // namespace gw
