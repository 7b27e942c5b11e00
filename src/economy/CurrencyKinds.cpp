/*
 * Sorts a currency into a broad kind by testing its runtime class in a fixed order, with Other as
 * the fallback. It keeps no state, so the answer depends only on the object passed in.
 */
#include "economy/CurrencyKinds.h"

#include "economy/BlueprintParameters.h"
#include "economy/CoinParameters.h"
#include "economy/KeyParameters.h"
#include "economy/ResearchTokenParameters.h"
#include "economy/RoomTokenParameters.h"
#include "economy/SkinTokenParameters.h"
#include "economy/TokenParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

CurrencyKind CurrencyKinds::KindOf(const CurrencyParameters* type) const {
    if (!type) return CurrencyKind::Other;
    // Three classes share this one kind. A cast also matches derived classes, so wherever two
    // tests could match the same object, the earlier one wins.
    if (dynamic_cast<const BlueprintParameters*>(type) || dynamic_cast<const RoomTokenParameters*>(type) ||
        dynamic_cast<const UpgradeTokenParameters*>(type))
        return CurrencyKind::Blueprint;
    if (dynamic_cast<const ResearchTokenParameters*>(type)) return CurrencyKind::ResearchToken;
    if (dynamic_cast<const TokenParameters*>(type)) return CurrencyKind::Token;
    if (dynamic_cast<const KeyParameters*>(type)) return CurrencyKind::Key;
    if (dynamic_cast<const CoinParameters*>(type)) return CurrencyKind::Coin;
    if (dynamic_cast<const SkinTokenParameters*>(type)) return CurrencyKind::SkinToken;
    // A new currency class lands here until it gets a test above.
    return CurrencyKind::Other;
}

void CurrencyKinds::Reflect(Engine::TypeBuilder<CurrencyKinds>& t) {
    t.Name("CurrencyKinds").Implements<ICurrencyKinds>();
}

} // namespace Vellgate::Economy
