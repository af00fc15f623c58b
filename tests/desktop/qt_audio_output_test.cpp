#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include "app/sound_player.h"
#include "desktop/sound/qt_audio_output.h"

namespace gw {
namespace {

std::vector<QString> warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        warnings.push_back(message);
    }
}

// Lets the sinks pull for a while: whatever the machine has, nothing may crash.
void pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TEST(QtAudioOutput, PlaysOrStaysQuietWithoutDeviceNoise) {
    const bool noDevice = QMediaDevices::defaultAudioOutput().isNull();
    // Looking for a device may make the audio system itself say once that it found none;
    // afterwards every request must pass in silence.
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    {
        QtAudioOutput output;
        SoundPlayer player(output);
        player.playSound("chime", 1.0);
        player.setFocusNoise(NoiseKind::Pink, 0.4);
        pump(200);
        player.setFocusNoise(NoiseKind::White, 0.4);
        player.playSound("pop", 0.5);
        pump(200);
        player.setFocusNoise(std::nullopt, 0.4);
        pump(100);

        if (noDevice) {
            EXPECT_FALSE(output.available());
            EXPECT_EQ(output.sampleRate(), 0);
            EXPECT_FALSE(player.focusNoise());
        } else if (output.available()) {
            EXPECT_GT(output.sampleRate(), 0);
        }
    }
    qInstallMessageHandler(previous);
    if (noDevice) {
        EXPECT_TRUE(warnings.empty()) << warnings.front().toStdString();
    }
}

} // namespace
} // namespace gw
