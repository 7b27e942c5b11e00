/*
 * Starts routines on one shared runner component and waits for lists of targets. Both StartRoutine
 * overloads go through Runner, which checks for play mode and then makes the runner if
 * runnerInstance is null. The component's OnDestroy clears that pointer, so the next start builds
 * a new one. StopRoutine reads the pointer directly and so never creates a runner.
 */
#include "core/app/RoutineUtil.h"

#include "core/app/RoutineUtilComponent.h"
#include "engine/base/Errors.h"
#include "engine/loop/FrameLoop.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Core::App {

namespace {

RoutineUtilComponent* runnerInstance = nullptr;

void RequirePlayMode() {
    if (!Engine::FrameLoop::active() || !Engine::SceneManager::active() || !Engine::RoutineScheduler::active())
        throw Engine::InvalidOperationError("RoutineUtil.StartRoutine must be in play mode (or objects will leak)");
}

} // namespace

void RoutineUtilComponent::OnDestroy() {
    // After ResetForTests an older component can be destroyed while a newer one is current; the
    // test keeps it from clearing the newer one's pointer.
    if (runnerInstance == this) runnerInstance = nullptr;
}

RoutineUtilComponent& RoutineUtil::Runner() {
    RequirePlayMode();
    if (!runnerInstance) {
        auto* object = Engine::SceneObject::Create("RoutineRunner");
        runnerInstance = object->AddComponent<RoutineUtilComponent>();
        Engine::Object::DontDestroyOnLoad(object);
    }
    return *runnerInstance;
}

Engine::RoutineHandle RoutineUtil::StartRoutine(Engine::Routine routine) {
    return Runner().StartRoutine(std::move(routine));
}

Engine::RoutineHandle RoutineUtil::StartRoutine(std::shared_ptr<Engine::IEnumerator> routine) {
    if (!routine) throw Engine::ArgumentNullError("routine");
    return Runner().StartRoutine(std::move(routine));
}

void RoutineUtil::StopRoutine(Engine::RoutineHandle handle) {
    if (!handle || !runnerInstance) return;
    runnerInstance->StopRoutine(handle);
}

// The list is taken by value so that the coroutine owns it while suspended; a reference could
// dangle once WaitForAll has returned.
Engine::Routine RoutineUtil::WaitForAllRoutine(std::vector<WaitTarget> targets) {
    for (const auto& target : targets) {
        if (target.enumerator) {
            co_yield target.enumerator;
        } else if (target.handle) {
            co_yield target.handle;
        }
    }
}

Engine::RoutineHandle RoutineUtil::WaitForAll(std::vector<WaitTarget> targets, Engine::Behaviour* proxy) {
    // A proxy bypasses Runner, so neither the play mode check nor the creation of a runner happens
    // on this path.
    if (proxy) return proxy->StartRoutine(WaitForAllRoutine(std::move(targets)));
    return StartRoutine(WaitForAllRoutine(std::move(targets)));
}

RoutineUtilComponent* RoutineUtil::runner() { return runnerInstance; }

void RoutineUtil::ResetForTests() { runnerInstance = nullptr; }

} // namespace Vellgate::Core::App
