#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records.h"
#include "storage/repository_context.h"

namespace gw {

class EventsRepository {
public:
    explicit EventsRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    // The event happens at `timestamp` when given, else now.
    EventRecord append(const std::string& type,
                       const EventPayload& payload = EventPayload::object(),
                       std::optional<std::int64_t> timestamp = std::nullopt) const;
    // From `from` included to `to` excluded, oldest first.
    std::vector<EventRecord> listBetween(std::int64_t from, std::int64_t to) const;
    std::vector<EventRecord> listAll() const;

private:
    RepoContext ctx_;
};

} // namespace gw
