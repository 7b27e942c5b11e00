#pragma once
// The tutorial of one powerup, keyed by the powerup's name ("CoinMagnet").
// Needed once the powerup exists in the powerup handler and may be spawned,
// until it is completed. The handler and the powerup references are reached
// through process-wide providers set once by the composition root
// (InitializeType); without them no powerup tutorial is needed.

#include "engine/reflect/Provider.h"
#include "interactables/PowerupType.h"
#include "level/generation/BaseTutorialData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {
class PowerupHandler;
class PowerupReferences;
} // namespace Vellgate::Interactables

namespace Vellgate::Level::Generation {

class PowerupTutorialData : public BaseTutorialData {
public:
    PowerupTutorialData() = default;
    explicit PowerupTutorialData(Interactables::PowerupType powerup) : _powerup(powerup) {}

    Interactables::PowerupType _powerup = Interactables::PowerupType::None;

    Interactables::PowerupType powerup() const { return _powerup; }
    std::string tutorialKey() const override;
    bool tutorialNeeded() const override;

    static void InitializeType(Engine::Provider<Interactables::PowerupHandler> powerupHandler,
                               Engine::Provider<Interactables::PowerupReferences> powerupReferences);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<PowerupTutorialData>& t);
};

} // namespace Vellgate::Level::Generation
