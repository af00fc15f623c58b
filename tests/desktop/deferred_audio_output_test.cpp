/*
 * Drives an audio output that loads its sound module late, from a list of candidate paths. Each
 * case builds one, checks that nothing is loaded yet, sends it every kind of request and then
 * compares the loaded state with what the paths allow. Qt's warnings are collected on the side to
 * count how often a failure is reported.
 */
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/pcm_buffer.h"
#include "desktop/deferred_audio_output.h"

namespace gw {
namespace {

// Global because a Qt message handler is a plain function pointer and cannot capture; each case
// clears it first.
std::vector<QString> warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        warnings.push_back(message);
}

// Every request an output gets, none of which may fail whether or not the module loaded.
void playEverything(AudioOutput& output) {
    const auto buffer = std::make_shared<const MonoBuffer>(MonoBuffer{48000, {0.1F, -0.1F}});
    output.playOnce(buffer, 0.5);
    const LoopId loop = output.startLoop(buffer, 0.3, 0.1);
    output.glideLoop(loop, 0.2, 0.1);
    output.stopLoop(loop, 0.1, 0.0);
}

TEST(DeferredAudioOutput, LoadsTheModuleAtTheFirstSoundOrStaysSilentSayingWhyOnce) {
    const QString missing = QStringLiteral("/nonexistent/gladwhirl-sound.so");
    const QString built = QStringLiteral(GW_TEST_SOUND_MODULE);
    struct Case {
        const char* name;
        QStringList modules;
        bool loads;
    };
    const Case cases[] = {
        {"the built module", {built}, true},
        {"missing, then the built one", {missing, built}, true},
        {"nowhere to be found", {missing}, false},
        {"no places at all", {}, false},
    };
    for (const Case& c : cases) {
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        {
            // Lives in its own block, so it is destroyed while the recording handler is still
            // installed.
            DeferredAudioOutput output(c.modules);
            EXPECT_FALSE(output.loaded()) << c.name << ": loaded before any sound";
            playEverything(output);
            EXPECT_EQ(output.loaded(), c.loads) << c.name;
            if (!c.loads) {
                EXPECT_FALSE(output.available()) << c.name;
                EXPECT_EQ(output.sampleRate(), 0) << c.name;
                // A second round of four requests after the failure must leave the warning count
                // at one.
                playEverything(output);
                EXPECT_EQ(warnings.size(), 1u) << c.name << ": the reason is said once";
            }
        }
        qInstallMessageHandler(previous);
    }
}

} // namespace
} // namespace gw
