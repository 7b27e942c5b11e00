#pragma once
// A trigger result that runs other results one group after another: firing
// starts, for each entry in order, a routine on the global routine runner
// that waits the entry's delay in game seconds (so a paused run waits
// longer) and then fires each of its targets in order; a delay of 0 or less
// fires at once. A reset resets every target at once and stops the delays
// still waiting, so nothing fired in one pass of a pooled chunk reaches its
// next pass.
//
// Game time comes from the clock InitializeType was given; without one the
// delays count the engine's scaled time.

#include "engine/routines/RoutineHandle.h"
#include "interactables/AbstractTriggerResult.h"

#include <functional>
#include <vector>

namespace Engine {
class Routine;
}

namespace Vellgate::Interactables {

class CompoundTriggerResult : public AbstractTriggerResult {
public:
    struct Entry {
        float delay = 0.0f;
        std::vector<AbstractTriggerResult*> targets;

        static void Reflect(Engine::TypeBuilder<Entry>& t);
    };

    CompoundTriggerResult() = default;
    CompoundTriggerResult(const CompoundTriggerResult& other) : AbstractTriggerResult(other), _all(other._all) {}
    ~CompoundTriggerResult() override;

    // The game clock in seconds.
    static void InitializeType(std::function<float()> gameClock);

    void ResetState() override;
    void PerformAction() override;

    std::vector<Entry> _all;

    static void Reflect(Engine::TypeBuilder<CompoundTriggerResult>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    static void Perform(const Entry& entry);
    Engine::Routine Delayed(std::size_t index);
    void StopPending();

    std::vector<Engine::RoutineHandle> _pending;
};

} // namespace Vellgate::Interactables
