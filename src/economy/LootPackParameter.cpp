/*
 * Pays a bundle of rewards in two passes, first checking all the parts and then paying them. The
 * caller gets the pack's own loot back, not the contents.
 */
#include "economy/LootPackParameter.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

std::optional<Loot> LootPackParameter::Payout(const Loot& loot, std::string_view) {
    // This must stay before the loop: if the third of three parts fails its check, the throw
    // leaves the first two unpaid.
    CheckPayout(loot);
    for (const Loot& contained : _containedLoot)
        (void)contained.Payout(Source);
    return loot;
}

void LootPackParameter::CheckPayout(const Loot&) const {
    for (const Loot& contained : _containedLoot) {
        // A pack inside itself would check (and pay) for ever.
        if (contained.parameters() == this) throw Engine::InvalidDataError(name() + " contains itself");
        contained.CheckPayout();
    }
}

void LootPackParameter::Reflect(Engine::TypeBuilder<LootPackParameter>& t) {
    t.Name("LootPackParameter").Base<LootParameters>().Field("_containedLoot", &LootPackParameter::_containedLoot);
}

} // namespace Vellgate::Economy
