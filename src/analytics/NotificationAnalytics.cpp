/*
 * Asks the platform for the last notification once at construction and again at each focus gain,
 * and sends an event when the answer differs from the one reported before. The id and title of
 * that last report are the state that keeps one tap from counting twice.
 */
#include "analytics/NotificationAnalytics.h"

#include "core/logging/Log.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/GameNotification.h"
#include "online/IGameNotificationsPlatform.h"

#include <exception>

namespace Vellgate::Analytics {

NotificationAnalytics::NotificationAnalytics(std::shared_ptr<Online::IGameNotificationsPlatform> platform,
                                             std::function<Engine::DateTime()> localNow, Engine::EventView<> focused)
    : AnalyticsLogger("NotificationAnalytics"), _platform(std::move(platform)), _localNow(std::move(localNow)) {
    // The callback holds this object's address, so the object must stay in place while subscribed.
    _focused = focused.Subscribe([this] { LogNotificationResponded(); });
    // The subscription brings only later focus gains, so a notification that launched the app is
    // looked for here.
    LogNotificationResponded();
}

void NotificationAnalytics::LogNotificationResponded() {
    if (!_platform) return;
    std::optional<Online::GameNotification> notification;
    try {
        notification = _platform->GetLastNotification();
    } catch (const std::exception& error) {
        log().Error(std::string("The notification the app was opened from could not be read: ") + error.what());
        return;
    }
    if (!notification) return;
    // The platform answers the same notification until another one opens
    // the app; that one tap is one response.
    if (_reportedAny && notification->id == _lastReportedId && notification->title == _lastReportedTitle) return;
    // The flag tells "nothing reported yet" from a report whose id and title equal the empty
    // starting values.
    _reportedAny = true;
    _lastReportedId = notification->id;
    _lastReportedTitle = notification->title;

    std::string messageId = notification->title.value_or("");
    // A missing title and an empty one are treated alike.
    if (messageId.empty()) {
        log().Warning("The notification the app was opened from has no title");
        messageId = ValueNotAvailable;
    }
    std::string phoneTime = ValueNotAvailable;
    if (_localNow) {
        const Engine::DateTime now = _localNow();
        phoneTime = std::to_string(now.hour()) + ":" + std::to_string(now.minute());
    }
    LogEvent(EventIDNotificationResponded, AnalyticsParameters{{"PhoneTime", phoneTime}, {"MessageId", messageId}});
}

void NotificationAnalytics::Reflect(Engine::TypeBuilder<NotificationAnalytics>& t) {
    t.Name("NotificationAnalytics").Implements<INotificationAnalytics>();
}

} // namespace Vellgate::Analytics
