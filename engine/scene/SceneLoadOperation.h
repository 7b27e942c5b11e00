#pragma once
// The progress of one LoadScene request; yield it in a routine to wait for
// the load. It completes at the start of the next frame.

#include "engine/routines/CustomWait.h"

#include <string>

namespace Engine {

class Scene;

class SceneLoadOperation : public CustomWait {
public:
    explicit SceneLoadOperation(std::string path) : _path(std::move(path)) {}
    const std::string& path() const { return _path; }
    bool isDone() const { return _done; }
    // True when the build failed (the error was logged).
    bool failed() const { return _failed; }
    // The loaded scene while it stays loaded; null before or on failure.
    Scene* scene() const;
    bool keepWaiting() override { return !_done; }

private:
    friend class SceneManager;
    std::string _path;
    int _sceneHandle = 0;
    bool _done = false;
    bool _failed = false;
};

} // namespace Engine
