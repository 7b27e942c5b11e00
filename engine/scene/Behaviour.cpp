/*
 * Forwards a behaviour's requests to the active scene manager and routine scheduler, passing
 * itself as the owner key. Starts go through CanStart and raise _ownsRoutines, which
 * StopAllRoutines reads to skip the scheduler when nothing was started. Stops and queries do
 * nothing, or answer false, when no scheduler is active.
 */
#include "engine/scene/Behaviour.h"

#include "engine/loop/Console.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

void Behaviour::setEnabled(bool value) {
    if (_enabled == value) return;
    // An attached behaviour leaves the change to the manager; an unattached one, or one without a
    // manager, only stores the flag.
    if (auto* m = SceneManager::active(); m && _sceneObject) m->SetBehaviourEnabled(*this, value);
    else _enabled = value;
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && alive() && _sceneObject && _sceneObject->activeInHierarchy();
}

bool Behaviour::CanStart() const {
    if (isActiveAndEnabled() && RoutineScheduler::active()) return true;
    Console::LogError("Routine couldn't be started because the object '" + name() + "' is not active and enabled.");
    return false;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!CanStart()) return {};
    // Raised before the start because the scheduler runs the first step at once: if that step
    // leads to StopAllRoutines, the flag must already be up or the routine would be missed.
    _ownsRoutines = true;
    return RoutineScheduler::active()->StartRoutine(std::move(routine), this);
}

RoutineHandle Behaviour::StartRoutine(std::shared_ptr<IEnumerator> routine) {
    if (!CanStart()) return {};
    _ownsRoutines = true;
    return RoutineScheduler::active()->StartRoutine(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (auto* s = RoutineScheduler::active()) s->StopRoutine(handle);
}

// Covers delayed calls too, not just routines.
void Behaviour::StopAllRoutines() {
    if (auto* s = RoutineScheduler::active(); s && _ownsRoutines) {
        s->StopAllRoutines(this);
        s->CancelInvokes(this);
    }
    _ownsRoutines = false;
}

std::uint64_t Behaviour::Invoke(std::function<void()> fn, float seconds) {
    // 0 means nothing was scheduled; the scheduler's ids count from 1.
    if (!CanStart()) return 0;
    _ownsRoutines = true;
    return RoutineScheduler::active()->Invoke(std::move(fn), seconds, this);
}

std::uint64_t Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    if (!CanStart()) return 0;
    _ownsRoutines = true;
    return RoutineScheduler::active()->InvokeRepeating(std::move(fn), delay, rate, this);
}

void Behaviour::CancelInvoke(std::uint64_t id) {
    if (auto* s = RoutineScheduler::active()) s->CancelInvoke(id);
}

// Leaves _ownsRoutines up, since routines may still be running.
void Behaviour::CancelInvoke() {
    if (auto* s = RoutineScheduler::active()) s->CancelInvokes(this);
}

bool Behaviour::IsInvoking() const {
    auto* s = RoutineScheduler::active();
    return s && s->IsInvoking(this);
}

// Reached only when the type has no override; each base version gives up just its own tick bit.
void Behaviour::Update() {
    if (auto* m = SceneManager::active()) m->Untick(*this, TickUpdate);
}
void Behaviour::FixedUpdate() {
    if (auto* m = SceneManager::active()) m->Untick(*this, TickFixed);
}
void Behaviour::LateUpdate() {
    if (auto* m = SceneManager::active()) m->Untick(*this, TickLate);
}

} // namespace Engine
