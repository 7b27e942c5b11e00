#pragma once
// The token kind a run counts as the runner's: the currency of the
// character's token reward kind; null for no character or a character
// without one.

namespace Vellgate::Crew {
class CharacterData;
}
namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Run {

class CharacterTokens {
public:
    CharacterTokens() = delete;
    static Economy::CurrencyParameters* TokenCurrencyOf(const Crew::CharacterData* character);
};

} // namespace Vellgate::Run
