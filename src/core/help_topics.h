#pragma once

// The help topics: their order, sections and the screen each one leads to, and how a topic's
// body text is laid out.

#include "core/help_search.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class TextCatalogue;

struct HelpTopicInfo {
    std::string_view id;
    std::string_view section;
    std::string_view goTo;         // a route path, empty when the topic has no screen
    std::string_view goToLabelKey; // the navigation text naming that screen
};

// In reading order, which is also the order inside each section and of equal search scores.
std::span<const HelpTopicInfo> helpTopics();
const HelpTopicInfo* findHelpTopic(std::string_view id);

// Section ids in reading order; their headings are `help.sections.<id>`.
std::span<const std::string_view> helpSections();

// What the desktop lets the app do, where some desktops do not.
struct DesktopAllows {
    bool globalShortcuts = true;
    bool windowsOnTop = true;
    bool keysFromOtherApps = true; // false in a browser tab, which hears keys only in itself

    bool operator==(const DesktopAllows&) const = default;
};

// Every topic's texts from the catalogue, the bodies with the two global hotkeys filled in as
// they are shown to the user. Where the desktop holds no global shortcut for any program, a
// topic that has a body for that ("bodyUnsupported") says so and how to bind the commands
// instead; where no window may stay above the others, one that has a body for that
// ("bodyNotOnTop") says what it can do. Where the shortcuts work only inside the app, a topic
// with page wordings ("page.body" and its variants) uses those.
std::vector<HelpTopicText> helpTopicTexts(const TextCatalogue& texts, std::string_view captureKeys,
                                          std::string_view startPauseKeys,
                                          DesktopAllows allows = {});

// A body is cut into paragraphs at blank lines; a paragraph whose every line starts with "- "
// is a bulleted list of those lines without it, any other keeps its lines as one text.
struct HelpParagraph {
    bool bullets = false;
    std::vector<std::string> lines;

    bool operator==(const HelpParagraph&) const = default;
};

std::vector<HelpParagraph> helpParagraphs(std::string_view body);

} // namespace gw
