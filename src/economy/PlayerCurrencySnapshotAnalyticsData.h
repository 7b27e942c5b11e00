#pragma once
// Designer data of the balance snapshot: which currency kinds it reports
// and, for the lists, in which order. Every entry must name a currency
// kind; a missing one is broken data (CheckLoaded).

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class CurrencyParameters;

class PlayerCurrencySnapshotAnalyticsData {
public:
    CurrencyParameters* coinParameters = nullptr;
    CurrencyParameters* chipsParameters = nullptr;
    std::vector<CurrencyParameters*> characterTokenParameters;
    std::vector<CurrencyParameters*> botBlueprintParameters;
    std::vector<CurrencyParameters*> roomBlueprintParameters;
    std::vector<CurrencyParameters*> powerupBlueprintParameters;
    CurrencyParameters* craftingTokenParameters = nullptr;

    // Throws InvalidDataError naming the first field without a kind.
    static void CheckLoaded(const PlayerCurrencySnapshotAnalyticsData& data);
    static void Reflect(Engine::TypeBuilder<PlayerCurrencySnapshotAnalyticsData>& t);
};

} // namespace Vellgate::Economy
