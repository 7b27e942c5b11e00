/*
 * Compares a character's stored level with a threshold. The asset in _characterParameter supplies
 * only the id; the level comes from the character data service, fetched through the class-wide
 * provider on each evaluation. Three preconditions are checked in order, character, service and
 * known id, and each reports its own message before the level is read.
 */
#include "economy/conditions/CharacterLevelGreaterThanCondition.h"

#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<CharacterLevelGreaterThanCondition, Crew::ICharacterDataService>;
} // namespace

bool CharacterLevelGreaterThanCondition::isFulfilled() const {
    if (!_characterParameter) return Fault("CharacterLevelGreaterThanCondition has no character");
    const auto characters = Service::Get();
    if (!characters) return Fault("CharacterLevelGreaterThanCondition has no character data service");
    const std::string& id = _characterParameter->id();
    // Has comes before Get, so Get is only asked for an id the service knows.
    if (!characters->Has(id)) return Fault("CharacterLevelGreaterThanCondition: no character " + id);
    // The comparison is strict: with _count 5, level 5 is false and level 6 is true. A rule of "at
    // least 5" therefore needs _count 4.
    return characters->Get(id).level() > _count;
}

std::string CharacterLevelGreaterThanCondition::ToString() const {
    return (_characterParameter ? _characterParameter->id() : std::string("?")) + " level > " + std::to_string(_count);
}

void CharacterLevelGreaterThanCondition::InitializeType(Engine::Provider<Crew::ICharacterDataService> characters) {
    Service::Set(std::move(characters));
}

void CharacterLevelGreaterThanCondition::ResetTypeForTests() { Service::Set(nullptr); }

void CharacterLevelGreaterThanCondition::Reflect(Engine::TypeBuilder<CharacterLevelGreaterThanCondition>& t) {
    t.Name("CharacterLevelGreaterThanCondition")
        .Base<FaultReportingCondition>()
        .Field("_count", &CharacterLevelGreaterThanCondition::_count)
        .Field("_characterParameter", &CharacterLevelGreaterThanCondition::_characterParameter)
        .Method("InitializeType", &CharacterLevelGreaterThanCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
