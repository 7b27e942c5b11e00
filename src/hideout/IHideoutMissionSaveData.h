#pragma once
// What the mission generator and provider need of the save: bought mission
// slots and the saved record of each current mission, by its assignment id.
// Missions ask for their record whenever they are asked anything, so the
// lookup takes the id as it is kept and allocates nothing.

#include "engine/base/OrderedMap.h"
#include "hideout/SerializedMissionData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Hideout {

class IHideoutMissionSaveData {
public:
    virtual ~IHideoutMissionSaveData() = default;
    virtual int purchasedMissionSlots() const = 0;
    virtual void setPurchasedMissionSlots(int value) = 0;
    virtual const Engine::OrderedMap<std::string, SerializedMissionData>& GetMissionData() const = 0;
    // The stored mission of the slot, changed in place; null when none.
    virtual SerializedMissionData* GetMissionData(const std::string& missionId) = 0;
    // None removes the entry.
    virtual void SetMissionData(std::string_view missionId, std::optional<SerializedMissionData> data) = 0;
};

} // namespace Vellgate::Hideout
