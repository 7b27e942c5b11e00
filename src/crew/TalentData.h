#pragma once
// The talent feature's data asset (the loading payload's talentData): the
// tiers in display order from the first, the perks that skins carry, and
// the talents feature's unlock.
//
// The talent service relies on: ids unique among the talents and among the
// perks, tiers in ascending pointsToUnlock, one or two talents a tier, and
// lanes and powerups that the talents and perks support. It fails at
// start-up otherwise; Check, the content check's rule, refuses such data
// naming the file and field, so shipped data never reaches those errors.

#include "crew/TalentTier.h"
#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}
namespace Vellgate::Economy {
class IUnlock;
}

namespace Vellgate::Crew {

class Perk;

class TalentData {
public:
    static constexpr const char* AssetPath = "Crew/Talents/TalentData";

    std::vector<TalentTier> talentTiers;
    std::vector<Perk*> perks;
    Economy::IUnlock* talentsUnlock = nullptr;

    // The problems of every TalentData the database holds.
    static std::vector<Engine::ContentProblem> Check(Engine::AssetDatabase& database);
    // This asset's problems, each prefixed with file.
    std::vector<std::string> Problems() const;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TalentData")
            .Field("talentTiers", &TalentData::talentTiers)
            .Field("perks", &TalentData::perks)
            .Field("talentsUnlock", &TalentData::talentsUnlock);
    }
};

} // namespace Vellgate::Crew
