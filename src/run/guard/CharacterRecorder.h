#pragma once
// Keeps a short trail of the runner's positions and turns its moves into
// timed actions, so the chasing guard can replay both a fixed distance
// behind. The trail is measured along the track's Z, not in time, so the
// replay keeps step with the runner at any game speed.
//
// Sampling (DoUpdate, once a physics step after the runner's own step):
// zPosition = z - 10; the height above the last ground is scaled by
// yDifferenceMultiplier except on a jump pad; entries at least maxZ
// behind the newest are dropped, so with maxZ above 0 the trail is never
// empty (the first sample is taken at construction).
//
// Actions, raised through onCharacterAction(latestZ, action): Jump on a
// jump start, Roll on a roll start, StepLeft / StepRight on the level's
// lane change start, EnterDanger / ExitDanger, Die on any death, EnterDroneRide when
// the drone-ride powerup leaves Inactive (a resume from Paused raises
// nothing). A world reset by d shifts latestZ, every entry's zPosition
// by d.z and its position by d, in place.
//
// Main thread only. Destroy removes every subscription; the runner, the
// level and the powerup handler must outlive it or its Destroy.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"

#include <cstdint>
#include <vector>

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Level {
class ILevel;
}

namespace Vellgate::Run::Guard {

class CharacterRecorder {
public:
    struct PositionEntry {
        float zPosition = 0.0f;
        Engine::Vector3 worldPosition{0.0f};
        bool isGrounded = false;
        float verticalSpeed = 0.0f;
    };

    enum class CharacterAction : std::int32_t {
        Jump = 0,
        Roll = 1,
        StepLeft = 2,
        StepRight = 3,
        EnterDanger = 4,
        ExitDanger = 5,
        Die = 6,
        EnterDroneRide = 7,
    };

    static constexpr float ZPositionOffset = 10.0f;
    static constexpr const char* DroneRidePowerupName = "DroneRidePowerup";

    // level and powerupHandler may be null (no lane steps or world resets,
    // no drone ride).
    CharacterRecorder(Character::ICharacter& targetCharacter, Level::ILevel* level, float maxZ,
                      float yDifferenceMultiplier, Interactables::PowerupHandler* powerupHandler);
    ~CharacterRecorder() { Destroy(); }
    CharacterRecorder(const CharacterRecorder&) = delete;
    CharacterRecorder& operator=(const CharacterRecorder&) = delete;

    void DoUpdate();
    void Destroy();

    Character::ICharacter& character() const { return *_character; }
    const std::vector<PositionEntry>& positionEntries() const { return _positionEntries; }
    float latestZ() const { return _latestZ; }
    Engine::EventView<float, CharacterAction> onCharacterAction() { return _onCharacterAction.view(); }

private:
    void Raise(CharacterAction action) { _onCharacterAction.Publish(_latestZ, action); }
    void OnWorldReset(Engine::Vector3 direction);

    Character::ICharacter* _character;
    Level::ILevel* _level;
    float _maxZ;
    float _yDifferenceMultiplier;
    float _characterVerticalSpeed = 0.0f;
    std::vector<PositionEntry> _positionEntries;
    float _latestZ = 0.0f;
    Engine::Event<float, CharacterAction> _onCharacterAction;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Run::Guard
