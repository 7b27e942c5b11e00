#pragma once
// What the hideout rooms need of the save: one stored state per room id.

#include <string_view>

#include "hideout/SerializedHideoutRoomData.h"

namespace Vellgate::Hideout {

class IHideoutRoomSaveData {
public:
    virtual ~IHideoutRoomSaveData() = default;
    // The stored state of the room, changed in place; null when none.
    virtual SerializedHideoutRoomData* GetRoomData(std::string_view id) = 0;
    virtual void SetRoomData(std::string_view id, const SerializedHideoutRoomData& record) = 0;
    virtual void RemoveRoomData(std::string_view id) = 0;
};

} // namespace Vellgate::Hideout
