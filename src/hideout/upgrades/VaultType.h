#pragma once
// The kinds of vault the player can own and hack open; stored by name.

#include <cstdint>

namespace Vellgate::Hideout::Upgrades {

enum class VaultType : std::int32_t {
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
    Tier4 = 3,
    Tier5 = 4,
    Tier6 = 5,
    CityJourney1 = 20,
    CityJourney2 = 21,
    CityJourney3 = 22,
    Gold = 30,
    Silver = 31,
    Bronze = 32,
};

template <class Builder>
void ReflectVaultType(Builder& t) {
    t.Name("VaultType")
        .Value("Tier1", VaultType::Tier1)
        .Value("Tier2", VaultType::Tier2)
        .Value("Tier3", VaultType::Tier3)
        .Value("Tier4", VaultType::Tier4)
        .Value("Tier5", VaultType::Tier5)
        .Value("Tier6", VaultType::Tier6)
        .Value("CityJourney1", VaultType::CityJourney1)
        .Value("CityJourney2", VaultType::CityJourney2)
        .Value("CityJourney3", VaultType::CityJourney3)
        .Value("Gold", VaultType::Gold)
        .Value("Silver", VaultType::Silver)
        .Value("Bronze", VaultType::Bronze);
}

} // namespace Vellgate::Hideout::Upgrades
