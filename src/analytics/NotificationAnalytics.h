#pragma once
// Reports the notification that opened the app: at construction and at
// every focus gain it asks the notifications platform for the last
// notification the app was opened from and sends "NotificationResponded"
// with "PhoneTime" (local hour ":" minute, no leading zeros: "9:5") and
// "MessageId" (the notification's title). Each notification is reported
// once: while the platform keeps answering the same one, later focus gains
// send nothing.
//
// Fails: never into a caller. A notification without a title reports
// "MessageId" "NA" and logs one warning; a platform that throws is logged
// at error level and nothing is sent.

#include "analytics/AnalyticsLogger.h"
#include "analytics/INotificationAnalytics.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class DateTime;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
class IGameNotificationsPlatform;
}

namespace Vellgate::Analytics {

class NotificationAnalytics final : public AnalyticsLogger, public INotificationAnalytics {
public:
    static constexpr const char* EventIDNotificationResponded = "NotificationResponded";
    static constexpr const char* ValueNotAvailable = "NA";

    // focused: the application's focus-gained event; localNow: the
    // device's local time.
    NotificationAnalytics(std::shared_ptr<Online::IGameNotificationsPlatform> platform,
                          std::function<Engine::DateTime()> localNow, Engine::EventView<> focused);

    void LogNotificationResponded();

    static void Reflect(Engine::TypeBuilder<NotificationAnalytics>& t);

private:
    std::shared_ptr<Online::IGameNotificationsPlatform> _platform;
    std::function<Engine::DateTime()> _localNow;
    bool _reportedAny = false;
    std::optional<std::int32_t> _lastReportedId;
    std::optional<std::string> _lastReportedTitle;
    Engine::Subscription _focused;
};

} // namespace Vellgate::Analytics
