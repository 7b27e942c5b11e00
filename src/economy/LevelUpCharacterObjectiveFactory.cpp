/*
 * Supplies the daily goal of levelling up characters. The factory offers the goal only while some
 * character can still gain a level, and its objective counts the character service's level-up
 * events. Both reach that service through one static holder, which InitializeType has to fill
 * first.
 */
#include "economy/LevelUpCharacterObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Crew::ICharacterDataService>& Provided() {
    static Core::Injection::LazyService<Crew::ICharacterDataService> service;
    return service;
}
} // namespace

LevelUpCharacterObjectiveFactory::LevelUpCharacterObjective::LevelUpCharacterObjective(
    DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    auto& source = Provided().Get("LevelUpCharacterObjectiveFactory has no service yet.");
    // Neither event argument is looked at, so a level-up of any character counts: two characters
    // gaining one level each make 2.
    Listen(source.onCharacterLeveledUp().Subscribe([this](auto&, auto&) { Count(); }));
}

// One character with a next level is enough; an empty list, or one where all are at their top
// level, gives false. The base class's own condition must hold as well and is asked only after
// that.
bool LevelUpCharacterObjectiveFactory::isAvailable() const {
    auto& characters = Provided().Get("LevelUpCharacterObjectiveFactory has no service yet.");
    bool canLevel = false;
    for (const Crew::CharacterData* character : characters.GetCharacters())
        if (character->hasNextLevel()) canLevel = true;
    return canLevel && DailyGoalsObjectiveFactory::isAvailable();
}

// Sets the provider for the whole type, so existing factories use it too.
void LevelUpCharacterObjectiveFactory::InitializeType(Engine::Provider<Crew::ICharacterDataService> provider) {
    Provided() = {std::move(provider), nullptr};
}

void LevelUpCharacterObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void LevelUpCharacterObjectiveFactory::Reflect(Engine::TypeBuilder<LevelUpCharacterObjectiveFactory>& t) {
    t.Name("LevelUpCharacterObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &LevelUpCharacterObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
