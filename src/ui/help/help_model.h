#pragma once

#include "app/platform.h"
#include "core/help_topics.h"
#include "ui/actions/screen_model.h"
#include "ui/help/help_topic_list.h"

#include <QString>
#include <QVariantList>

namespace gw {

// The help screen: the topics for the current search text, the heading over the results, the
// topics offered when nothing matches, and which topics are open. Bodies show the global
// hotkeys as the user set them, and say what this desktop does not allow.
class HelpModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY queryChanged)
    Q_PROPERTY(int matchCount READ matchCount NOTIFY queryChanged)
    Q_PROPERTY(QString resultsHeading READ resultsHeading NOTIFY queryChanged)
    Q_PROPERTY(QAbstractItemModel* topics READ topics CONSTANT)
    // [{id, title}] of the topics to start from when nothing matches.
    Q_PROPERTY(QVariantList startingTopics READ startingTopics CONSTANT)
public:
    HelpModel(ActionFailures& failures, Clock now, QObject* parent = nullptr);
    ~HelpModel() override;

    QString query() const { return query_; }
    void setQuery(const QString& query);
    bool searching() const { return !query_.trimmed().isEmpty(); }
    int matchCount() const { return searching() ? topics_.rowCount() : 0; }
    QString resultsHeading() const;
    QAbstractItemModel* topics() { return &topics_; }
    QVariantList startingTopics() const;

    Q_INVOKABLE void toggle(const QString& id) { topics_.toggle(id); }
    Q_INVOKABLE void open(const QString& id) { topics_.open(id); }
    Q_INVOKABLE int rowOf(const QString& id) const { return topics_.rowOf(id); }

    // Where the address goes as the search text changes, and where a suggested topic leads.
    Q_INVOKABLE QString searchLocation(const QString& text) const;
    Q_INVOKABLE QString topicLocation(const QString& id) const;

Q_SIGNALS:
    void queryChanged();

protected:
    void refresh(const AppState& state, const AppState* previous) override;

private:
    void showHotkeys(const std::string& capture, const std::string& startPause,
                     DesktopAllows allows);
    void listenToShortcutStatus();
    void stopListeningToShortcutStatus();

    QString query_;
    std::string captureHotkey_;
    std::string startPauseHotkey_;
    // Where the desktop holds no global shortcut for any program, or keeps no window on top,
    // the bodies say what to do instead.
    DesktopAllows allows_;
    Platform::Unsubscribe stopShortcutStatus_;
    HelpTopicList topics_;
};

} // namespace gw
