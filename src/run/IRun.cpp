/*
 * Answers a run's queries by forwarding them to its game mode, level, runner or run data, looked
 * up afresh on each call. Where a link in that chain is null, the caller gets a neutral answer:
 * the IMicroMissionRun default, an empty value, null or false. No result is cached, so answers
 * change as the run gains or loses its level.
 */
#include "run/IRun.h"

#include "level/generation/LevelTreeNode.h"
#include "level/generation/WorldZoneDataProvider.h"
#include "run/NormalRunMode.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "run/level/NormalGenerationStack.h"

#include <algorithm>

namespace Vellgate::Run {

std::string IRun::analyticsAppendString() const {
    const GameMode* mode = gameMode();
    return mode ? mode->analyticsAppendString() : std::string();
}

const Vellgate::Level::Generation::ILevelChunkDataProvider* IRun::levelChunkDataProvider() const {
    const GameMode* mode = gameMode();
    return mode ? mode->levelChunkDataProvider() : nullptr;
}

// The fallback names IMicroMissionRun explicitly; an unqualified call would dispatch back to this
// override and recurse. A view taken before the level exists is the default's, so a listener has
// to ask again once there is a level.
Engine::EventView<Economy::CurrencyParameters&, int, bool> IRun::onPickupCurrency() {
    Level::ILevel* l = level();
    return l ? l->onPickupCurrency() : IMicroMissionRun::onPickupCurrency();
}

Engine::EventView<> IRun::onJumpStarted() {
    Level::ILevel* l = level();
    // Two links can be missing here: a level without a runner falls back just as a run without a
    // level does.
    Character::ICharacter* runner = l ? l->character() : nullptr;
    return runner ? runner->onJumpStarted() : IMicroMissionRun::onJumpStarted();
}

Engine::EventView<Vellgate::Level::Paths::RelativeDirection> IRun::onLaneChangeStarted() {
    Level::ILevel* l = level();
    return l ? l->onLaneChangeStarted() : IMicroMissionRun::onLaneChangeStarted();
}

Engine::EventView<Vellgate::Level::Paths::LevelPath&> IRun::onPathChanged() {
    Level::ILevel* l = level();
    return l ? l->onPathChanged() : IMicroMissionRun::onPathChanged();
}

namespace {

// Shared lookup for the runner events below; null when either the level or its character is
// missing.
Character::ICharacter* RunnerOf(const IRun& run) {
    Level::ILevel* l = run.level();
    return l ? l->character() : nullptr;
}

} // namespace

Engine::EventView<bool> IRun::onRoll() {
    Character::ICharacter* runner = RunnerOf(*this);
    return runner ? runner->onRoll() : IMicroMissionRun::onRoll();
}

Engine::EventView<Character::CollisionType> IRun::onStumble() {
    Character::ICharacter* runner = RunnerOf(*this);
    return runner ? runner->onStumble() : IMicroMissionRun::onStumble();
}

Engine::EventView<Engine::Collider&> IRun::onJumpOverObstacle() {
    Character::ICharacter* runner = RunnerOf(*this);
    return runner ? runner->onJumpOverObstacle() : IMicroMissionRun::onJumpOverObstacle();
}

Engine::EventView<Engine::Collider&> IRun::onRollUnderObstacle() {
    Character::ICharacter* runner = RunnerOf(*this);
    return runner ? runner->onRollUnderObstacle() : IMicroMissionRun::onRollUnderObstacle();
}

// Returns a reference into whichever object answered, so one obtained before the run data existed
// does not switch over to the run's counter later.
const Core::Values::IEventVariable<int>& IRun::totalDistance() const {
    const IRunData* data = runData();
    return data ? data->totalDistance() : IMicroMissionRun::totalDistance();
}

Character::Lane IRun::currentLane() const {
    const Level::ILevel* l = level();
    return l ? l->currentLane() : IMicroMissionRun::currentLane();
}

// The cast yields null for a null mode too, so a run without a mode is not normal; a class derived
// from NormalRunMode would count as normal.
bool IRun::isNormalRunMode() const { return dynamic_cast<const NormalRunMode*>(gameMode()) != nullptr; }

bool IRun::IsWorldAvailable(Vellgate::Level::LevelWorld world) const {
    const auto* mode = dynamic_cast<const NormalRunMode*>(gameMode());
    // A normal mode may have no generation stack, in which case no world is reported as available.
    const Level::NormalGenerationStack* stack = mode ? mode->normalGenerationStack() : nullptr;
    if (!stack) return false;
    const auto& worlds = stack->worldZoneDataProvider().availableWorlds();
    return std::find(worlds.begin(), worlds.end(), world) != worlds.end();
}

std::optional<Vellgate::Level::LevelWorld> IRun::currentWorld() const {
    const Level::ILevel* l = level();
    const Vellgate::Level::Generation::LevelTreeNode* node = l ? l->currentNode() : nullptr;
    // Empty both without a level and while the level has no current node, so callers must check
    // before reading the world.
    if (!node) return std::nullopt;
    return node->world;
}

} // namespace Vellgate::Run
