#pragma once
// Fulfilled when the skin service reports a skin the player can buy for
// the character (looked up by its id). Without a character, or without the
// skin service, it is false and logs that once. Text form:
// "Can purchase a skin for " + id + " character".
//
// InitializeType hands over the skin service, asked on every evaluation.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Crew {
class CharacterParameters;
class ICharactersSkinService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy::Conditions {

class CharacterHasPurchasableSkinCondition final : public FaultReportingCondition {
public:
    Crew::CharacterParameters* _character = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<Crew::ICharactersSkinService> skins);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CharacterHasPurchasableSkinCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
