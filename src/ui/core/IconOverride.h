#pragma once
// A table that swaps the icon of chosen rewards: the first entry whose loot
// parameters are the very same asset (identity, never by value) gives the
// sprite; no match gives none and callers keep the reward's own icon.

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::UI::Core {

class IconOverrideData {
public:
    const Economy::LootParameters* _parameterToOverride = nullptr;
    std::string _overrideSprite;

    const Economy::LootParameters* parameterToOverride() const { return _parameterToOverride; }
    const std::string& overrideSprite() const { return _overrideSprite; }
};

class IconOverride {
public:
    std::vector<IconOverrideData> _iconOverrideData;

    std::optional<std::string> GetIconOverride(const Economy::LootParameters* lootParameters) const;
};

} // namespace Vellgate::UI::Core
