/*
 * Gives IMicroMissionRun its defaults for a run without a level, so that missions can subscribe
 * and read without checking whether a level exists. The event getters and totalDistance all draw
 * on one static set of events, shared by all such runs.
 */
#include "economy/IMicroMissionRun.h"

#include "core/values/EventVariableInt.h"
#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

namespace {

// Never raised: a run without a level.
struct Silent {
    Engine::Event<CurrencyParameters&, int, bool> pickup;
    Engine::Event<> jump;
    Engine::Event<Level::Paths::RelativeDirection> laneChange;
    Engine::Event<Level::Paths::LevelPath&> pathChange;
    Engine::Event<bool> roll;
    Engine::Event<Run::Character::CollisionType> stumble;
    Engine::Event<Engine::Collider&> jumpOver;
    Engine::Event<Engine::Collider&> rollUnder;
    Core::Values::EventVariableInt distance{0};
};

// Built on the first call and kept until the program ends. The getters hand out views of its
// members and totalDistance returns a reference to one, so it must not be a local or a temporary.
Silent& Events() {
    static Silent events;
    return events;
}

} // namespace

Engine::EventView<CurrencyParameters&, int, bool> IMicroMissionRun::onPickupCurrency() {
    return Events().pickup.view();
}
Engine::EventView<> IMicroMissionRun::onJumpStarted() { return Events().jump.view(); }
Engine::EventView<Level::Paths::RelativeDirection> IMicroMissionRun::onLaneChangeStarted() {
    return Events().laneChange.view();
}
Engine::EventView<Level::Paths::LevelPath&> IMicroMissionRun::onPathChanged() { return Events().pathChange.view(); }
Engine::EventView<bool> IMicroMissionRun::onRoll() { return Events().roll.view(); }
Engine::EventView<Run::Character::CollisionType> IMicroMissionRun::onStumble() { return Events().stumble.view(); }
Engine::EventView<Engine::Collider&> IMicroMissionRun::onJumpOverObstacle() { return Events().jumpOver.view(); }
Engine::EventView<Engine::Collider&> IMicroMissionRun::onRollUnderObstacle() { return Events().rollUnder.view(); }
const Core::Values::IEventVariable<int>& IMicroMissionRun::totalDistance() const { return Events().distance; }
// Answering Any here does not make the runner match each lane: IsInLane looks for Any in the lane
// it is asked about. With this default, IsInLane(0) compares 3 with 0 and is false, while
// IsInLane(3) is true.
Run::Character::Lane IMicroMissionRun::currentLane() const { return static_cast<Run::Character::Lane>(AnyLane); }

} // namespace Vellgate::Economy
