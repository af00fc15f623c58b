#pragma once

#include <cstddef>
#include <vector>

#include "core/records.h"

namespace gw {

// The capture form offers at most this many project chips; a longer list would push the field's
// row out of the small window.
inline constexpr std::size_t kCaptureChipLimit = 6;

// The first active, live projects of the list, at most kCaptureChipLimit, in the list's order.
std::vector<Project> captureChips(const std::vector<Project>& projects);

} // namespace gw
