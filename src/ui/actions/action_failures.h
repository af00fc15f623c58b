#pragma once

#include "app/failure_source.h"

#include <QObject>
#include <QString>

#include <functional>

namespace gw {

// The one place where a store action that failed is told to the user. Screens call actions
// through `attempt`, so nothing fails silently, and a screen that sees `false` keeps what the
// user typed for another try. The notice stays until dismissed or until a later action goes
// through.
class ActionFailures : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // The sentence before the text: who refused, the database or the app's own check.
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    // Grows with every failure, so the same text failing twice still shows again.
    Q_PROPERTY(int serial READ serial NOTIFY changed)
public:
    using QObject::QObject;

    // Runs `action`; a thrown error is logged under `what`, shown, and answered with false.
    // Success puts away the notice of an earlier failure.
    bool attempt(const char* what, const std::function<void()>& action);

    QString text() const { return text_; }
    QString heading() const;
    int serial() const { return serial_; }

    Q_INVOKABLE void dismiss();

    // A screen's model could not work out what to show: the shell puts the error screen in
    // place of the screens.
    void reportBrokenScreen(const char* screen, const QString& text);

    // An action that failed elsewhere (the tray, a hotkey, the mini timer) is shown here too.
    void report(const char* what, const QString& text, FailureSource source);

Q_SIGNALS:
    void changed();
    void screenFailed(const QString& errorText);

private:
    QString text_;
    FailureSource source_ = FailureSource::Database;
    int serial_ = 0;
};

} // namespace gw
