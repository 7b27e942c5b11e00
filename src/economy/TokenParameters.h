#pragma once
// A crew character's token in one colour (or a token pack).
//
// Payable when no character is set, else only while that character
// (looked up by its id) is unlocked; a character the character data
// service does not know is not payable. InitializeType hands over the
// character data service, resolved on first use.

#include "economy/CurrencyParameters.h"
#include "economy/IConditionalLoot.h"
#include "economy/TokenVariants.h"

namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {

class TokenParameters final : public CurrencyParametersOf<TokenParameters>, public IConditionalLoot {
public:
    Crew::CharacterParameters* _characterParameters = nullptr;
    TokenVariants variant = TokenVariants::Red;

    Crew::CharacterParameters* characterParameters() const { return _characterParameters; }
    bool allowedToPayout() const override;

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<TokenParameters>& t);
};

} // namespace Vellgate::Economy
