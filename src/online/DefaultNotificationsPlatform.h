#pragma once
// The notification platform of builds without local notifications (this
// desktop build among them): scheduling only checks its argument, the
// withdrawals do nothing, no notification ever opened the app and the
// received event is never raised.

#include "online/IGameNotificationsPlatform.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class DefaultNotificationsPlatform : public IGameNotificationsPlatform {
public:
    Engine::EventView<const GameNotification&> notificationReceived() override { return _received.view(); }
    void ScheduleNotification(GameNotification* gameNotification) override { CheckNotification(gameNotification); }
    void CancelNotification(std::int32_t) override {}
    void DismissNotification(std::int32_t) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    std::optional<GameNotification> GetLastNotification() override { return std::nullopt; }

    static void Reflect(Engine::TypeBuilder<DefaultNotificationsPlatform>& t);

private:
    Engine::Event<const GameNotification&> _received;
};

} // namespace Vellgate::Online
