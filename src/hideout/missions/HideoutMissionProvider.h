#pragma once
// The mission slots: one entry per usable slot of the mission room (its
// availableMissionSlots, followed so that the array always has that
// length: a change keeps the entries that still fit and adds empty ones).
// An entry may be empty.
//
// Construction rebuilds the saved missions into their slots through the
// generator, and drops from the save every record whose slot index is not
// a slot (so a locked room, with none, drops them all), that the generator
// cannot rebuild, or whose slot an earlier record already holds; the last
// is logged ("Index collison between savedData [{0};{1}] and {2}": the
// record's guid and seed, the id of the mission in the slot) rather than
// stopping the start-up.
//
// Fails: a null room, save or generator is an ArgumentNullError naming it.

#include "engine/base/Subscription.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {
class IHideoutMissionSaveData;
class MissionRoom;
} // namespace Vellgate::Hideout

namespace Vellgate::Hideout::Missions {

class IMissionGenerator;
class MissionAssignment;

class HideoutMissionProvider {
public:
    HideoutMissionProvider(std::shared_ptr<MissionRoom> missionRoom, std::shared_ptr<IHideoutMissionSaveData> saveData,
                           std::shared_ptr<IMissionGenerator> generator);
    HideoutMissionProvider(const HideoutMissionProvider&) = delete;
    HideoutMissionProvider& operator=(const HideoutMissionProvider&) = delete;

    // By slot, empty entries included.
    std::span<const std::shared_ptr<MissionAssignment>> currentMissions() const { return _currentMissions; }
    // Puts a mission (or none) into a slot of the array; an index outside it is ignored.
    void SetMission(int index, std::shared_ptr<MissionAssignment> mission);
    // The present and started missions, in slot order.
    std::vector<MissionAssignment*> GetActiveMissions() const;

    static void Reflect(Engine::TypeBuilder<HideoutMissionProvider>& t);

private:
    void Resize(int slots);

    std::shared_ptr<MissionRoom> _missionRoom;
    std::shared_ptr<IHideoutMissionSaveData> _saveData;
    std::shared_ptr<IMissionGenerator> _generator;
    std::vector<std::shared_ptr<MissionAssignment>> _currentMissions;
    Engine::Subscription _slotsChanged;
};

} // namespace Vellgate::Hideout::Missions
