#include "desktop/linux/taskbar_progress_launcher.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace gw {

TaskbarProgressSignal::TaskbarProgressSignal(QDBusConnection bus) : bus_(std::move(bus)) {}

void TaskbarProgressSignal::set(const TaskbarProgress& progress) {
    if (!bus_.isConnected()) {
        return;
    }
    QDBusMessage update = QDBusMessage::createSignal(
        QStringLiteral("/app/gladwhirl/desktop"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    const bool visible = progress.status != ProgressStatus::None;
    const QVariantMap properties{
        {QStringLiteral("progress"), visible ? progress.percent / 100.0 : 0.0},
        {QStringLiteral("progress-visible"), visible},
    };
    update << QString::fromLatin1(kAppUri) << properties;
    bus_.send(update);
}

} // namespace gw
