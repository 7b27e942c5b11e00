#pragma once
// The HUD's developer read-outs (game speed, run distance, time in level,
// the runner's world position). Each removes its own scene object as soon
// as it is created, so a player never sees one; their show flags are off
// and nothing sets them.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Run {

class DeveloperReadout : public Engine::Behaviour {
protected:
    void Awake() override;
};

class PlayerSpeedInGameElement : public DeveloperReadout {
public:
    static inline bool showRunSpeed = false;
    static void Reflect(Engine::TypeBuilder<PlayerSpeedInGameElement>& t);
};

class DistanceInGameElement : public DeveloperReadout {
public:
    static inline bool showRunDistance = false;
    static void Reflect(Engine::TypeBuilder<DistanceInGameElement>& t);
};

class DurationInGameElement : public DeveloperReadout {
public:
    static inline bool showRunTimer = false;
    static void Reflect(Engine::TypeBuilder<DurationInGameElement>& t);
};

class CharacterPositionIngameElement : public DeveloperReadout {
public:
    static inline bool showCharacterPosition = false;
    static void Reflect(Engine::TypeBuilder<CharacterPositionIngameElement>& t);
};

} // namespace Vellgate::UI::Run
