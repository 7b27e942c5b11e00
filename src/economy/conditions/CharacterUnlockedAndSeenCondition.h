#pragma once
// Fulfilled when the character (looked up by its id) is unlocked and its
// unlock was celebrated. Without a character, or one the character data
// service does not know, it is false and logs that once. Text form:
// character id + " character unlocked and seen".
//
// InitializeType hands over the character data service, asked on every
// evaluation.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy::Conditions {

class CharacterUnlockedAndSeenCondition final : public FaultReportingCondition {
public:
    Crew::CharacterParameters* _characterParameter = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characters);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CharacterUnlockedAndSeenCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
