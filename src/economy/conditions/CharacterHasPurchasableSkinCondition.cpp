/*
 * Answers whether a given character has a skin on sale to the player by passing the character's id
 * to the skin service. Both the character set on the instance and the service shared by the class
 * must be present; either one missing ends in Fault with its own message. The decision itself lies
 * wholly with the service.
 */
#include "economy/conditions/CharacterHasPurchasableSkinCondition.h"

#include "crew/CharacterParameters.h"
#include "crew/ICharactersSkinService.h"
#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<CharacterHasPurchasableSkinCondition, Crew::ICharactersSkinService>;
} // namespace

bool CharacterHasPurchasableSkinCondition::isFulfilled() const {
    // Checked ahead of the service, so when both are missing the message names the character. The
    // check also guards the id() call below.
    if (!_character) return Fault("CharacterHasPurchasableSkinCondition has no character");
    const auto skins = Service::Get();
    if (!skins) return Fault("CharacterHasPurchasableSkinCondition has no skin service");
    return skins->HasPurchasableSkin(_character->id());
}

std::string CharacterHasPurchasableSkinCondition::ToString() const {
    return "Can purchase a skin for " + (_character ? _character->id() : std::string("?")) + " character";
}

void CharacterHasPurchasableSkinCondition::InitializeType(Engine::Provider<Crew::ICharactersSkinService> skins) {
    Service::Set(std::move(skins));
}

// With an empty provider Get returns null, so the next evaluation of an instance that has a
// character takes the no-service path.
void CharacterHasPurchasableSkinCondition::ResetTypeForTests() { Service::Set(nullptr); }

void CharacterHasPurchasableSkinCondition::Reflect(Engine::TypeBuilder<CharacterHasPurchasableSkinCondition>& t) {
    t.Name("CharacterHasPurchasableSkinCondition")
        .Base<FaultReportingCondition>()
        .Field("_character", &CharacterHasPurchasableSkinCondition::_character)
        .Method("InitializeType", &CharacterHasPurchasableSkinCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
