#pragma once
// The engine as the game runs it: a frame loop, the scene manager and the
// routine scheduler, with the scene and routine stages plugged into the
// frame. Other modules add their hooks to loop() after construction.
//
// Shutdown (also run by the destructor) destroys every scene object
// (OnDisable, then OnDestroy), stops all routines and detaches the stages.
//
// Fails: constructing a second Runtime while one exists throws
// InvalidOperationError (from the parts it is made of).

#include "engine/loop/IFrameClock.h"

#include <memory>

namespace Engine {

class FrameLoop;
class SceneManager;
class RoutineScheduler;

class Runtime {
public:
    explicit Runtime(std::unique_ptr<IFrameClock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    FrameLoop& loop() { return *_loop; }
    SceneManager& scenes() { return *_scenes; }
    RoutineScheduler& routines() { return *_routines; }

    bool RunFrame();
    int RunFrames(int count);
    void Shutdown();

private:
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<FrameLoop> _loop;
    bool _shutDown = false;
};

} // namespace Engine
