/*
 * Decides whether a character's token may be paid out, by asking the character data service about
 * the character's id. The service handle is shared by all tokens, and InitializeType must fill it
 * before a token with a character is checked.
 */
#include "economy/TokenParameters.h"

#include "core/injection/LazyService.h"
#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Crew::ICharacterDataService>& Characters() {
    static Core::Injection::LazyService<Crew::ICharacterDataService> characters;
    return characters;
}
} // namespace

bool TokenParameters::allowedToPayout() const {
    // This return comes before the service is fetched, so a token without a character can be
    // checked even when no service is set.
    if (!_characterParameters) return true;
    auto& characters = Characters().Get("TokenParameters has no character data service yet.");
    const std::string& id = _characterParameters->id();
    // Has goes first, so Get is not called for an id the service does not know.
    return characters.Has(id) && characters.Get(id).isUnlocked();
}

void TokenParameters::InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService) {
    Characters() = {std::move(characterDataService), nullptr};
}

void TokenParameters::ResetTypeForTests() { Characters() = {}; }

void TokenParameters::Reflect(Engine::TypeBuilder<TokenParameters>& t) {
    t.Name("TokenParameters")
        .Base<CurrencyParameters>()
        .Implements<IConditionalLoot>()
        .Field("_characterParameters", &TokenParameters::_characterParameters)
        .Field("variant", &TokenParameters::variant)
        .Method("InitializeType", &TokenParameters::InitializeType);
}

} // namespace Vellgate::Economy
