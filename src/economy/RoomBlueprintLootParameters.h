#pragma once
// Room blueprints as a reward (the drone delivery names them by
// _detailedName). Pays as any currency reward.

#include "economy/CurrencyLootParameters.h"

namespace Vellgate::Economy {

class RoomBlueprintLootParameters final : public CurrencyLootParameters {
public:
    Localization::StringIDKey _detailedName;
    static void Reflect(Engine::TypeBuilder<RoomBlueprintLootParameters>& t);
};

} // namespace Vellgate::Economy
