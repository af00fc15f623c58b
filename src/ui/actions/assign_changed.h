#pragma once

namespace gw {

// Stores `value` in `field`; true when that changed it, so a model emits its signal only then.
template <typename Value> bool assign(Value& field, const Value& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace gw
