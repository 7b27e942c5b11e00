#include "economy/conditions/CharacterLevelGreaterThanCondition.h"

#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<Crew::ICharacterDataService>& CharacterProvider() {
    static Engine::Provider<Crew::ICharacterDataService> provider;
    return provider;
}
} // namespace

bool CharacterLevelGreaterThanCondition::isFulfilled() const {
    if (!_characterParameter) return Fault("CharacterLevelGreaterThanCondition has no character");
    const auto characters = CharacterProvider() ? CharacterProvider()() : nullptr;
    if (!characters) return Fault("CharacterLevelGreaterThanCondition has no character data service");
    const std::string& id = _characterParameter->id();
    if (!characters->Has(id)) return Fault("CharacterLevelGreaterThanCondition: no character " + id);
    return characters->Get(id).level > _count;
}

std::string CharacterLevelGreaterThanCondition::ToString() const {
    return (_characterParameter ? _characterParameter->id() : std::string("?")) + " level > " + std::to_string(_count);
}

void CharacterLevelGreaterThanCondition::InitializeType(Engine::Provider<Crew::ICharacterDataService> characters) {
    CharacterProvider() = std::move(characters);
}

void CharacterLevelGreaterThanCondition::ResetTypeForTests() { CharacterProvider() = nullptr; }

void CharacterLevelGreaterThanCondition::Reflect(Engine::TypeBuilder<CharacterLevelGreaterThanCondition>& t) {
    t.Name("CharacterLevelGreaterThanCondition")
        .Base<FaultReportingCondition>()
        .Field("_count", &CharacterLevelGreaterThanCondition::_count)
        .Field("_characterParameter", &CharacterLevelGreaterThanCondition::_characterParameter)
        .Method("InitializeType", &CharacterLevelGreaterThanCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
