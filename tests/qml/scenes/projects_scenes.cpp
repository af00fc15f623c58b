#include "scene.h"
#include "scene_store.h"

#include "ui/shell/router.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace gw {
namespace {

// Four active projects, one with an empty breadcrumb, and one archived.
void juggling(SceneStore& scene) {
    AppStore& store = scene.store();
    addProject(store, "Thesis chapter 3", "#FF6B61", "🚀",
               "Rewrite the intro paragraph.\nThen the Lisbon example, and check every figure "
               "against the data from the second run before sending it to Maria.");
    addProject(store, "Portfolio site", "#2A9D8F", "📚", "Swap the hero picture.");
    addProject(store, "Spanish course", "#F4B740", "💻", "");
    addProject(store, "Tax return", "#7C6FE0", "🎨", "Find the receipts from March.");
    const Project old = addProject(store, "Old blog", "#4A90D9", "🎵", "Export the posts.");
    // Created like the others and archived afterwards by its id, so the list has four active
    // projects beside it.
    store.archiveProject(old.id, true);
}

// The thesis with a few of its own tasks, one done; its id goes to `id` for the location.
std::function<void(SceneStore&)> thesisWithTasks(std::shared_ptr<std::string> id) {
    // The pointer is captured by value, so the string stays alive as long as either of the two
    // functions that share it.
    return [id](SceneStore& scene) {
        const Project thesis =
            addProject(scene.store(), "Thesis chapter 3", "#7C6FE0", "📚",
                       "Rewrite the intro paragraph.\nThen the Lisbon example.", 2);
        *id = thesis.id;
        // The tasks go straight to the repository, not through the store as the project does.
        auto& tasks = scene.repos().tasks;
        for (const char* title :
             {"Outline section 3.2", "Email Maria about the figures", "Fix the citation style"})
            tasks.create({title, thesis.id, "soon", std::nullopt, "quick"});
        const Task done = tasks.create({"Read the reviewer notes", thesis.id});
        // The task is created open and then updated, using the id that `create` returned.
        tasks.update(done.id, {{"done", true}});
    };
}

// Project ids are made when the scene is seeded, so the page is opened afterwards.
std::function<void(QQuickWindow&)> goToProject(std::shared_ptr<std::string> id) {
    return [id](QQuickWindow& window) {
        auto* router =
            qmlEngine(&window)->singletonInstance<Router*>(qmlTypeId("Gladwhirl", 1, 0, "Router"));
        // The id is read when the function runs, not when it is made; the string is still empty
        // while the list is being built. The seed must therefore have run first.
        router->navigate(QStringLiteral("/projects/") + QString::fromStdString(*id));
    };
}

} // namespace

std::vector<Scene> projectsScenes() {
    // One string serves both page scenes, and each seeding overwrites it. A scene must be seeded
    // and opened before the next is seeded, or it would navigate to the other store's project.
    const auto thesis = std::make_shared<std::string>();
    std::vector<Scene> scenes = {
        {"projects-empty", "/projects", kWideScene, {}, {}},
        {"projects-empty-narrow", "/projects", kNarrowScene, {}, {}},
        {"projects-full", "/projects", kWideScene, juggling, {}},
        {"projects-full-narrow", "/projects", kNarrowScene, juggling, {}},
    };
    scenes.push_back(
        {"project-page", "/projects", kWideScene, thesisWithTasks(thesis), goToProject(thesis)});
    scenes.push_back({"project-page-narrow", "/projects", kNarrowScene, thesisWithTasks(thesis),
                      goToProject(thesis)});
    return scenes;
}

} // namespace gw
