#pragma once
// What the hideout rooms and the room service need of the save: one stored
// state per room id, and the hideout-wide flag of a hideout unlocked but not
// yet seen.

#include "hideout/SerializedHideoutRoomData.h"

#include <string_view>

namespace Vellgate::Hideout {

class IHideoutRoomSaveData {
public:
    virtual ~IHideoutRoomSaveData() = default;
    // The stored state of the room, changed in place; null when none.
    virtual SerializedHideoutRoomData* GetRoomData(std::string_view id) = 0;
    // Replaces the stored state under the id.
    virtual void SetRoomData(std::string_view id, const SerializedHideoutRoomData& record) = 0;
    virtual void RemoveRoomData(std::string_view id) = 0;
    // The hideout was unlocked and the hideout page has not gained focus since.
    virtual bool newlyUnlocked() const = 0;
    virtual void setNewlyUnlocked(bool value) = 0;
};

} // namespace Vellgate::Hideout
