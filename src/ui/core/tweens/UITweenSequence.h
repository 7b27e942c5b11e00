#pragma once
// Tween assets played one after another on one target, embedded in a view
// (not a data asset). Animate starts a routine on the global runner that
// runs each entry (without callbacks) and waits until its tween has
// completed or been killed before the next; a second Animate while one
// runs starts a second routine beside the first, and the sequence then
// refers to the newer. Kill stops that routine: the entry playing plays to
// its end, no further entry starts; on a sequence never animated it does
// nothing.
//
// It is also a routine wait: keepWaiting is true while its routine runs,
// and false once the routine has ended by itself or was killed, so a
// routine waiting on it resumes after the last entry. Empty entries are
// skipped.

#include "core/app/RoutineUtil.h"
#include "engine/routines/CustomWait.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Vellgate::UI::Core::Tweens {

template <class TTween, class TTarget, class TValue>
class UITweenSequence : public Engine::CustomWait {
public:
    std::vector<TTween*> _entries;

    void Animate(TTarget* target) {
        _animationRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(Play(_entries, target));
    }

    void Kill() {
        Vellgate::Core::App::RoutineUtil::StopRoutine(_animationRoutine);
        _animationRoutine = {};
    }

    bool keepWaiting() override { return _animationRoutine && _animationRoutine.IsRunning(); }

private:
    static Engine::Routine Play(std::vector<TTween*> entries, Engine::Handle<TTarget> target) {
        for (const TTween* entry : entries) {
            TTarget* current = target.get();
            if (!current) co_return;
            if (!entry) continue;
            std::shared_ptr<Engine::Tween> tween = entry->Animate(current, nullptr);
            co_yield tween;
        }
    }

    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::UI::Core::Tweens
