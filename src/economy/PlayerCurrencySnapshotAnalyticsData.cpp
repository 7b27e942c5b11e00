/*
 * Checks the snapshot's currency references after loading and registers the fields. The check
 * throws at the first missing reference, so data that passes has no null kind in any field or list
 * entry.
 */
#include "economy/PlayerCurrencySnapshotAnalyticsData.h"

#include "economy/CurrencyParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Economy {

void PlayerCurrencySnapshotAnalyticsData::CheckLoaded(const PlayerCurrencySnapshotAnalyticsData& data) {
    auto require = [](const CurrencyParameters* kind, const std::string& field) {
        if (!kind) throw Engine::InvalidDataError(field + ": must name a currency kind");
    };
    // The index goes into the message: a null second entry in botBlueprintParameters gives
    // "botBlueprintParameters[1]: must name a currency kind". An empty list passes, as there is no
    // entry to check.
    auto requireAll = [&require](const std::vector<CurrencyParameters*>& kinds, const char* field) {
        for (std::size_t i = 0; i < kinds.size(); ++i)
            require(kinds[i], std::string(field) + "[" + std::to_string(i) + "]");
    };
    // The order here decides which error is seen: if both coinParameters and
    // craftingTokenParameters are null, only coinParameters is named.
    require(data.coinParameters, "coinParameters");
    require(data.chipsParameters, "chipsParameters");
    requireAll(data.characterTokenParameters, "characterTokenParameters");
    requireAll(data.botBlueprintParameters, "botBlueprintParameters");
    requireAll(data.roomBlueprintParameters, "roomBlueprintParameters");
    requireAll(data.powerupBlueprintParameters, "powerupBlueprintParameters");
    require(data.craftingTokenParameters, "craftingTokenParameters");
}

// A new currency field needs an entry here to be loaded and a line in CheckLoaded to be checked;
// neither follows from the other. The names passed here match those in the error messages, which
// lets a message be traced to its field.
void PlayerCurrencySnapshotAnalyticsData::Reflect(Engine::TypeBuilder<PlayerCurrencySnapshotAnalyticsData>& t) {
    t.Name("PlayerCurrencySnapshotAnalyticsData")
        .Field("coinParameters", &PlayerCurrencySnapshotAnalyticsData::coinParameters)
        .Field("chipsParameters", &PlayerCurrencySnapshotAnalyticsData::chipsParameters)
        .Field("characterTokenParameters", &PlayerCurrencySnapshotAnalyticsData::characterTokenParameters)
        .Field("botBlueprintParameters", &PlayerCurrencySnapshotAnalyticsData::botBlueprintParameters)
        .Field("roomBlueprintParameters", &PlayerCurrencySnapshotAnalyticsData::roomBlueprintParameters)
        .Field("powerupBlueprintParameters", &PlayerCurrencySnapshotAnalyticsData::powerupBlueprintParameters)
        .Field("craftingTokenParameters", &PlayerCurrencySnapshotAnalyticsData::craftingTokenParameters)
        .LoadCheck(&PlayerCurrencySnapshotAnalyticsData::CheckLoaded);
}

} // namespace Vellgate::Economy
