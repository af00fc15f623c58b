#include "ui/help/help_model.h"

#include "app/app_store.h"
#include "app/shortcut_status.h"
#include "core/hotkeys.h"
#include "core/page_wording.h"
#include "core/settings.h"
#include "core/texts.h"

#include <QUrl>
#include <QVariantMap>

#include <array>

namespace gw {
namespace {

constexpr std::array<std::string_view, 5> kStartingTopics{"firstSession", "sessionLength", "timer",
                                                          "parking", "habits"};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

HelpModel::HelpModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {
    const Settings defaults;
    showHotkeys(defaults.hotkeyCapture, defaults.hotkeyStartPause, {});
    // As in Settings: the desktop's word matters only while the screen shows.
    connect(this, &ScreenModel::activeChanged, this, [this] {
        if (!active() || !store())
            stopListeningToShortcutStatus();
    });
}

HelpModel::~HelpModel() {
    stopListeningToShortcutStatus();
}

void HelpModel::refresh(const AppState& state, const AppState* previous) {
    DesktopAllows allows = allows_;
    if (store() && store()->services().platform) {
        const Platform& platform = *store()->services().platform;
        allows.windowsOnTop = platform.keepsWindowsOnTop();
        allows.keysFromOtherApps = hearsKeysFromOtherApps(platform.kind());
    }
    showHotkeys(state.settings.hotkeyCapture, state.settings.hotkeyStartPause, allows);
    if (!previous) {
        stopListeningToShortcutStatus();
        listenToShortcutStatus();
    }
}

void HelpModel::listenToShortcutStatus() {
    if (!store() || !store()->services().platform)
        return;
    // The desktop answers a new listener at once with what it said before.
    stopShortcutStatus_ = store()->services().platform->listen(
        Platform::kShortcutStatusEvent, [this](const nlohmann::json& status) {
            DesktopAllows allows = allows_;
            allows.globalShortcuts = !shortcutsUnsupported(status);
            showHotkeys(captureHotkey_, startPauseHotkey_, allows);
        });
}

void HelpModel::stopListeningToShortcutStatus() {
    if (stopShortcutStatus_)
        stopShortcutStatus_();
    stopShortcutStatus_ = nullptr;
}

void HelpModel::showHotkeys(const std::string& capture, const std::string& startPause,
                            DesktopAllows allows) {
    if (capture == captureHotkey_ && startPause == startPauseHotkey_ && allows == allows_)
        return;
    captureHotkey_ = capture;
    startPauseHotkey_ = startPause;
    allows_ = allows;
    topics_.setTexts(
        helpTopicTexts(englishTexts(), formatHotkey(capture), formatHotkey(startPause), allows));
    Q_EMIT queryChanged();
}

void HelpModel::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    // The list must be updated before the signal, because matchCount counts its rows.
    topics_.setQuery(query);
    Q_EMIT queryChanged();
}

QString HelpModel::resultsHeading() const {
    if (!searching())
        return {};
    const std::string shown = query_.trimmed().toStdString();
    const int count = matchCount();
    return qs(count == 0 ? t("help.noResults", {{"query", shown}})
                         : t("help.results", {{"count", count}, {"query", shown}}));
}

QVariantList HelpModel::startingTopics() const {
    QVariantList topics;
    for (const std::string_view id : kStartingTopics) {
        const std::string key = "help.topics." + std::string(id) + ".title";
        topics.append(QVariantMap{{QStringLiteral("id"), qs(std::string(id))},
                                  {QStringLiteral("title"), qs(t(key))}});
    }
    return topics;
}

QString HelpModel::searchLocation(const QString& text) const {
    if (text.isEmpty())
        return QStringLiteral("/help");
    // Encoding keeps characters such as & and # inside the parameter: "a&b" becomes
    // "/help?q=a%26b".
    return QStringLiteral("/help?q=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString HelpModel::topicLocation(const QString& id) const {
    return QStringLiteral("/help?topic=") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace gw
