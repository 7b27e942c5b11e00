#pragma once
// Generation as the mission service sees it: a new mission from the
// entries a room pool allows (none when no entry is allowed), the tutorial
// mission, and a saved mission rebuilt from its record (none when its
// generator version, entry, slot types or rewards no longer exist). Every
// mission comes wrapped in its assignment, over the game's mission save
// and clock; it has no record until the service places it into a slot.
// New missions never take the id of a saved mission, nor of one the
// predicate the service hands over (SetRegisteredIds) reports in play.

#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Hideout {
struct SerializedMissionData;
}

namespace Vellgate::Hideout::Missions {

class MissionAssignment;

class IMissionGenerator {
public:
    virtual ~IMissionGenerator() = default;
    virtual std::shared_ptr<MissionAssignment> GenerateMission(int maxPool) = 0;
    virtual std::shared_ptr<MissionAssignment> GenerateTutorialMission() = 0;
    virtual std::shared_ptr<MissionAssignment>
    RegenerateMission(const SerializedMissionData& serializedMissionData) = 0;
    virtual void SetRegisteredIds(std::function<bool(const std::string&)> registered) = 0;
};

} // namespace Vellgate::Hideout::Missions
