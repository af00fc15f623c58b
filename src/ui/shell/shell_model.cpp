#include "ui/shell/shell_model.h"

#include "app/app_store.h"
#include "app/shortcut_status.h"
#include "app/sync_rules.h"
#include "core/hotkeys.h"
#include "core/launch_commands.h"
#include "core/page_wording.h"
#include "core/texts.h"
#include "ui/actions/action_failures.h"
#include "ui/shell/active_pill.h"

#include <QVariantMap>

namespace gw {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

TextParams textParams(const nlohmann::json& params) {
    TextParams named;
    if (!params.is_object())
        return named;
    for (const auto& [name, value] : params.items()) {
        // Integers stay numbers and strings are taken without quotes. Anything else becomes its
        // JSON text, so true turns into "true". Params that are not an object give an empty set.
        if (value.is_number_integer())
            named.emplace(name, value.get<std::int64_t>());
        else if (value.is_string())
            named.emplace(name, value.get<std::string>());
        else
            named.emplace(name, value.dump());
    }
    return named;
}

QVariantMap shortcutRow(const QString& keys, const std::string& textKey,
                        const QString& command = {}) {
    return {{QStringLiteral("keys"), keys},
            {QStringLiteral("command"), command},
            {QStringLiteral("text"), qs(t(textKey))}};
}

} // namespace

ShellModel::ShellModel(ActionFailures& failures, SecondTick& ticks, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent), ticks_(ticks) {
    momentWait_.setSingleShot(true);
    connect(&momentWait_, &QTimer::timeout, this, &ShellModel::dismissMoment);
    setActive(true);
}

ShellModel::~ShellModel() {
    shortcutStatus_.stop();
}

void ShellModel::refresh(const AppState& state, const AppState* previous) {
    const int parking = static_cast<int>(state.parkingOpen);
    if (parking != parkingOpen_) {
        parkingOpen_ = parking;
        Q_EMIT parkingOpenChanged();
    }
    captureAccelerator_ = state.settings.hotkeyCapture;
    startPauseAccelerator_ = state.settings.hotkeyStartPause;
    const std::string kind = platformKind();
    if (kind != platformKind_) {
        platformKind_ = kind;
        Q_EMIT hotkeysChanged();
    }
    if (!previous) {
        shortcutStatus_.forget();
        shortcutStatus_.listen(store() ? store()->services().platform : nullptr,
                               [this] { applyHotkeys(); });
    }
    applyHotkeys();
    applyPill(state);
    applyMoment(state.moment);
}

ShellModel::GlobalKeys ShellModel::globalKeys(const char* setting,
                                              const std::string& accelerator) const {
    if (shortcutsUnsupported(shortcutStatus_.status()))
        return {{}, qs(launchCommand(setting))};
    const std::string given = shortcutGivenKeys(shortcutStatus_.status(), accelerator);
    return {qs(given.empty() ? formatHotkey(accelerator) : given), {}};
}

void ShellModel::applyHotkeys() {
    const GlobalKeys capture = globalKeys("hotkeyCapture", captureAccelerator_);
    const GlobalKeys startPause = globalKeys("hotkeyStartPause", startPauseAccelerator_);
    if (capture == capture_ && startPause == startPause_)
        return;
    capture_ = capture;
    startPause_ = startPause;
    Q_EMIT hotkeysChanged();
}

void ShellModel::applyPill(const AppState& state) {
    std::optional<Pill> pill;
    if (const auto display = activeDisplay(state, englishTexts()))
        pill = Pill{qs(display->title), qs(display->icon), qs(display->colour)};
    if (pill != pill_) {
        pill_ = pill;
        Q_EMIT pillChanged();
    }
    // The timer and config are kept as members because tickPill runs later without a state at
    // hand.
    pillTimer_ = state.active ? std::optional(state.active->timer) : std::nullopt;
    timerConfig_ = timerConfigFrom(state.settings);
    // A paused pill shows a still sign until the store changes again.
    if (pillTimer_ && pillTimer_->status == TimerStatus::Running)
        ticks_.follow(this, &ShellModel::tickPill, SecondTick::originOf(*pillTimer_));
    else
        ticks_.unfollow(this);
    // Called at once so that a paused or vanished timer, which gets no ticks, still updates its
    // text.
    tickPill();
}

void ShellModel::tickPill() {
    const QString time =
        pillTimer_ ? qs(pillTimeText(viewTimer(*pillTimer_, now(), timerConfig_))) : QString();
    // A tick that produces the same text emits nothing.
    if (time != pillTime_) {
        pillTime_ = time;
        Q_EMIT pillTimeChanged();
    }
}

void ShellModel::applyMoment(const std::optional<Moment>& moment) {
    if (moment == moment_)
        return;
    // Must be worked out before moment_ is replaced. A changed moment with the same key is shown
    // but keeps the running wait; a new key restarts it.
    const bool fresh = moment && (!moment_ || moment->key != moment_->key);
    moment_ = moment;
    // Without this the wait would run out later and dismiss a moment that is already gone.
    if (!moment)
        momentWait_.stop();
    else if (fresh)
        momentWait_.start(moment->confetti ? kConfettiMomentWaitMs : kMomentWaitMs);
    Q_EMIT momentChanged();
}

// This and the accessors like it give empty text when there is no pill or moment.
QString ShellModel::pillTitle() const {
    return pill_ ? pill_->title : QString();
}

QString ShellModel::pillIcon() const {
    return pill_ ? pill_->icon : QString();
}

QString ShellModel::pillColour() const {
    return pill_ ? pill_->colour : QString();
}

QString ShellModel::momentPose() const {
    return moment_ ? qs(moment_->pose) : QString();
}

QString ShellModel::momentText() const {
    // The moment's text is the tail of a text key, looked up under "moments." with its params
    // filled in.
    return moment_ ? qs(t("moments." + moment_->text, textParams(moment_->params))) : QString();
}

QVariantList ShellModel::shortcuts() const {
    const QString goTo = qs(hostOs() == Os::MacOs ? "⌘" : "Ctrl+") + QStringLiteral("1–9");
    return {
        shortcutRow(capture_.keys, platformTextKey("shortcuts.globalCapture", platformKind_),
                    capture_.command),
        shortcutRow(startPause_.keys, platformTextKey("shortcuts.globalStartPause", platformKind_),
                    startPause_.command),
        shortcutRow(QStringLiteral("Space"), "shortcuts.startPause"),
        shortcutRow(QStringLiteral("E"), "shortcuts.extend"),
        shortcutRow(QStringLiteral("W"), "shortcuts.wrap"),
        shortcutRow(QStringLiteral("S"), "shortcuts.skip"),
        shortcutRow(QStringLiteral("C"), "shortcuts.capture"),
        shortcutRow(goTo, "shortcuts.goTo"),
        shortcutRow(QStringLiteral("?"), "shortcuts.help"),
        shortcutRow(QStringLiteral("F1"), "shortcuts.openHelp"),
    };
}

void ShellModel::togglePause() {
    request("togglePause", [](AppStore& store) { store.togglePause(); });
}

void ShellModel::showCapture() {
    attempt("showCapture", [](AppStore& store) { store.services().platform->showCapture(); });
}

// Also called when the wait runs out. It leaves moment_ alone; that is cleared once a refresh
// brings a state without a moment.
void ShellModel::dismissMoment() {
    attempt("dismissMoment", [](AppStore& store) { store.dismissMoment(); });
}

} // namespace gw
