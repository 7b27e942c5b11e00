#pragma once
// Runs routines for code that owns no scene object, on one hidden runner
// (RoutineUtilComponent on "RoutineRunner", kept across scene loads and
// made on first use). Routines there live until they end or are stopped.
//
// Fails: StartRoutine, and WaitForAll without a proxy, throw
// InvalidOperationError "RoutineUtil.StartRoutine must be in play mode (or
// objects will leak)" while no engine runs (no frame loop, scene manager and
// routine scheduler); a null routine is ArgumentNullError("routine").
// StopRoutine with an empty handle, or before any runner exists, does
// nothing. Main thread only.

#include "core/app/WaitTarget.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace Engine {
class Behaviour;
class IEnumerator;
class Routine;
} // namespace Engine

namespace Vellgate::Core::App {

class RoutineUtilComponent;

class RoutineUtil {
public:
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    static Engine::RoutineHandle StartRoutine(std::shared_ptr<Engine::IEnumerator> routine);
    static void StopRoutine(Engine::RoutineHandle handle);

    // Waits for each element in turn, skipping nulls (and empty handles)
    // without a frame's delay; runs on proxy when given, else on the runner.
    static Engine::RoutineHandle WaitForAll(std::vector<WaitTarget> targets, Engine::Behaviour* proxy = nullptr);
    static Engine::Routine WaitForAllRoutine(std::vector<WaitTarget> targets);

    // The runner, or null before the first start.
    static RoutineUtilComponent* runner();

    // Tests only: forgets the runner (its object is the test's to destroy).
    static void ResetForTests();

private:
    friend class RoutineUtilComponent;
    static RoutineUtilComponent& Runner();
};

} // namespace Vellgate::Core::App
