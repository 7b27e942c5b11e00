#include "economy/LootPackParameter.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

std::optional<Loot> LootPackParameter::Payout(const Loot& loot, std::string_view) {
    for (const Loot& contained : _containedLoot) (void)contained.Payout(Source);
    return loot;
}

void LootPackParameter::Reflect(Engine::TypeBuilder<LootPackParameter>& t) {
    t.Name("LootPackParameter").Base<LootParameters>().Field("_containedLoot", &LootPackParameter::_containedLoot);
}

} // namespace Vellgate::Economy
