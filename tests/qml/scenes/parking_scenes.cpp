/*
 * Builds the parking page scenes, one empty and two filled from the same seed at different widths.
 * The seed captures thoughts through the store and moves the clock between them.
 */
#include "scene.h"
#include "scene_store.h"

namespace gw {
namespace {

// Three thoughts, the oldest tagged with a project, and two projects to move them to.
void parkedThoughts(SceneStore& scene) {
    AppStore& store = scene.store();
    const Project thesis = store.createProject({"Thesis chapter 3", "#7C6FE0", "📚", "", 1});
    store.createProject({"Garden", "#6BAF5B", "🌱", "", 1});
    store.capture("Email Anna about the seminar reading list", thesis.id);
    // The clock moves 5 minutes after each of the first two thoughts, so they lie at 0, 5 and 10
    // minutes and their order by time is clear.
    scene.advanceMinutes(5);
    store.capture("Call the dentist");
    scene.advanceMinutes(5);
    store.capture("Idea: try the pomodoro chart for the results section, it might make the "
                  "comparison across the three runs easier to read");
}

} // namespace

std::vector<Scene> parkingScenes() {
    return {
        {"parking-empty", "/parking", kWideScene, {}, {}},
        {"parking-full", "/parking", kWideScene, parkedThoughts, {}},
        {"parking-full-narrow", "/parking", kNarrowScene, parkedThoughts, {}},
    };
}

} // namespace gw
