#include "web/page_js.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <cstdlib>
#include <memory>

namespace gw::page {
namespace {

Handlers& handlers() {
    static Handlers kept;
    return kept;
}

std::optional<std::string> takeText(char* text) {
    if (!text)
        return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

LooksHandlers& looksHandlers() {
    static LooksHandlers kept;
    return kept;
}

void onLooksDark(bool dark) {
    if (looksHandlers().darkChanged)
        looksHandlers().darkChanged(dark);
}

void onLooksReducedMotion(bool reduced) {
    if (looksHandlers().reducedMotionChanged)
        looksHandlers().reducedMotionChanged(reduced);
}

void onMessage(const std::string& message) {
    if (handlers().fromOtherTab)
        handlers().fromOtherTab(message);
}

void onPageEvent(const std::string& event) {
    if (handlers().pageEvent)
        handlers().pageEvent(event);
}

void onHiding() {
    if (handlers().hiding)
        handlers().hiding();
}

void onStoredElsewhere(const std::string& key) {
    if (handlers().storedElsewhere)
        handlers().storedElsewhere(key);
}

// clang-format off
EM_JS(char*, js_stored_text, (const char* key), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, js_store_text, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, js_has_query_key, (const char* name), {
    return new URLSearchParams(window.location.search).has(UTF8ToString(name)) ? 1 : 0;
});

EM_JS(void, js_drop_query_key, (const char* name), {
    const url = new URL(window.location.href);
    url.searchParams.delete(UTF8ToString(name));
    window.history.replaceState(window.history.state, "", url);
});

EM_JS(char*, js_user_agent, (), {
    const text = navigator.userAgent || "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(double, js_now, (), { return Date.now(); });

EM_JS(int, js_looked_at, (), {
    return document.visibilityState === "visible" && document.hasFocus() ? 1 : 0;
});

EM_JS(void, js_set_title, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, js_notify, (const char* titleText, const char* bodyText), {
    if (typeof Notification === "undefined") return;
    const title = UTF8ToString(titleText);
    const body = UTF8ToString(bodyText);
    const show = () => { try { new Notification(title, { body }); } catch (e) {} };
    if (Notification.permission === "granted") {
        show();
    } else if (Notification.permission === "default") {
        Promise.resolve(Notification.requestPermission())
            .then((answer) => { if (answer === "granted") show(); })
            .catch(() => {});
    }
});

EM_JS(void, js_download, (const char* name, const char* type, const char* contents), {
    const blob = new Blob([UTF8ToString(contents)], { type: UTF8ToString(type) });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

EM_JS(void, js_post, (const char* message), {
    if (Module.gwChannel) Module.gwChannel.postMessage(UTF8ToString(message));
});

EM_JS(void, js_dispatch, (const char* name), {
    window.dispatchEvent(new CustomEvent(UTF8ToString(name)));
});

EM_JS(void, js_listen, (), {
    if (typeof BroadcastChannel !== "undefined") {
        Module.gwChannel = new BroadcastChannel("gladwhirl");
        Module.gwChannel.onmessage = (e) => {
            if (typeof e.data === "string") Module.gwFromOtherTab(e.data);
        };
    }
    for (const name of ["gw:capture-open", "gw:capture-close", "gw:mini"])
        window.addEventListener(name, () => Module.gwPageEvent(name));
    window.addEventListener("pagehide", () => Module.gwHiding());
    window.addEventListener("storage", (e) => {
        if (e.key !== null && e.storageArea === window.localStorage) Module.gwStoredElsewhere(e.key);
    });
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") Module.gwHiding();
    });
});
EM_JS(void, js_watch_looks, (), {
    if (Module.gwLooksWatched || typeof window.matchMedia !== "function") return;
    Module.gwLooksWatched = true;
    const follow = (query, report) => {
        const list = window.matchMedia(query);
        const changed = (e) => report(e.matches);
        if (list.addEventListener) list.addEventListener("change", changed);
        else if (list.addListener) list.addListener(changed);
        report(list.matches);
    };
    follow("(prefers-color-scheme: dark)", (on) => Module.gwLooksDark(on));
    follow("(prefers-reduced-motion: reduce)", (on) => Module.gwLooksReducedMotion(on));
});
// clang-format on

} // namespace

std::optional<std::string> storedText(const std::string& key) {
    return takeText(js_stored_text(key.c_str()));
}

bool storeText(const std::string& key, const std::string& text) {
    return js_store_text(key.c_str(), text.c_str()) != 0;
}

bool hasQueryKey(const std::string& name) {
    return js_has_query_key(name.c_str()) != 0;
}

void dropQueryKey(const std::string& name) {
    js_drop_query_key(name.c_str());
}

std::string userAgent() {
    return takeText(js_user_agent()).value_or(std::string());
}

double nowMs() {
    return js_now();
}

bool lookedAt() {
    return js_looked_at() != 0;
}

void setTitle(const std::string& title) {
    js_set_title(title.c_str());
}

void notify(const std::string& title, const std::string& body) {
    js_notify(title.c_str(), body.c_str());
}

void download(const std::string& fileName, const std::string& type, const std::string& contents) {
    js_download(fileName.c_str(), type.c_str(), contents.c_str());
}

void postToOtherTabs(const std::string& message) {
    js_post(message.c_str());
}

void dispatchPageEvent(const std::string& name) {
    js_dispatch(name.c_str());
}

void watchLooks(LooksHandlers given) {
    looksHandlers() = std::move(given);
    js_watch_looks();
}

void listen(Handlers given) {
    handlers() = std::move(given);
    js_listen();
}

} // namespace gw::page

EMSCRIPTEN_BINDINGS(gladwhirl_page) {
    emscripten::function("gwFromOtherTab", &gw::page::onMessage);
    emscripten::function("gwPageEvent", &gw::page::onPageEvent);
    emscripten::function("gwHiding", &gw::page::onHiding);
    emscripten::function("gwStoredElsewhere", &gw::page::onStoredElsewhere);
    emscripten::function("gwLooksDark", &gw::page::onLooksDark);
    emscripten::function("gwLooksReducedMotion", &gw::page::onLooksReducedMotion);
}
