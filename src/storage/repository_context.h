#pragma once

#include <functional>
#include <string>

#include "storage/clock.h"
#include "storage/database.h"

namespace gw {

using IdMaker = std::function<std::string()>;

// What every repository shares: the connection, the clock and the id maker.
struct RepoContext {
    Database* db = nullptr;
    Clock now;
    IdMaker makeId;
};

} // namespace gw
