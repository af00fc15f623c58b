#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace gw {

class Database;
class PageStorage;

// The page's start-up: the database opened in memory from the page's stored copy (or empty),
// migrated, handed to whoever loads the store, and kept by the page's storage from then on.
// The screens read it as they read the desktop's: state, errorText, reload(). All of it runs on
// the page's one thread; a stored copy is small enough to open within a frame or two.
class WebStartup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    // Receives the migrated database; throwing from it fails start-up like any other step.
    using ReadyStep = std::function<void(Database&)>;

    explicit WebStartup(PageStorage& storage, QObject* parent = nullptr);
    ~WebStartup() override;

    QString state() const { return state_; }
    QString errorText() const { return errorText_; }
    void setReadyStep(ReadyStep step) { readyStep_ = std::move(step); }

    // Opens the database; later calls do nothing.
    void begin();
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void changed();
    // About to (re)open the database: whatever holds the previous one lets go of it now.
    void opening();
    void ready();

private:
    void run();
    std::unique_ptr<Database> open();
    void finish(const QString& state, const QString& error);

    PageStorage& storage_;
    ReadyStep readyStep_;
    bool begun_ = false;
    std::unique_ptr<Database> database_;
    QString state_ = QStringLiteral("loading");
    QString errorText_;
};

} // namespace gw
