#pragma once
// Where the game's local notifications go: one platform for the
// application's life, chosen by the build.
//
// notificationReceived is raised when the platform reports a notification
// while the game runs. ScheduleNotification fails, scheduling nothing, with
// ArgumentNullError("gameNotification") for no notification and
// ArgumentError "Invalid title" / "Invalid body" / "Invalid deliveryTime"
// (parameter "gameNotification") for an absent member; an empty text
// passes. GetLastNotification: the notification the app was last opened
// through, or none.

#include "engine/base/Event.h"
#include "online/GameNotification.h"

#include <cstdint>
#include <optional>

namespace Vellgate::Online {

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;
    virtual Engine::EventView<const GameNotification&> notificationReceived() = 0;
    virtual void ScheduleNotification(GameNotification* gameNotification) = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    virtual void DismissNotification(std::int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual std::optional<GameNotification> GetLastNotification() = 0;

    // The argument check every platform makes before scheduling.
    static void CheckNotification(const GameNotification* gameNotification);
};

} // namespace Vellgate::Online
