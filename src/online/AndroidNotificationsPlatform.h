#pragma once
// The notification platform over the device's local-notification service:
// registers the game's three channels when made ("game_channel0",
// "news_channel2", "reminder_channel1", in that order), schedules on the
// notification's group (the default channel without one), stores the id
// the service assigns back into the notification and sends a notification
// that has an id under that id. Raises notificationReceived with the
// service's received notifications until Dispose.
//
// Fails: ScheduleNotification as IGameNotificationsPlatform says.

#include "engine/base/Subscription.h"
#include "online/GameNotificationChannel.h"
#include "online/IGameNotificationsPlatform.h"

#include <memory>
#include <vector>

namespace Engine {
class LocalNotifications;
struct LocalNotificationIntent;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {

class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    explicit AndroidNotificationsPlatform(std::shared_ptr<Engine::LocalNotifications> service);
    ~AndroidNotificationsPlatform() override;

    // The game's channels in registration order.
    static std::vector<GameNotificationChannel> Channels();

    Engine::EventView<const GameNotification&> notificationReceived() override { return _received.view(); }
    void ScheduleNotification(GameNotification* gameNotification) override;
    void CancelNotification(std::int32_t id) override;
    void DismissNotification(std::int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    std::optional<GameNotification> GetLastNotification() override;
    void Dispose();

    static GameNotification Convert(const Engine::LocalNotificationIntent& intent);
    static void Reflect(Engine::TypeBuilder<AndroidNotificationsPlatform>& t);

private:
    void OnLocalNotificationReceived(const Engine::LocalNotificationIntent& intent);

    std::shared_ptr<Engine::LocalNotifications> _service;
    Engine::Subscription _receivedSubscription;
    Engine::Event<const GameNotification&> _received;
};

} // namespace Vellgate::Online
