#include "app/app_store.h"

#include "core/texts.h"

#include <stdexcept>

#include "core/block_rules.h"
#include "core/plain_text.h"

namespace gw {

void AppStore::updateSettings(const SettingsValues& patch) {
    // Refused whole, before anything is written: the table and the state must not disagree,
    // and a stored value the record cannot hold would be lost on the next start.
    if (const auto key = unfitSettingKey(patch)) {
        throw std::invalid_argument(
            "Invalid value for the setting " + *key + ": " +
            patch.at(*key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    act(Access::Write, [&] {
        repos().settings.setMany(patch);
        auto& s = work();
        s.settings = applySettingsPatch(s.settings, patch);
        requestSync();
    });
}

Project AppStore::createProject(const NewProject& input) {
    Project created;
    act(Access::Write, [&] {
        created = repos().projects.create(input);
        work().projects.push_back(created);
    });
    return created;
}

void AppStore::updateProject(const std::string& id, const ProjectChanges& changes) {
    act(Access::Write, [&] {
        repos().projects.update(id, toPatch(changes));
        for (auto& project : work().projects) {
            if (project.id == id) {
                applyChanges(project, changes);
                project.updatedAt = now();
            }
        }
        // The tray's tooltip and the mini timer show the running block's name.
        if (work().active && blockRefersTo(work().active->block, id)) {
            requestSync();
        }
    });
}

void AppStore::archiveProject(const std::string& id, bool archived) {
    act(Access::Write, [&] {
        if (archived) {
            repos().projects.archive(id);
        } else {
            repos().projects.unarchive(id);
        }
        for (auto& project : work().projects) {
            if (project.id == id) {
                project.status = archived ? "archived" : "active";
            }
        }
    });
}

void AppStore::saveBreadcrumb(const std::string& projectId, const std::string& note) {
    act(Access::Write, [&] {
        if (findProject(projectId) == nullptr) {
            throw std::invalid_argument(t("focus.noteNotSaved"));
        }
        const std::string text(trimmed(note));
        ProjectChanges changes;
        changes.nextStep = text;
        updateProject(projectId, changes);
        if (!text.empty()) {
            log().breadcrumbSaved(projectId);
        }
    });
}

} // namespace gw
