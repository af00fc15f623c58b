#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace gw {

class Database;

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// Start-up as the screens read it on every host (state, errorText, reload()), and the steps it
// takes alike: open the database, migrate it, hand it to whoever loads the store. Each host
// opens its own way and says when it may.
class HostStartup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    // Receives the migrated database; throwing from it fails start-up like any other step.
    using ReadyStep = std::function<void(Database&)>;

    ~HostStartup() override;

    QString state() const { return state_; }
    QString errorText() const { return errorText_; }
    Database* database() const { return database_.get(); }
    void setReadyStep(ReadyStep step) { readyStep_ = std::move(step); }

    // The first run; later calls do nothing.
    void begin();

    // Runs start-up again from the first step; the error screen's Reload.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void changed();
    // About to (re)open the database: whatever holds the previous one lets go of it now.
    void opening();
    void ready();

protected:
    explicit HostStartup(ReadyStep readyStep, QObject* parent = nullptr);

    bool begun() const { return begun_; }
    bool loading() const { return state_ == QLatin1String("loading"); }
    // Opens, migrates and hands the database over; any step that throws fails start-up.
    void run();
    void fail(const std::string& error);

private:
    // What begin() and reload() go on with: run() once the host may open the database.
    virtual void started() = 0;
    virtual void restarted() { started(); }
    // Whatever of the host holds the database lets go of it, before it closes.
    virtual void lettingGo() {}
    virtual std::unique_ptr<Database> open() = 0;
    virtual void migrate(Database& database);
    // After the ready step: the database is the application's now.
    virtual void opened(Database&) {}
    // What the error screen says for `error`.
    virtual QString errorTextFor(const std::string& error) const;

    void finish(const QString& state, const QString& error);

    bool begun_ = false;
    ReadyStep readyStep_;
    std::unique_ptr<Database> database_;
    QString state_ = QStringLiteral("loading");
    QString errorText_;
};

} // namespace gw
