#pragma once
// Fulfilled when the character's current level is above _count; the
// character is looked up by its id. Without a character, or one the
// character data service does not know, it is false and logs that once.
// Text form: "{0} level > {1}" (character id, count).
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

class CharacterLevelGreaterThanCondition final : public FaultReportingCondition {
public:
    int _count = 0;
    Crew::CharacterParameters* _characterParameter = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characters);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CharacterLevelGreaterThanCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
