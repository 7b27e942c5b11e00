#include "economy/IMicroMissionRun.h"

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

namespace {

// Never raised: a run without a level.
struct Silent {
    Engine::Event<CurrencyParameters&, int, bool> pickup;
    Engine::Event<> jump;
    Engine::Event<Level::Paths::RelativeDirection> laneChange;
    Engine::Event<Level::Paths::LevelPath&> pathChange;
};

Silent& Events() {
    static Silent events;
    return events;
}

} // namespace

Engine::EventView<CurrencyParameters&, int, bool> IMicroMissionRun::onPickupCurrency() { return Events().pickup.view(); }
Engine::EventView<> IMicroMissionRun::onJumpStarted() { return Events().jump.view(); }
Engine::EventView<Level::Paths::RelativeDirection> IMicroMissionRun::onLaneChangeStarted() {
    return Events().laneChange.view();
}
Engine::EventView<Level::Paths::LevelPath&> IMicroMissionRun::onPathChanged() { return Events().pathChange.view(); }
Run::Character::Lane IMicroMissionRun::currentLane() const { return static_cast<Run::Character::Lane>(AnyLane); }

} // namespace Vellgate::Economy
