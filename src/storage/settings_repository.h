#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "storage/repository_context.h"

namespace gw {

class SettingsRepository {
public:
    explicit SettingsRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    // Only keys that were ever saved; a stored value that is not JSON reads as null.
    SettingsValues getAll() const;
    // Saving a key whose row was soft-deleted brings that row back.
    void set(const std::string& key, const nlohmann::json& value) const;
    // All of the values are saved or none.
    void setMany(const SettingsValues& values) const;

private:
    RepoContext ctx_;
};

} // namespace gw
