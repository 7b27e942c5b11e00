#pragma once
// A crew character's token in one colour (or a token pack).

#include "economy/CurrencyParameters.h"
#include "economy/TokenVariants.h"

namespace Vellgate::Crew {
class CharacterParameters;
}

namespace Vellgate::Economy {

class TokenParameters final : public CurrencyParametersOf<TokenParameters> {
public:
    Crew::CharacterParameters* _characterParameters = nullptr;
    TokenVariants variant = TokenVariants::Red;

    Crew::CharacterParameters* characterParameters() const { return _characterParameters; }

    static void Reflect(Engine::TypeBuilder<TokenParameters>& t);
};

} // namespace Vellgate::Economy
