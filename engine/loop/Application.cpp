/*
 * Forwards static calls to whichever FrameLoop is active at that moment and keeps no state of its
 * own. The three queries read the pointer themselves and answer false without a loop; Quit and the
 * event accessors go through Loop(), which throws instead.
 */
#include "engine/loop/Application.h"

#include "engine/base/Errors.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {

namespace {
FrameLoop& Loop() {
    auto* loop = FrameLoop::active();
    if (!loop) throw InvalidOperationError("The engine is not running.");
    return *loop;
}
} // namespace

bool Application::isPlaying() {
    auto* loop = FrameLoop::active();
    // Still true after Quit was asked for, until the loop finishes that frame.
    return loop && !loop->hasQuit();
}

bool Application::isPaused() {
    auto* loop = FrameLoop::active();
    return loop && loop->isPaused();
}

bool Application::isFocused() {
    auto* loop = FrameLoop::active();
    return loop && loop->hasFocus();
}

void Application::Quit(int exitCode) { Loop().Quit(exitCode); }

EventView<bool> Application::paused() { return Loop().applicationPaused(); }
EventView<bool> Application::focused() { return Loop().applicationFocused(); }
EventView<> Application::quitting() { return Loop().applicationQuitting(); }

} // namespace Engine
