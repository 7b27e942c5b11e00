/*
 * Checks two facts in a character's saved data: that it is unlocked and that its unlock
 * celebration has finished. The lookup runs from the asset's id through the character data
 * service, with a reported fault for each missing step. The provider belongs to this class alone,
 * so CharacterLevelGreaterThanCondition, which uses the same service type, needs its own
 * InitializeType call.
 */
#include "economy/conditions/CharacterUnlockedAndSeenCondition.h"

#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<CharacterUnlockedAndSeenCondition, Crew::ICharacterDataService>;
} // namespace

bool CharacterUnlockedAndSeenCondition::isFulfilled() const {
    if (!_characterParameter) return Fault("CharacterUnlockedAndSeenCondition has no character");
    const auto characters = Service::Get();
    if (!characters) return Fault("CharacterUnlockedAndSeenCondition has no character data service");
    const std::string& id = _characterParameter->id();
    // An unknown id is a reported fault, unlike a known character that is still locked, which is
    // an ordinary false.
    if (!characters->Has(id)) return Fault("CharacterUnlockedAndSeenCondition: no character " + id);
    const Crew::CharacterData& character = characters->Get(id);
    // Both halves are needed: an unlocked character whose celebration is in any state but
    // Completed still gives false, so the condition turns true only once the celebration is done.
    return character.isUnlocked() && character.unlockCelebrationState() == Crew::UnlockCelebrationState::Completed;
}

std::string CharacterUnlockedAndSeenCondition::ToString() const {
    return (_characterParameter ? _characterParameter->id() : std::string("?")) + " character unlocked and seen";
}

void CharacterUnlockedAndSeenCondition::InitializeType(Engine::Provider<Crew::ICharacterDataService> characters) {
    Service::Set(std::move(characters));
}

void CharacterUnlockedAndSeenCondition::ResetTypeForTests() { Service::Set(nullptr); }

void CharacterUnlockedAndSeenCondition::Reflect(Engine::TypeBuilder<CharacterUnlockedAndSeenCondition>& t) {
    t.Name("CharacterUnlockedAndSeenCondition")
        .Base<FaultReportingCondition>()
        .Field("_characterParameter", &CharacterUnlockedAndSeenCondition::_characterParameter)
        .Method("InitializeType", &CharacterUnlockedAndSeenCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
