#pragma once
// A pack of rewards: each contained loot is paid in list order with the
// pack's own source "LootPackParameter"; the pack's amount is not used.
// Every part is checked (CheckPayout) before the first is paid, so a part
// that cannot be paid refuses the whole pack with nothing paid.

#include "economy/Loot.h"
#include "economy/LootParameters.h"

#include <vector>

namespace Vellgate::Economy {

class LootPackParameter final : public LootParameters {
public:
    static constexpr const char* Source = "LootPackParameter";
    std::vector<Loot> _containedLoot;

    const std::vector<Loot>& containedLoot() const { return _containedLoot; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    void CheckPayout(const Loot& loot) const override;

    static void Reflect(Engine::TypeBuilder<LootPackParameter>& t);
};

} // namespace Vellgate::Economy
