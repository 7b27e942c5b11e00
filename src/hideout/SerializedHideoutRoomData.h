#pragma once
// Stored state of one hideout room: its level (0 for a room never
// upgraded), whether the upgrade tutorial was shown while an upgrade was
// affordable, and whether the room was unlocked and not seen since. Text
// form "currentLevel:{0}".

#include <string>

namespace Vellgate::Hideout {

struct SerializedHideoutRoomData {
    int currentLevel = 0;
    bool hasSeenRoomUpgradeTutorial = false;
    bool isNewlyUnlocked = false;

    std::string ToString() const { return "currentLevel:" + std::to_string(currentLevel); }

    friend bool operator==(const SerializedHideoutRoomData&, const SerializedHideoutRoomData&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SerializedHideoutRoomData")
            .Field("currentLevel", &SerializedHideoutRoomData::currentLevel)
            .Field("hasSeenRoomUpgradeTutorial", &SerializedHideoutRoomData::hasSeenRoomUpgradeTutorial)
            .Field("isNewlyUnlocked", &SerializedHideoutRoomData::isNewlyUnlocked);
    }
};

} // namespace Vellgate::Hideout
