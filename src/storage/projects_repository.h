#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "storage/record_patch.h"

namespace gw {

struct NewProject {
    std::string name{};
    std::string colour{};
    std::string icon{};
    std::string nextStep{};
    double rotationWeight = 1;
};

class ProjectsRepository {
public:
    explicit ProjectsRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    std::vector<Project> list(bool includeArchived = false) const;
    // Soft-deleted projects are returned too: old blocks still name them.
    std::optional<Project> get(const std::string& id) const;
    Project create(const NewProject& input) const;
    void update(const std::string& id, const Patch& patch) const;
    void archive(const std::string& id) const;
    void unarchive(const std::string& id) const;
    void remove(const std::string& id) const;
    // Project id → latest plan date with a work block of it that was done, skipped or active.
    std::map<std::string, std::string> lastWorked() const;

private:
    RepoContext ctx_;
};

} // namespace gw
