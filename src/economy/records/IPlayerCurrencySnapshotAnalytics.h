#pragma once
// A snapshot of the player's currency balances, logged at the moments the
// trigger names (the app start, a level bought for a crew member or a
// robot, a room or powerup upgrade). Declared here, below the crew and the
// hideout that log it; analytics records it
// (Analytics::PlayerCurrencySnapshotAnalytics).

#include <cstdint>
#include <string>

namespace Vellgate::Economy {

enum class PlayerCurrencySnapshotTrigger : std::int32_t {
    AppStarted = 0,
    RobotCrafted = 1,
    HideoutRoomUpgraded = 2,
    PowerupUpgraded = 3,
    CharacterLeveledUp = 4,
    CharacterEvolved = 5,
    RobotLeveledUp = 6,
    RobotEvolved = 7,
};

// The trigger's name, as the snapshot's "Trigger" parameter carries it;
// the number for a value outside the list.
inline std::string ToString(PlayerCurrencySnapshotTrigger trigger) {
    switch (trigger) {
    case PlayerCurrencySnapshotTrigger::AppStarted:
        return "AppStarted";
    case PlayerCurrencySnapshotTrigger::RobotCrafted:
        return "RobotCrafted";
    case PlayerCurrencySnapshotTrigger::HideoutRoomUpgraded:
        return "HideoutRoomUpgraded";
    case PlayerCurrencySnapshotTrigger::PowerupUpgraded:
        return "PowerupUpgraded";
    case PlayerCurrencySnapshotTrigger::CharacterLeveledUp:
        return "CharacterLeveledUp";
    case PlayerCurrencySnapshotTrigger::CharacterEvolved:
        return "CharacterEvolved";
    case PlayerCurrencySnapshotTrigger::RobotLeveledUp:
        return "RobotLeveledUp";
    case PlayerCurrencySnapshotTrigger::RobotEvolved:
        return "RobotEvolved";
    }
    return std::to_string(static_cast<std::int32_t>(trigger));
}

class IPlayerCurrencySnapshotAnalytics {
public:
    virtual ~IPlayerCurrencySnapshotAnalytics() = default;
    virtual void LogSnapshot(PlayerCurrencySnapshotTrigger trigger) = 0;
};

} // namespace Vellgate::Economy
