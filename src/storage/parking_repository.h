#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "storage/record_patch.h"

namespace gw {

class ParkingRepository {
public:
    explicit ParkingRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    // Newest first; every status when none is given.
    std::vector<ParkingItem> list(const std::optional<std::string>& status = std::nullopt) const;
    // The thought when it exists and is not deleted.
    std::optional<ParkingItem> find(const std::string& id) const;
    ParkingItem create(const std::string& text,
                       const std::optional<std::string>& projectId = std::nullopt) const;
    void update(const std::string& id, const Patch& patch) const;
    void remove(const std::string& id) const;
    std::int64_t countOpen() const;

private:
    RepoContext ctx_;
};

} // namespace gw
