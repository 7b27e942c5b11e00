/*
 * Fires groups of other trigger results, each either at once or after a wait measured on one clock
 * shared by every instance. PerformAction walks the entries and fires a group directly or starts a
 * routine for it, keeping the handle in _pending. ResetState and the destructor both go through
 * StopPending, because a waiting routine reads this object's entries when it resumes.
 */
#include "interactables/CompoundTriggerResult.h"

#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"

namespace Vellgate::Interactables {

namespace {
std::function<float()>& Clock() {
    static std::function<float()> clock;
    return clock;
}
// Calling an empty std::function throws, so the clock is tested before use and engine time steps
// in.
float Now() { return Clock() ? Clock()() : Engine::Time::time(); }
} // namespace

void CompoundTriggerResult::InitializeType(std::function<float()> gameClock) { Clock() = std::move(gameClock); }

CompoundTriggerResult::~CompoundTriggerResult() { StopPending(); }

void CompoundTriggerResult::Perform(const Entry& entry) {
    for (AbstractTriggerResult* target : entry.targets)
        if (target) target->PerformAction();
}

void CompoundTriggerResult::PerformAction() {
    for (std::size_t i = 0; i < _all.size(); ++i) {
        if (_all[i].delay <= 0.0f) Perform(_all[i]);
        else _pending.push_back(Core::App::RoutineUtil::StartRoutine(Delayed(i)));
    }
}

// Holds an index and looks the entry up on each check. The wait counts from the moment the body
// starts running: with a start of 10 and a delay of 1.5, the targets fire on the first check at
// 11.5 or later.
Engine::Routine CompoundTriggerResult::Delayed(std::size_t index) {
    const float start = Now();
    while (Now() - start < _all[index].delay)
        co_yield nullptr;
    Perform(_all[index]);
}

void CompoundTriggerResult::ResetState() {
    // A delay still waiting belongs to the pass that is being put back.
    StopPending();
    for (const Entry& entry : _all)
        for (AbstractTriggerResult* target : entry.targets)
            if (target) target->ResetState();
}

void CompoundTriggerResult::StopPending() {
    for (Engine::RoutineHandle handle : _pending)
        Core::App::RoutineUtil::StopRoutine(handle);
    // Handles of routines that have already finished also stay listed until here.
    _pending.clear();
}

void CompoundTriggerResult::OnCloned(const Engine::CloneMap& map) {
    AbstractTriggerResult::OnCloned(map);
    // The copied entries still name the source's targets; the reference to the pointer lets the
    // mapped one be written back in place.
    for (Entry& entry : _all)
        for (AbstractTriggerResult*& target : entry.targets)
            target = map.Map(target);
}

void CompoundTriggerResult::Entry::Reflect(Engine::TypeBuilder<Entry>& t) {
    t.Name("CompoundTriggerResult.Entry").Field("delay", &Entry::delay).Field("targets", &Entry::targets);
}

void CompoundTriggerResult::Reflect(Engine::TypeBuilder<CompoundTriggerResult>& t) {
    t.Name("CompoundTriggerResult")
        .Base<AbstractTriggerResult>()
        .Method("InitializeType", &CompoundTriggerResult::InitializeType)
        .Field("_all", &CompoundTriggerResult::_all);
}

} // namespace Vellgate::Interactables
