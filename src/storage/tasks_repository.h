#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "storage/record_patch.h"

namespace gw {

struct NewTask {
    std::string title{}; // stored as given; callers trim
    std::optional<std::string> projectId{};
    std::string urgency = "soon";
    std::optional<std::string> dueDate{};
    std::string size = "quick";
};

class TasksRepository {
public:
    explicit TasksRepository(RepoContext ctx) : ctx_(std::move(ctx)) {}

    std::vector<Task> listByProject(const std::string& projectId) const;
    // One-off tasks still open, or ticked at or after `doneSince` (the store passes the start of
    // today, so the list holds open tasks and those ticked today).
    std::vector<Task> listOneOff(std::int64_t doneSince) const;
    std::vector<Task> listAll() const;
    // The task when it exists and is not deleted.
    std::optional<Task> find(const std::string& id) const;
    Task create(const NewTask& input) const;
    // A patch carrying `done` also sets `doneAt` (now when done, null when not). `projectId`
    // cannot be changed.
    void update(const std::string& id, const Patch& patch) const;
    // Ids outside the scope (another project, or not one-off) are left alone.
    void reorder(const std::optional<std::string>& projectId,
                 const std::vector<std::string>& orderedIds) const;
    void remove(const std::string& id) const;

private:
    RepoContext ctx_;
};

} // namespace gw
