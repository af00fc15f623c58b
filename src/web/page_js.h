#pragma once

// The few things of the page itself the web host uses, each a short piece of the page's own
// script: its storage, address, title, notifications, downloads, the channel between tabs and
// its events. None of them throws: what the page refuses is answered as false or nothing.

#include <functional>
#include <optional>
#include <string>

namespace gw::page {

std::optional<std::string> storedText(const std::string& key);
// False when the page refused (storage full, or turned off).
bool storeText(const std::string& key, const std::string& text);

// Whether the page's address carries the query key `name` (with or without a value).
bool hasQueryKey(const std::string& name);
// Takes the key out of the address without loading it again.
void dropQueryKey(const std::string& name);
std::string userAgent();
// Milliseconds since the epoch, the page's own clock.
double nowMs();

// The page shows and has the keyboard: the user looks at it.
bool lookedAt();

void setTitle(const std::string& title);
// Asks for permission the first time; shows nothing when it is refused.
void notify(const std::string& title, const std::string& body);
// Offers `contents` as a file of that name and type, as a link clicked for the user.
void download(const std::string& fileName, const std::string& type, const std::string& contents);

// The "gladwhirl" channel every tab of the application listens to.
void postToOtherTabs(const std::string& message);
// A `gw:` event on the page's window, heard by this page's handler like one from outside.
void dispatchPageEvent(const std::string& name);

// The page's colour-scheme and motion preferences (the browser's, which follow the system's), told
// at once and again on every change. The last pair given is the one told.
struct LooksHandlers {
    std::function<void(bool dark)> darkChanged;
    std::function<void(bool reduced)> reducedMotionChanged;
};
void watchLooks(LooksHandlers handlers);

struct Handlers {
    std::function<void(const std::string& message)> fromOtherTab;
    std::function<void(const std::string& event)> pageEvent;
    // The page is going away or out of sight: whatever waits to be kept must be kept now.
    std::function<void()> hiding;
    // Another tab of the application stored text under `key`; this page reads it as it is now.
    std::function<void(const std::string& key)> storedElsewhere;
};
// Starts listening; the handlers stay for the page's life.
void listen(Handlers handlers);

} // namespace gw::page
