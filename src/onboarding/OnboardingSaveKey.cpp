/*
 * Reads and writes a key's completion through the save game, which one provider shared by all keys
 * looks up on each use. InitializeType has to set that provider, and setName the id, before
 * completion is read or written.
 */
#include "onboarding/OnboardingSaveKey.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Onboarding {

namespace {

Engine::Provider<Persistence::Save::ISaveGame>& SaveGameProvider() {
    // Built on first use, so it does not depend on the initialisation order of statics in other
    // sources.
    static Engine::Provider<Persistence::Save::ISaveGame> provider;
    return provider;
}

// Throws both when no provider is set and when the provider returns null. The local pointer ends
// with the call, so the reference holds only while another owner keeps the save game.
Persistence::Save::ISaveGame& SaveGame() {
    std::shared_ptr<Persistence::Save::ISaveGame> save = SaveGameProvider() ? SaveGameProvider()() : nullptr;
    if (!save) throw Engine::InvalidOperationError("OnboardingSaveKey used before the save game was given.");
    return *save;
}

} // namespace

bool OnboardingSaveKey::completed() const { return SaveGame().onboarding().GetOnboardingCompleted(_name); }

void OnboardingSaveKey::setCompleted(bool value) {
    auto& onboarding = SaveGame().onboarding();
    if (onboarding.GetOnboardingCompleted(_name) == value) return;
    onboarding.SetOnboardingCompleted(_name, value);
    // The save already holds the name here, so a handler that sets true again stops at the check
    // above and raises nothing.
    if (value) _onCompleted.Publish();
}

void OnboardingSaveKey::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    SaveGameProvider() = std::move(saveGame);
}

void OnboardingSaveKey::ResetTypeForTests() { SaveGameProvider() = {}; }

void OnboardingSaveKey::Reflect(Engine::TypeBuilder<OnboardingSaveKey>& t) {
    t.Name("OnboardingSaveKey").Method("InitializeType", &OnboardingSaveKey::InitializeType);
}

} // namespace Vellgate::Onboarding
