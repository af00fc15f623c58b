#include "desktop/launch_action.h"

#include "core/launch_commands.h"

#include <array>

namespace gw {
namespace {

struct Spelling {
    LaunchAction action;
    std::string_view option;
    const char* line;
};

constexpr std::array<Spelling, 3> kSpellings{
    {{LaunchAction::Show, {}, "show"},
     {LaunchAction::Capture, kCaptureOption, "capture"},
     {LaunchAction::StartPause, kStartPauseOption, "start-pause"}}};

} // namespace

LaunchAction launchActionOf(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        for (const Spelling& spelling : kSpellings) {
            if (!spelling.option.empty() &&
                arguments[i] == QLatin1String(spelling.option.data(),
                                              static_cast<qsizetype>(spelling.option.size())))
                return spelling.action;
        }
    }
    return LaunchAction::Show;
}

QByteArray launchActionLine(LaunchAction action) {
    for (const Spelling& spelling : kSpellings) {
        if (spelling.action == action)
            return QByteArray(spelling.line) + '\n';
    }
    return "show\n";
}

LaunchAction launchActionFromLine(const QByteArray& line) {
    const QByteArray word = line.trimmed();
    for (const Spelling& spelling : kSpellings) {
        if (word == spelling.line)
            return spelling.action;
    }
    return LaunchAction::Show;
}

} // namespace gw
