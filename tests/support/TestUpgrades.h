#pragma once
// A workshop upgrade over tiers of its own, for tests of the powerups and
// the run that need a duration without the catalogue: values are the
// tiers' stored values, ids "tier0", "tier1", ...; the first `owned` tiers
// are in the upgrade's own inventory (at least tier 0, as the start-up
// grants it). The returned pointer keeps its tiers and inventory alive.

#include "engine/base/Event.h"
#include "hideout/upgrades/IUpgradeInventory.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeTier.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class TestUpgradeInventory final : public Vellgate::Hideout::Upgrades::IUpgradeInventory {
public:
    bool HasItem(std::string_view id) const override {
        auto it = items.find(std::string(id));
        return it != items.end() && it->second > 0;
    }
    void AddItem(std::string_view id, int amount) override {
        const std::string key(id);
        items[key] += amount;
        _added.Publish(key);
    }
    void RemoveItem(std::string_view id) {
        const std::string key(id);
        if (items.erase(key) != 0) _removed.Publish(key);
    }
    Engine::EventView<const std::string&> onAddedOwnedItem() override { return _added.view(); }
    Engine::EventView<const std::string&> onRemovedOwnedItem() override { return _removed.view(); }

    std::map<std::string, int> items;

private:
    Engine::Event<const std::string&> _added;
    Engine::Event<const std::string&> _removed;
};

inline std::shared_ptr<Vellgate::Hideout::Upgrades::Upgrade> MakeUpgrade(std::vector<float> values, int owned = 1) {
    struct Holder {
        std::vector<Vellgate::Hideout::Upgrades::UpgradeTier> tiers;
        std::shared_ptr<TestUpgradeInventory> inventory = std::make_shared<TestUpgradeInventory>();
        std::shared_ptr<Vellgate::Hideout::Upgrades::Upgrade> upgrade;
    };
    auto holder = std::make_shared<Holder>();
    holder->tiers.resize(values.size());
    std::vector<Vellgate::Hideout::Upgrades::UpgradeTier*> pointers;
    for (std::size_t i = 0; i < values.size(); ++i) {
        holder->tiers[i].Editor_SetId("tier" + std::to_string(i));
        holder->tiers[i]._tierValue = values[i];
        if (static_cast<int>(i) < owned || i == 0) holder->inventory->items[holder->tiers[i].id()] = 1;
        pointers.push_back(&holder->tiers[i]);
    }
    holder->upgrade =
        std::make_shared<Vellgate::Hideout::Upgrades::Upgrade>(std::move(pointers), holder->inventory, nullptr);
    return std::shared_ptr<Vellgate::Hideout::Upgrades::Upgrade>(holder, holder->upgrade.get());
}

} // namespace TestSupport
