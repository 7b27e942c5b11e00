/*
 * Records a finished tutorial in the save when the runner enters, reaching the save through one
 * provider that InitializeType sets for all triggers.
 */
#include "run/level/TutorialCompletionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/ITrackRunner.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Run::Level {

namespace {
Engine::Provider<Persistence::Save::ISaveGame>& SaveGameProvider() {
    static Engine::Provider<Persistence::Save::ISaveGame> provider;
    return provider;
}
} // namespace

void TutorialCompletionTrigger::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    SaveGameProvider() = std::move(saveGame);
}

void TutorialCompletionTrigger::OnTriggerEnter(Engine::Collider& other) {
    // A trigger without a key has no tutorial to mark, so it does nothing.
    if (!other.GetComponentInParent<Vellgate::Level::ITrackRunner>() || _tutorialKey.empty()) return;
    // Asked at each entry and not kept in the trigger; the shared pointer holds the save until the
    // mark is made. Without a provider or a save the entry has no effect.
    std::shared_ptr<Persistence::Save::ISaveGame> save = SaveGameProvider() ? SaveGameProvider()() : nullptr;
    if (save) save->onboarding().MarkTutorialCompleted(_tutorialKey);
}

void TutorialCompletionTrigger::Reflect(Engine::TypeBuilder<TutorialCompletionTrigger>& t) {
    t.Name("TutorialCompletionTrigger")
        .Base<Engine::Behaviour>()
        .Field("_tutorialKey", &TutorialCompletionTrigger::_tutorialKey);
}

} // namespace Vellgate::Run::Level
