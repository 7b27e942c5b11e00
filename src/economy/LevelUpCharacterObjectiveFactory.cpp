#include "economy/LevelUpCharacterObjectiveFactory.h"

#include "crew/CharacterData.h"
#include "economy/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "crew/ICharacterDataService.h"

namespace Vellgate::Economy {

namespace {
LazyService<Crew::ICharacterDataService>& Provided() {
    static LazyService<Crew::ICharacterDataService> service;
    return service;
}
} // namespace

LevelUpCharacterObjectiveFactory::LevelUpCharacterObjective::LevelUpCharacterObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    auto& source = Provided().Get("LevelUpCharacterObjectiveFactory has no service yet.");
    Listen(source.onCharacterLeveledUp().Subscribe([this] { Count(); }));
}

bool LevelUpCharacterObjectiveFactory::isAvailable() const {
    auto& characters = Provided().Get("LevelUpCharacterObjectiveFactory has no service yet.");
    bool canLevel = false;
    for (const Crew::CharacterData* character : characters.GetCharacters()) {
        const int evolutions = character->evolutions.count();
        if (evolutions > 0 && character->level < character->evolutions.GetMaxLevel(evolutions)) canLevel = true;
    }
    return canLevel && DailyGoalsObjectiveFactory::isAvailable();
}

void LevelUpCharacterObjectiveFactory::InitializeType(Engine::Provider<Crew::ICharacterDataService> provider) { Provided() = {std::move(provider), nullptr}; }

void LevelUpCharacterObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void LevelUpCharacterObjectiveFactory::Reflect(Engine::TypeBuilder<LevelUpCharacterObjectiveFactory>& t) {
    t.Name("LevelUpCharacterObjectiveFactory").Base<DailyGoalsObjectiveFactory>().Method("InitializeType", &LevelUpCharacterObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
