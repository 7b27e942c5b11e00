/*
 * Looks up the key of this instance's tutorial among the completed ones in the save. The tutorial
 * is a per-instance field, whereas the save game comes from the provider that InitializeType
 * stores for the whole type, so both have to be in place before evaluation gives a real answer.
 */
#include "economy/conditions/TutorialCompletedCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/generation/TutorialData.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<TutorialCompletedCondition, Persistence::Save::ISaveGame>;
} // namespace

bool TutorialCompletedCondition::isFulfilled() const {
    // Checked before the save is fetched, so when both are missing the tutorial is the one
    // reported.
    if (!_tutorial) return Fault("TutorialCompletedCondition has no tutorial");
    const auto save = Service::Get();
    if (!save) return Fault("TutorialCompletedCondition has no save game");
    return save->onboarding().HasCompletedTutorial(_tutorial->tutorialKey());
}

std::string TutorialCompletedCondition::ToString() const {
    // The parentheses make the suffix apply to either choice, so a missing tutorial reads "?
    // tutorial completed".
    return (_tutorial ? _tutorial->tutorialKey() : std::string("?")) + " tutorial completed";
}

void TutorialCompletedCondition::InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    Service::Set(std::move(saveGame));
}

void TutorialCompletedCondition::ResetTypeForTests() { Service::Set(nullptr); }

void TutorialCompletedCondition::Reflect(Engine::TypeBuilder<TutorialCompletedCondition>& t) {
    t.Name("TutorialCompletedCondition")
        .Base<FaultReportingCondition>()
        .Field("_tutorial", &TutorialCompletedCondition::_tutorial)
        .Method("InitializeType", &TutorialCompletedCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
