/*
 * Decides whether the tutorial for a powerup is still due and gives the key it goes by. The
 * powerup type leads to a reference entry, the entry's name to the powerup held by the handler,
 * and that powerup's state to the answer. The two services come from providers that InitializeType
 * stores once for all instances; until then no tutorial is reported as needed.
 */
#include "level/generation/PowerupTutorialData.h"

#include "engine/reflect/TypeBuilder.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferenceCollection.h"
#include "interactables/PowerupReferences.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/TutorialDataExtensions.h"

namespace Vellgate::Level::Generation {

namespace {

// Holds callables instead of the services themselves, so each query asks for the current ones.
struct Providers {
    Engine::Provider<Interactables::PowerupHandler> handler;
    Engine::Provider<Interactables::PowerupReferences> references;
};

// A local static is built on first use, so it does not depend on the initialization order of other
// statics.
Providers& providers() {
    static Providers instance;
    return instance;
}

// These strings serve as tutorial keys, so changing one changes the key of that tutorial. A value
// outside the enumerators gives "None".
const char* PowerupTypeName(Interactables::PowerupType type) {
    using Interactables::PowerupType;
    switch (type) {
    case PowerupType::None:
        return "None";
    case PowerupType::CoinMagnet:
        return "CoinMagnet";
    case PowerupType::CoinMultiplier:
        return "CoinMultiplier";
    case PowerupType::DoubleJump:
        return "DoubleJump";
    case PowerupType::ScoreBoost:
        return "ScoreBoost";
    case PowerupType::DroneRide:
        return "DroneRide";
    case PowerupType::SlowFall:
        return "SlowFall";
    case PowerupType::SpeedSuit:
        return "SpeedSuit";
    case PowerupType::PowerGloves:
        return "PowerGloves";
    case PowerupType::Shield:
        return "Shield";
    case PowerupType::MicroMission:
        return "MicroMission";
    case PowerupType::All:
        return "All";
    }
    return "None";
}

} // namespace

std::string PowerupTutorialData::tutorialKey() const { return PowerupTypeName(_powerup); }

bool PowerupTutorialData::tutorialNeeded() const {
    // A provider that was not set is not called and counts as a missing service.
    const std::shared_ptr<Interactables::PowerupHandler> handler =
        providers().handler ? providers().handler() : nullptr;
    const std::shared_ptr<Interactables::PowerupReferences> references =
        providers().references ? providers().references() : nullptr;
    if (!handler || !references) return false;
    const Interactables::PowerupReferenceCollection* reference =
        references->GetPowerupReferenceFromPowerupType(_powerup);
    if (!reference) return false;
    Interactables::Powerup* powerup = nullptr;
    if (!handler->TryGetPowerup(powerup, reference->powerupName) || !powerup) return false;
    // A powerup that may not spawn needs no tutorial yet, and completion is then not even looked
    // up.
    return powerup->allowSpawn() && !TutorialDataExtensions::IsCompleted(*this);
}

void PowerupTutorialData::InitializeType(Engine::Provider<Interactables::PowerupHandler> powerupHandler,
                                         Engine::Provider<Interactables::PowerupReferences> powerupReferences) {
    providers() = {std::move(powerupHandler), std::move(powerupReferences)};
}

// Back to the state before InitializeType, so providers from one test do not reach the next.
void PowerupTutorialData::ResetTypeForTests() { providers() = {}; }

void PowerupTutorialData::Reflect(Engine::TypeBuilder<PowerupTutorialData>& t) {
    // InitializeType is registered by name beside the fields, which makes it reachable through
    // reflection.
    t.Name("PowerupTutorialData")
        .Field("_levelChunks", &PowerupTutorialData::_levelChunks)
        .Field("_powerup", &PowerupTutorialData::_powerup)
        .Method("InitializeType", &PowerupTutorialData::InitializeType);
}

} // namespace Vellgate::Level::Generation
