#pragma once
// Icons per upgrade tier, indexed by the tier's place in its list. Least
// form: the sprites (by name) only; the workshop issue adds the models.

#include <string>
#include <vector>

namespace Vellgate::Hideout::Upgrades {

struct TierValueIconData {
    std::vector<std::string> _sprites;

    // Empty for an index outside the list.
    std::string GetData(int tier) const {
        if (tier < 0 || static_cast<std::size_t>(tier) >= _sprites.size()) return {};
        return _sprites[static_cast<std::size_t>(tier)];
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TierValueIconData").Field("_sprites", &TierValueIconData::_sprites);
    }
};

} // namespace Vellgate::Hideout::Upgrades
