#pragma once
// Which powerup influences which: row i, cell j set means the powerup of
// reference row i influences that of row j (the diagonal reads like any
// cell). Initialize builds, under the lowercased powerup names, the set each
// powerup influences (its row) and the set influencing it (its column).
// The returned sets are the matrix's own.
//
// Fails: Initialize with fewer than 10 rows or a row of fewer than 10
// cells throws InvalidDataError naming the asset, the matrix and the row; a
// query with a name that is not one of the ten throws ArgumentError.

#include "interactables/PowerupInfluence.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class Powerup;

class PowerupInfluenceMatrix {
public:
    void Initialize(std::string_view assetName, std::string_view matrixName);
    bool IsInfluencedBy(const std::string& influencedPowerup, const std::string& influencerPowerup) const;
    const std::set<std::string>& GetInfluencedPowerups(const Powerup& influencedBy) const;
    const std::set<std::string>& GetInfluencedPowerups(const std::string& influencedBy) const;
    const std::set<std::string>& GetInfluencingPowerups(const Powerup& influencing) const;
    const std::set<std::string>& GetInfluencingPowerups(const std::string& influencing) const;

    std::vector<PowerupInfluence> _powerupInfluences;

    static void Reflect(Engine::TypeBuilder<PowerupInfluenceMatrix>& t);

private:
    static const std::set<std::string>& Find(const std::map<std::string, std::set<std::string>>& map,
                                             const std::string& name);

    std::map<std::string, std::set<std::string>> _influencesByPowerup;
    std::map<std::string, std::set<std::string>> _influencedByPowerup;
};

} // namespace Vellgate::Interactables
