#pragma once
// Application-wide questions and requests for code that holds no reference
// to the frame loop. All of them go to FrameLoop::active().
//
// Fails: Quit and the event accessors throw InvalidOperationError when no
// frame loop is running; the queries answer as for a stopped engine.

#include "engine/base/Event.h"

namespace Engine {

class Application {
public:
    // True while a frame loop exists and has not quit.
    static bool isPlaying();
    static bool isPaused();
    static bool isFocused();
    static void Quit(int exitCode = 0);

    static EventView<bool> paused();
    static EventView<bool> focused();
    static EventView<> quitting();
};

} // namespace Engine
