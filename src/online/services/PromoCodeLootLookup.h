#pragma once
// Designer data: which loot kind a content key of a promo-code payload
// ("coins" in "coins:100") pays. The first entry with the key wins.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::Online {

struct LootReference {
    std::string key;
    Economy::LootParameters* lootParameter = nullptr;

    static void Reflect(Engine::TypeBuilder<LootReference>& t);
};

class PromoCodeLootLookup {
public:
    std::vector<LootReference> _lootLookup;

    const std::vector<LootReference>& promoCodeLootLookup() const { return _lootLookup; }
    // Null when no entry has the key (compared exactly).
    const LootReference* Find(std::string_view key) const;

    static void Reflect(Engine::TypeBuilder<PromoCodeLootLookup>& t);
};

} // namespace Vellgate::Online
