// In the browser, the page's scripts reach the probe through these exports (see web/page_hook.js).
#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>

#include "app/page_probe.h"
#include "platform/core/clock.h"

namespace {
std::string g_answer;  // lives until the next call; the page copies it at once
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* gravelight_probe_scene() {
    g_answer = page_probe::Scene();
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gravelight_probe_find(const char* name) {
    g_answer = page_probe::Find(name);
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE double gravelight_probe_frame() {
    return static_cast<double>(Clock::frame());
}

EMSCRIPTEN_KEEPALIVE const char* gravelight_probe_tagged(const char* tag) {
    g_answer = page_probe::Tagged(tag);
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gravelight_probe_popup() {
    g_answer = page_probe::Popup();
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gravelight_probe_way() {
    g_answer = page_probe::Way();
    return g_answer.c_str();
}
}

#endif
