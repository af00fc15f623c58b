#pragma once

// How a block is shown: its title, icon and colour.

#include <string>
#include <vector>

#include "core/records.h"
#include "core/session_builder.h"
#include "core/texts.h"

namespace gw {

// `colour` is a hex colour or a design token such as "--gw-coral" for the screens to resolve.
struct BlockDisplay {
    std::string title;
    std::string icon;
    std::string colour;

    bool operator==(const BlockDisplay&) const = default;
};

struct BlockDisplayContext {
    const std::vector<Project>& projects;
    const std::vector<Habit>& habits;
    const std::vector<Task>& tasks;
    const TextCatalogue& texts;
};

BlockDisplay blockDisplay(const Block& block, const BlockDisplayContext& context);
BlockDisplay blockDisplay(const DraftBlock& block, const BlockDisplayContext& context);

} // namespace gw
