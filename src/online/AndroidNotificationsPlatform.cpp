/*
 * Translates between the game's GameNotification and the engine's local-notification structs, in
 * both directions. Outgoing notifications are copied field by field in ScheduleNotification and
 * handed to the service with a channel. Incoming ones, whether pushed through the subscription or
 * fetched by GetLastNotification, pass through Convert. The cancel and dismiss calls forward
 * straight to the service, so no list of pending notifications is kept here.
 */
#include "online/AndroidNotificationsPlatform.h"

#include "engine/base/Errors.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/NotificationChannelId.h"

namespace Vellgate::Online {

AndroidNotificationsPlatform::AndroidNotificationsPlatform(std::shared_ptr<Engine::LocalNotifications> service)
    : _service(std::move(service)) {
    // Tests the member, because the parameter has already been moved from and is empty here.
    if (!_service) throw Engine::ArgumentNullError("service");
    // The handler holds a raw this, so it may run only while this object lives; the subscription
    // is kept as a member to tie the two together.
    _receivedSubscription = _service->notificationReceived().Subscribe(
        [this](const Engine::LocalNotificationIntent& intent) { OnLocalNotificationReceived(intent); });
    for (const GameNotificationChannel& c : Channels()) {
        Engine::LocalNotificationChannel channel;
        channel.id = c.Id;
        channel.name = c.Name;
        channel.description = c.Description;
        // Style, and Privacy below, reach the service as bare numbers, so renumbering either enum
        // changes what the service is told.
        channel.importance = static_cast<int>(c.Style);
        channel.canShowBadge = c.ShowsBadge;
        channel.enableLights = c.ShowLights;
        channel.enableVibration = c.Vibrates;
        channel.canBypassDnd = c.HighPriority;
        channel.lockScreenVisibility = static_cast<int>(c.Privacy);
        _service->RegisterChannel(channel);
    }
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() = default;

std::vector<GameNotificationChannel> AndroidNotificationsPlatform::Channels() {
    return {
        GameNotificationChannel(NotificationChannelId::DefaultChannelId, "Default Game Channel",
                                "Generic notifications"),
        GameNotificationChannel(NotificationChannelId::NewsChannelId, "News Channel", "News feed notifications"),
        GameNotificationChannel(NotificationChannelId::ReminderChannelId, "Reminder Channel", "Reminder notifications"),
    };
}

void AndroidNotificationsPlatform::ScheduleNotification(GameNotification* n) {
    // Must stay ahead of the copies below, which dereference n, title, body and deliveryTime
    // without a test of their own.
    CheckNotification(n);
    Engine::LocalNotification notification;
    notification.title = *n->title;
    notification.text = *n->body;
    notification.smallIcon = n->smallIcon.value_or("");
    notification.largeIcon = n->largeIcon.value_or("");
    notification.fireTime = *n->deliveryTime;
    // A missing badge number goes out as -1, so a count of 0 can still be told from none.
    notification.number = n->badgeNumber.value_or(-1);
    notification.group = n->threadId.value_or("");
    notification.groupSummary = n->threadSummary;
    const std::string channel = n->group.value_or(NotificationChannelId::DefaultChannelId);
    // With id 7 the service is told to use 7 and n is left as it is. Without an id, the one
    // returned is written into n, so scheduling the same object again reuses it.
    if (n->id) _service->SendNotification(notification, channel, *n->id);
    else n->id = _service->SendNotification(notification, channel);
}

void AndroidNotificationsPlatform::CancelNotification(std::int32_t id) { _service->CancelScheduledNotification(id); }

void AndroidNotificationsPlatform::DismissNotification(std::int32_t id) { _service->CancelDisplayedNotification(id); }

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() { _service->CancelAllScheduledNotifications(); }

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() { _service->CancelAllDisplayedNotifications(); }

std::optional<GameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    std::optional<Engine::LocalNotificationIntent> intent = _service->GetLastNotificationIntent();
    if (!intent) return std::nullopt;
    return Convert(*intent);
}

// Replacing the subscription with an empty one ends the forwarding. The service pointer is kept,
// so scheduling and cancelling still reach the service afterwards, and a second call changes
// nothing.
void AndroidNotificationsPlatform::Dispose() { _receivedSubscription = {}; }

// Mirrors the mapping in ScheduleNotification: the service's channel comes back as group, and the
// service's group as threadId.
GameNotification AndroidNotificationsPlatform::Convert(const Engine::LocalNotificationIntent& intent) {
    GameNotification n;
    n.id = intent.id;
    n.group = intent.channel;
    n.title = intent.notification.title;
    n.body = intent.notification.text;
    n.smallIcon = intent.notification.smallIcon;
    n.largeIcon = intent.notification.largeIcon;
    n.badgeNumber = intent.notification.number;
    n.deliveryTime = intent.notification.fireTime;
    n.threadId = intent.notification.group;
    return n;
}

void AndroidNotificationsPlatform::OnLocalNotificationReceived(const Engine::LocalNotificationIntent& intent) {
    // The subscriber check spares building a converted copy that nobody would receive.
    if (_received.hasSubscribers()) _received.Publish(Convert(intent));
}

void AndroidNotificationsPlatform::Reflect(Engine::TypeBuilder<AndroidNotificationsPlatform>& t) {
    t.Name("AndroidNotificationsPlatform").Implements<IGameNotificationsPlatform>();
}

} // namespace Vellgate::Online
