#include "economy/TokenParameters.h"

#include "crew/CharacterParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void TokenParameters::Reflect(Engine::TypeBuilder<TokenParameters>& t) {
    t.Name("TokenParameters")
        .Base<CurrencyParameters>()
        .Field("_characterParameters", &TokenParameters::_characterParameters)
        .Field("variant", &TokenParameters::variant);
}

} // namespace Vellgate::Economy
