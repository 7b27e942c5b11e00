#pragma once
// How a vault is bought when the player owns none of its kind.

#include <cstdint>
#include <string>

namespace Vellgate::Hideout::Upgrades {

enum class VaultPriceType : std::int32_t {
    None = 0,
    AdVideo = 1, // by watching a rewarded video
    Currency = 2,
};

template <class Builder>
void ReflectVaultPriceType(Builder& t) {
    t.Name("VaultPriceType")
        .Value("None", VaultPriceType::None)
        .Value("AdVideo", VaultPriceType::AdVideo)
        .Value("Currency", VaultPriceType::Currency);
}

} // namespace Vellgate::Hideout::Upgrades
