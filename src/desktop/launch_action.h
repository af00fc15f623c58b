#pragma once

// What a launch asks of the running Gladwhirl. Desktops bind their own keys to these commands
// where they let no program hold a global shortcut.

#include <QByteArray>
#include <QStringList>

namespace gw {

enum class LaunchAction { Show, Capture, StartPause };

// The first of "--capture" and "--start-pause" among the arguments after the program's name;
// any other argument is ignored, so a plain launch only brings the main window forward.
LaunchAction launchActionOf(const QStringList& arguments);

// The line a later launch sends over the single-instance channel, and its reading there. A line
// this build does not know brings the main window forward, as a plain launch does.
QByteArray launchActionLine(LaunchAction action);
LaunchAction launchActionFromLine(const QByteArray& line);

} // namespace gw
