/*
 * Follows a character to its token reward and on to that reward's currency, giving null as soon as
 * a link is missing.
 */
#include "run/CharacterTokens.h"

#include "crew/CharacterData.h"
#include "economy/CurrencyLootParameters.h"

namespace Vellgate::Run {

Economy::CurrencyParameters* CharacterTokens::TokenCurrencyOf(const Crew::CharacterData* character) {
    const Economy::CurrencyLootParameters* tokens = character ? character->currencyLootParameters() : nullptr;
    return tokens ? tokens->currencyType() : nullptr;
}

} // namespace Vellgate::Run
