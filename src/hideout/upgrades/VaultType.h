/*
 * Defines the vault kinds and two hand-written mappings of them to names, one for plain text and
 * one for reflection. Both spell the twelve names alike, and a new kind must be added to each.
 */
#pragma once
// The kinds of vault the player can own and hack open; stored by name.

#include <cstdint>
#include <string>

namespace Vellgate::Hideout::Upgrades {

// The numbers are fixed and have gaps, from 5 to 20 and from 22 to 30, so a kind cannot serve as
// an array index, nor can the kinds be walked by counting up.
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

// The kind's stored name; the number for a value outside the list.
inline std::string ToString(VaultType type) {
    // There is no default case, so a compiler can warn when a new kind is left out. A value cast
    // from an unlisted number falls through to the end: 25 gives "25".
    switch (type) {
    case VaultType::Tier1:
        return "Tier1";
    case VaultType::Tier2:
        return "Tier2";
    case VaultType::Tier3:
        return "Tier3";
    case VaultType::Tier4:
        return "Tier4";
    case VaultType::Tier5:
        return "Tier5";
    case VaultType::Tier6:
        return "Tier6";
    case VaultType::CityJourney1:
        return "CityJourney1";
    case VaultType::CityJourney2:
        return "CityJourney2";
    case VaultType::CityJourney3:
        return "CityJourney3";
    case VaultType::Gold:
        return "Gold";
    case VaultType::Silver:
        return "Silver";
    case VaultType::Bronze:
        return "Bronze";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

template <class Builder>
void ReflectVaultType(Builder& t) {
    // These strings have to match ToString, or a name written by one would not be recognised by
    // the other.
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
