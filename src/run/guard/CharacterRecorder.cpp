/*
 * Samples the runner's position into a trail and publishes its moves, with _latestZ as the link
 * between the two. DoUpdate moves _latestZ and appends an entry; an event that arrives between two
 * samples is stamped with the Z of the last one, not with the runner's place at that moment. The
 * constructor wires the events and takes the first sample, and from then on the trail grows only
 * when DoUpdate is called.
 */
#include "run/guard/CharacterRecorder.h"

#include "engine/scene/Transform.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"

#include <algorithm>

namespace Vellgate::Run::Guard {

using Vellgate::Level::Paths::RelativeDirection;

CharacterRecorder::CharacterRecorder(Character::ICharacter& targetCharacter, Level::ILevel* level, float maxZ,
                                     float yDifferenceMultiplier, Interactables::PowerupHandler* powerupHandler)
    : _character(&targetCharacter), _level(level), _maxZ(maxZ), _yDifferenceMultiplier(yDifferenceMultiplier) {
    Character::ICharacter& c = targetCharacter;
    _subscriptions.push_back(c.onDeath().Subscribe([this](Character::CollisionType) { Raise(CharacterAction::Die); }));
    _subscriptions.push_back(c.onDangerStateChanged().Subscribe(
        [this](bool inDanger) { Raise(inDanger ? CharacterAction::EnterDanger : CharacterAction::ExitDanger); }));
    _subscriptions.push_back(c.onJumpStarted().Subscribe([this] { Raise(CharacterAction::Jump); }));
    _subscriptions.push_back(c.onRoll().Subscribe([this](bool rolling) {
        if (rolling) Raise(CharacterAction::Roll);
    }));
    // The speed is remembered here and written into the next sample. Until the first change
    // arrives, samples carry 0.
    _subscriptions.push_back(
        c.onVerticalSpeedChanged().Subscribe([this](float speed) { _characterVerticalSpeed = speed; }));
    Interactables::Powerup* droneRide = nullptr;
    if (powerupHandler && powerupHandler->TryGetPowerup(droneRide, DroneRidePowerupName) && droneRide)
        _subscriptions.push_back(droneRide->stateChanged().Subscribe(
            [this](Interactables::Powerup&, Interactables::Powerup::State, Interactables::Powerup::State oldState,
                   Interactables::PowerupOrigin) {
                if (oldState == Interactables::Powerup::State::Inactive) Raise(CharacterAction::EnterDroneRide);
            }));
    if (_level) {
        // The level's lane event: it also names a bounce or a return to a
        // path (None), which raise nothing.
        _subscriptions.push_back(_level->onLaneChangeStarted().Subscribe([this](RelativeDirection direction) {
            if (direction == RelativeDirection::Left) Raise(CharacterAction::StepLeft);
            else if (direction == RelativeDirection::Right) Raise(CharacterAction::StepRight);
        }));
        _subscriptions.push_back(
            _level->onWorldReset().Subscribe([this](Engine::Vector3 direction) { OnWorldReset(direction); }));
    }
    DoUpdate();
}

// Emptying the list ends the subscriptions, whose handlers capture this. A second call, such as
// the destructor's after an explicit one, finds the list empty.
void CharacterRecorder::Destroy() { _subscriptions.clear(); }

void CharacterRecorder::DoUpdate() {
    const Engine::Vector3 p = _character->transform()->position();
    const float h = _character->lastGroundedHeight();
    // With a last ground height of 2, a y of 4 and a multiplier of 0.5, the stored height is 2 + 2
    // * 0.5 = 3. At or below that ground height, y is kept as it is.
    const float y = p.y > h && !_character->usingJumpPad() ? h + (p.y - h) * _yDifferenceMultiplier : p.y;
    _latestZ = p.z - ZPositionOffset;
    _positionEntries.push_back(
        PositionEntry{_latestZ, Engine::Vector3(p.x, y, p.z), _character->isGrounded(), _characterVerticalSpeed});
    std::size_t expired = 0;
    // Entries run from oldest to newest, so the count stops at the first one still in range. With
    // _maxZ 30 and _latestZ 100, an entry at 70 expires and one at 71 stays.
    while (expired < _positionEntries.size() && _latestZ - _positionEntries[expired].zPosition >= _maxZ)
        ++expired;
    // The newest entry always stays, even with a retention of 0 or less.
    expired = std::min(expired, _positionEntries.size() - 1);
    _positionEntries.erase(_positionEntries.begin(), _positionEntries.begin() + static_cast<std::ptrdiff_t>(expired));
}

// The stamp and the trail must move together, or the distances between them would jump. With a z
// shift of -500, a _latestZ of 520 becomes 20 and an entry at 510 becomes 10, still 10 apart.
void CharacterRecorder::OnWorldReset(Engine::Vector3 direction) {
    _latestZ += direction.z;
    for (PositionEntry& entry : _positionEntries) {
        entry.zPosition += direction.z;
        entry.worldPosition += direction;
    }
}

} // namespace Vellgate::Run::Guard
