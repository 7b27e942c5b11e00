#pragma once
// Stored state of one hideout room.

namespace Vellgate::Hideout {

struct SerializedHideoutRoomData {
    int currentLevel = 0;
    bool hasSeenRoomUpgradeTutorial = false;
    bool isNewlyUnlocked = false;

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
