#pragma once
// One table of generator entries with its resources and version (data
// asset). A new mission is a weighted pick among the entries whose pool is
// at most the room's pool (r drawn in [0, sum of weights), each entry's
// weight taken off in list order, the first that brings r to 0 or below
// wins; none without candidates), stamped with the generator's version and
// wrapped in its assignment with the resources' cooldown. The tutorial
// mission is a pick among the entries of pool 1. A saved mission is
// rebuilt by the first entry of its guid.
//
// Init hands over what every assignment it makes needs (the mission save
// and the clock) and the colour availability of Random slots.
//
// Fails: making or rebuilding a mission before Init is an
// InvalidOperationError ("MissionGenerator is not initialised."). Refused at load (InvalidDataError naming the field)
// without resources, or with an entry without a guid, a guid twice, a negative weight, duration or pool, or no reward
// generator.

#include "hideout/missions/IMissionGenerator.h"
#include "hideout/missions/MissionGeneratorEntry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::Hideout {
class IHideoutMissionSaveData;
}

namespace Vellgate::Hideout::Missions {

class ISlotColorAvailability;
class MissionGeneratorResources;

class MissionGenerator final : public IMissionGenerator {
public:
    int _version = 1;
    MissionGeneratorResources* _resources = nullptr;
    std::vector<MissionGeneratorEntry> _missionGenerators;

    int version() const { return _version; }
    const std::vector<MissionGeneratorEntry>& entries() const { return _missionGenerators; }

    void Init(std::shared_ptr<IHideoutMissionSaveData> saveData,
              std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
              const ISlotColorAvailability* slotColorAvailability);

    std::shared_ptr<MissionAssignment> GenerateMission(int maxPool) override;
    std::shared_ptr<MissionAssignment> GenerateTutorialMission() override { return GenerateMission(1); }
    std::shared_ptr<MissionAssignment> RegenerateMission(const SerializedMissionData& serializedMissionData) override;
    void SetRegisteredIds(std::function<bool(const std::string&)> registered) override {
        _registered = std::move(registered);
    }
    bool HasRelevantGeneratorEntries(int maxPool) const;
    // Replaces the entry list (the designers' import).
    void ImportValues(std::vector<MissionGeneratorEntry> entries) { _missionGenerators = std::move(entries); }

    static void CheckLoaded(const MissionGenerator& generator);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionGenerator")
            .template Implements<IMissionGenerator>()
            .Field("_version", &MissionGenerator::_version)
            .Field("_resources", &MissionGenerator::_resources)
            .Field("_missionGenerators", &MissionGenerator::_missionGenerators)
            .LoadCheck(&MissionGenerator::CheckLoaded);
    }

private:
    std::shared_ptr<MissionAssignment> Wrap(Mission mission) const;
    bool InUse(const std::string& id) const;

    std::shared_ptr<IHideoutMissionSaveData> _saveData;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    const ISlotColorAvailability* _slotColorAvailability = nullptr;
    MissionGeneratorEntry::IdInUse _registered;
    // The candidates of the pick running, reused.
    std::vector<const MissionGeneratorEntry*> _candidates;
};

} // namespace Vellgate::Hideout::Missions
