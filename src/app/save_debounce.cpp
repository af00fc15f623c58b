#include "app/save_debounce.h"

namespace gw {

bool SaveDebounce::take(std::int64_t now) {
    if (!dueAt_ || now < *dueAt_)
        return false;
    dueAt_.reset();
    return true;
}

bool SaveDebounce::takeAnyPending() {
    const bool pending = dueAt_.has_value();
    dueAt_.reset();
    return pending;
}

} // namespace gw
