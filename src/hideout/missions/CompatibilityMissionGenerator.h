#pragma once
// The game's mission generator (data asset, the loading payload's
// hideoutMissionGeneratorData): new missions come from one of the active
// generators that has an entry for the room's pool, picked uniformly; the
// tutorial mission from the tutorial generator; a saved mission is rebuilt
// by the first generator of _allGenerators, in order, of its record's
// version that knows its entry, so generators of older versions stay listed
// there for the missions they made.
//
// As the colour availability of Random slots: a colour is unlocked when the
// first crew character of that colour, in the character service's order,
// is unlocked; a colour no character has is not (robots are not asked).
//
// Init (once, by the composition root) hands every listed generator the
// mission save, the clock and this availability; a generator asked for a
// mission before fails (see MissionGenerator).

#include "hideout/missions/IMissionGenerator.h"
#include "hideout/missions/ISlotColorAvailability.h"
#include "hideout/missions/MissionGeneratorEntry.h"

#include <memory>
#include <vector>

namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::Crew {
class ICharacterDataService;
}

namespace Vellgate::Hideout {
class IHideoutMissionSaveData;
}

namespace Vellgate::Hideout::Missions {

class MissionGenerator;

class CompatibilityMissionGenerator final : public IMissionGenerator, public ISlotColorAvailability {
public:
    std::vector<MissionGenerator*> _activeGenerators;
    MissionGenerator* _tutorialGenerator = nullptr;
    std::vector<MissionGenerator*> _allGenerators;

    void Init(std::shared_ptr<IHideoutMissionSaveData> saveGame,
              std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
              std::shared_ptr<Crew::ICharacterDataService> characterDataService);

    // None when no active generator has an entry for the pool; none
    // without a tutorial generator.
    std::shared_ptr<MissionAssignment> GenerateMission(int maxPool) override;
    std::shared_ptr<MissionAssignment> GenerateTutorialMission() override;
    std::shared_ptr<MissionAssignment> RegenerateMission(const SerializedMissionData& serializedMissionData) override;
    // Handed on to every listed generator.
    void SetRegisteredIds(std::function<bool(const std::string&)> registered) override;

    bool IsUnlocked(const ColorAffinity& colorAffinity) const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CompatibilityMissionGenerator")
            .template Implements<IMissionGenerator>()
            .template Implements<ISlotColorAvailability>()
            .Field("_activeGenerators", &CompatibilityMissionGenerator::_activeGenerators)
            .Field("_tutorialGenerator", &CompatibilityMissionGenerator::_tutorialGenerator)
            .Field("_allGenerators", &CompatibilityMissionGenerator::_allGenerators);
    }

private:
    // Every listed generator once, in the order active, tutorial, all.
    std::vector<MissionGenerator*> Listed() const;

    std::shared_ptr<Crew::ICharacterDataService> _characterDataService;
    // The generators the roll running picks among, reused.
    std::vector<MissionGenerator*> _availableGeneratorsBuffer;
};

} // namespace Vellgate::Hideout::Missions
