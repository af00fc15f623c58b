/*
 * Turns the store's state into what the session prompt shows, and sends the user's choices back as
 * store actions. refresh() opens and closes the prompt, and setUp() fills the fields once per
 * opening. From then on either the waiting blocks or the draft feed showPreview(), which builds
 * the strip and both texts from the same items. A new length, or changed tasks, habits or
 * projects, goes through rebuildDraft(), while a new choice only redraws the preview.
 */
#include "ui/session/session_prompt_model.h"

#include "app/app_store.h"
#include "core/block_display.h"
#include "core/block_rules.h"
#include "core/day_rules.h"
#include "core/session_length.h"
#include "core/texts.h"
#include "ui/blocks/block_strip.h"
#include "ui/lists/row_values.h"

namespace gw {
namespace {

// Keeps the block's kind beside its strip item, because the starter offer depends on the kind of
// the first block.
struct PreviewItem {
    StripItem strip;
    std::string kind;
};

// A template because waiting blocks and draft blocks are different types; both need
// plannedMinutes, kind and a form that blockDisplay() takes.
template <typename AnyBlock>
std::vector<PreviewItem> previewItems(const std::vector<AnyBlock>& blocks,
                                      const BlockDisplayContext& ctx) {
    std::vector<PreviewItem> items;
    for (const auto& block : blocks)
        items.push_back({{blockDisplay(block, ctx), block.plannedMinutes}, block.kind});
    return items;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    // The separator goes in only once there is text, so "a" and "b" with ", " give "a, b".
    for (const auto& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

} // namespace

SessionPromptModel::SessionPromptModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {
    startClock_.setInterval(kStartTickMs);
    connect(&startClock_, &QTimer::timeout, this, &SessionPromptModel::readStart);
    // The store opens the prompt from anywhere (the tray, a hotkey), so it always listens.
    setActive(true);
}

void SessionPromptModel::refresh(const AppState& state, const AppState* previous) {
    // A store that is not ready counts as closed, even if its prompt flag is set.
    if (!state.ready || !state.sessionPromptOpen) {
        startClock_.stop();
        if (open_) {
            open_ = false;
            Q_EMIT openChanged();
        }
        return;
    }
    // The fields are filled before open_ is set and announced, so whoever hears openChanged reads
    // this opening's values.
    if (!open_) {
        setUp(state);
        open_ = true;
        startClock_.start();
        Q_EMIT openChanged();
        return;
    }
    readStart();
    // Other changes, such as new default minutes in the settings, leave the open prompt's length
    // and waiting blocks as they were at opening.
    if (previous && (state.tasks != previous->tasks || state.habits != previous->habits ||
                     state.projects != previous->projects))
        rebuildDraft();
}

void SessionPromptModel::setUp(const AppState& state) {
    waiting_ = pendingBlocks(state.blocks);
    choice_ = waiting_.empty() ? QStringLiteral("new") : QStringLiteral("continue");
    minutes_ = state.settings.sessionMinutes;
    starterMinutes_ = state.settings.starterMinutes;
    // Emptied first, so that without a plan's focus or a suggestion no focus is left over from the
    // last opening; rebuildDraft() then drafts nothing.
    focus_.reset();
    if (state.plan && !state.plan->focusProjectIds.empty())
        focus_ = state.plan->focusProjectIds;
    else
        attempt("suggestFocus", [this](AppStore& store) { focus_ = store.suggestFocus(); });
    readStart();
    Q_EMIT promptChanged();
    rebuildDraft();
}

void SessionPromptModel::readStart() {
    if (!store())
        return;
    const std::int64_t start = store()->sessionStart();
    // Most ticks may find the same start, so the signal goes out only for a new value.
    if (start == start_)
        return;
    start_ = start;
    Q_EMIT startChanged();
}

void SessionPromptModel::rebuildDraft() {
    // Cleared before the attempt, so a failed draft shows an empty preview and not blocks drafted
    // for another length.
    draft_.clear();
    if (focus_) {
        attempt("draftSession", [this](AppStore& store) {
            const AppState& state = store.state();
            std::vector<std::string> habitIds;
            for (const Habit& habit : state.habits) {
                if (habit.active && !habit.deletedAt)
                    habitIds.push_back(habit.id);
            }
            const std::string energy = state.plan ? state.plan->energyLevel : "medium";
            draft_ = store.draftSession(minutes_, energy, *focus_, habitIds);
        });
    }
    showPreview();
}

void SessionPromptModel::showPreview() {
    if (!store())
        return;
    const AppState& state = store()->state();
    const auto& texts = englishTexts();
    const BlockDisplayContext ctx{state.projects, state.habits, state.tasks, texts};
    const auto items =
        choice_ == u"continue" ? previewItems(waiting_, ctx) : previewItems(draft_, ctx);

    std::vector<StripItem> strip;
    std::vector<std::string> listed;
    for (const auto& item : items) {
        strip.push_back(item.strip);
        listed.push_back(item.strip.look.title + " " +
                         formatSessionLength(static_cast<double>(item.strip.minutes), texts));
    }
    preview_ = stripSegments(strip, texts);
    previewLine_ = qs(joined(listed, " · "));
    previewName_ = qs(joined(listed, ", "));
    // The emptiness check must come first, as front() on an empty list is undefined.
    showStarter_ = !items.empty() && items.front().kind == "work";
    Q_EMIT previewChanged();
}

QString SessionPromptModel::description() const {
    return qs(t(hasWaiting() ? "session.welcomeBack" : "session.subtitle"));
}

QString SessionPromptModel::continueBody() const {
    const auto count = static_cast<std::int64_t>(waiting_.size());
    const auto length =
        formatSessionLength(static_cast<double>(pendingMinutes(waiting_)), englishTexts());
    return qs(t("session.continueBody", {{"count", count}, {"length", length}}));
}

QString SessionPromptModel::startLabel() const {
    return qs(t(choice_ == u"continue" ? "session.startContinue" : "session.start"));
}

void SessionPromptModel::setChoice(const QString& choice) {
    if (choice == choice_ || (choice != u"continue" && choice != u"new"))
        return;
    // Continuing needs something to continue, so this choice is refused while no block waits.
    if (choice == u"continue" && waiting_.empty())
        return;
    // draft_ is kept while "continue" is chosen, so switching back to "new" needs no rebuild.
    choice_ = choice;
    Q_EMIT promptChanged();
    showPreview();
}

void SessionPromptModel::setMinutes(int minutes) {
    if (minutes == minutes_)
        return;
    minutes_ = minutes;
    Q_EMIT promptChanged();
    rebuildDraft();
}

bool SessionPromptModel::startSession(bool starter) {
    // Stays false if the action throws before the store's active block is read.
    bool running = false;
    const bool continuing = choice_ == u"continue";
    attempt("startSession", [&](AppStore& store) {
        if (continuing)
            store.continueSession(starter);
        else
            store.startSession(minutes_, starter);
        running = store.state().active.has_value();
    });
    return running;
}

void SessionPromptModel::close() {
    attempt("closeSessionPrompt", [](AppStore& store) { store.closeSessionPrompt(); });
}

QString SessionPromptModel::changePlan() {
    // Copied before closing, so the location carries the prompt's length whatever the close sets
    // off: 90 minutes give "/plan?new=1&minutes=90".
    const int minutes = minutes_;
    close();
    return QStringLiteral("/plan?new=1&minutes=%1").arg(minutes);
}

} // namespace gw
