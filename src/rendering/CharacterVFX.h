#pragma once
// The runner's effects. Recording form: what it was bound to; the rendering
// issue subscribes the effects and camera shakes to the runner's events.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Level {
class IGameSpeedProvider;
class IGameTime;
} // namespace Vellgate::Run::Level

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::App::States {
class CameraMachineBehaviour;
}

namespace Vellgate::Rendering {

class CharacterModelVFX;

class CharacterVFX : public Engine::Behaviour {
public:
    // The services are kept as given (any may be null); none is read yet.
    void Init(Run::Character::ICharacter* character, CharacterModelVFX* modelVFX,
              Run::Level::IGameSpeedProvider* gameSpeedProvider, Interactables::PowerupHandler* powerupHandler,
              Run::Level::IGameTime* gameTime, App::States::CameraMachineBehaviour* cameraMachineBehaviour) {
        (void)gameSpeedProvider, (void)powerupHandler, (void)gameTime, (void)cameraMachineBehaviour;
        _character = character;
        _modelVFX = modelVFX;
        ++_initCount;
    }

    Run::Character::ICharacter* character() const { return _character; }
    CharacterModelVFX* modelVFX() const { return _modelVFX; }
    int initCount() const { return _initCount; }

private:
    Run::Character::ICharacter* _character = nullptr;
    CharacterModelVFX* _modelVFX = nullptr;
    int _initCount = 0;
};

} // namespace Vellgate::Rendering
