/*
 * Turns the designer's grid of cells into two maps of names, one from each powerup to those it
 * influences and one the other way round, so that queries need no scan of the grid.
 * PowerupReferences gives the names and the order of rows and cells alike. Initialize has to run
 * before any query.
 */
#include "interactables/PowerupInfluenceMatrix.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupReferences.h"

namespace Vellgate::Interactables {

void PowerupInfluenceMatrix::Reflect(Engine::TypeBuilder<PowerupInfluenceMatrix>& t) {
    t.Name("PowerupInfluenceMatrix").Field("_powerupInfluences", &PowerupInfluenceMatrix::_powerupInfluences);
}

void PowerupInfluenceMatrix::Initialize(std::string_view assetName, std::string_view matrixName) {
    const auto& rows = PowerupReferences::data();
    const std::size_t n = rows.size();
    auto refuse = [&](const std::string& what) {
        throw Engine::InvalidDataError(std::string(assetName) + ": " + std::string(matrixName) + " " + what +
                                       "; it needs " + std::to_string(n) + " rows of " + std::to_string(n) + " cells");
    };
    // Only too few rows or cells are refused; extra ones are ignored. All checks come before the
    // maps are cleared, so a refused matrix keeps the maps it had.
    if (_powerupInfluences.size() < n) refuse("has " + std::to_string(_powerupInfluences.size()) + " rows");
    for (std::size_t i = 0; i < n; ++i)
        if (_powerupInfluences[i]._powerupInfluences.size() < n)
            refuse("row " + std::to_string(i) + " has " +
                   std::to_string(_powerupInfluences[i]._powerupInfluences.size()) + " cells");
    _influencesByPowerup.clear();
    _influencedByPowerup.clear();
    for (std::size_t i = 0; i < n; ++i) {
        // Indexing creates the set even if no cell is set, which lets Find tell a powerup without
        // influence from an unknown name.
        auto& influences = _influencesByPowerup[rows[i].powerupName];
        auto& influencedBy = _influencedByPowerup[rows[i].powerupName];
        for (std::size_t j = 0; j < n; ++j) {
            // If only cell 3 of row 0 is set, i=0, j=3 adds name 3 to what powerup 0 influences,
            // and the line below, at i=3, j=0, adds name 0 to the influencers of powerup 3.
            if (_powerupInfluences[i]._powerupInfluences[j]) influences.insert(rows[j].powerupName);
            if (_powerupInfluences[j]._powerupInfluences[i]) influencedBy.insert(rows[j].powerupName);
        }
    }
}

const std::set<std::string>& PowerupInfluenceMatrix::Find(const std::map<std::string, std::set<std::string>>& map,
                                                          const std::string& name) {
    // The lookup is case-sensitive, so callers pass the lowercased name. The returned reference
    // lasts until the next Initialize clears the maps.
    auto it = map.find(name);
    if (it == map.end()) throw Engine::ArgumentError("'" + name + "' is not a powerup name of the matrix", "name");
    return it->second;
}

bool PowerupInfluenceMatrix::IsInfluencedBy(const std::string& influencedPowerup,
                                            const std::string& influencerPowerup) const {
    // An unknown influencer throws, while an unknown influenced name just gives false.
    return Find(_influencesByPowerup, influencerPowerup).contains(influencedPowerup);
}

const std::set<std::string>& PowerupInfluenceMatrix::GetInfluencedPowerups(const Powerup& influencedBy) const {
    return GetInfluencedPowerups(influencedBy.lowerCaseName());
}
const std::set<std::string>& PowerupInfluenceMatrix::GetInfluencedPowerups(const std::string& influencedBy) const {
    return Find(_influencesByPowerup, influencedBy);
}
// The argument is the powerup acted upon, whatever its parameter name suggests; the result holds
// those that influence it.
const std::set<std::string>& PowerupInfluenceMatrix::GetInfluencingPowerups(const Powerup& influencing) const {
    return GetInfluencingPowerups(influencing.lowerCaseName());
}
const std::set<std::string>& PowerupInfluenceMatrix::GetInfluencingPowerups(const std::string& influencing) const {
    return Find(_influencedByPowerup, influencing);
}

} // namespace Vellgate::Interactables
