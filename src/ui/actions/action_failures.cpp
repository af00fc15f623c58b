#include "ui/actions/action_failures.h"

#include "core/texts.h"

#include <QLoggingCategory>

#include <exception>

namespace gw {
namespace {
Q_LOGGING_CATEGORY(lcActions, "gladwhirl.ui.actions", QtInfoMsg)
} // namespace

bool ActionFailures::attempt(const char* what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        report(what, QString::fromUtf8(error.what()), failureSourceOf(error));
        return false;
    } catch (...) {
        report(what, QStringLiteral("Unknown error"), FailureSource::App);
        return false;
    }
    dismiss();
    return true;
}

QString ActionFailures::heading() const {
    return QString::fromStdString(t(failureHeadingKey(source_)));
}

void ActionFailures::dismiss() {
    // Nothing is signalled when no message is showing. The serial is left as it is.
    if (text_.isEmpty())
        return;
    text_.clear();
    Q_EMIT changed();
}

void ActionFailures::reportBrokenScreen(const char* screen, const QString& text) {
    qCWarning(lcActions) << "[gladwhirl]" << screen << "could not be drawn:" << text;
    // Leaves the text and serial alone, so no ordinary failure message appears as well.
    Q_EMIT screenFailed(text);
}

void ActionFailures::report(const char* what, const QString& text, FailureSource source) {
    qCWarning(lcActions) << "[gladwhirl]" << what << "failed:" << text;
    text_ = text;
    source_ = source;
    ++serial_;
    Q_EMIT changed();
}

} // namespace gw
