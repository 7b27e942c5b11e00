#pragma once
// The platform's local-notification service stand-in: channels, scheduled
// and displayed notifications, the notification the app was opened from
// and a received event.
//
// Every call is recorded: "LocalNotifications.RegisterChannel" (id, name,
// description, importance, badge, lights, vibration, bypass, visibility),
// "LocalNotifications.SendNotification" (channel, title, text, fire time
// in round-trip form, number, group, group summary, small icon, large
// icon, and the explicit id when one is given), "CancelScheduledNotification"
// and "CancelDisplayedNotification" (id), "CancelAllScheduledNotifications",
// "CancelAllDisplayedNotifications", "GetLastNotificationIntent".
//
// A send without an id answers from the script entry
// "LocalNotifications.SendNotification" (an id in digits); nothing queued
// (or no number) gives the next of 1, 2, 3, ... A send under an id already
// scheduled replaces that notification. The intent the app was opened from
// is what SetLastNotificationIntent put there (none by default); a script
// entry "LocalNotifications.GetLastNotificationIntent" naming the id of a
// scheduled notification makes that one it (the player tapped it). Receive
// raises notificationReceived as the platform does while the app runs.
// Main thread only.

#include "engine/base/Event.h"
#include "engine/platform/LocalNotification.h"
#include "engine/platform/LocalNotificationChannel.h"

#include <optional>
#include <vector>

namespace Engine {

class PlatformJournal;
class PlatformScript;

class LocalNotifications {
public:
    LocalNotifications(PlatformJournal& journal, PlatformScript& script);

    void RegisterChannel(const LocalNotificationChannel& channel);
    int SendNotification(const LocalNotification& notification, const std::string& channel);
    void SendNotification(const LocalNotification& notification, const std::string& channel, int id);
    void CancelScheduledNotification(int id);
    void CancelDisplayedNotification(int id);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();
    std::optional<LocalNotificationIntent> GetLastNotificationIntent();
    EventView<const LocalNotificationIntent&> notificationReceived() { return _received.view(); }

    // What the platform holds, for tests and the headless game.
    const std::vector<LocalNotificationChannel>& channels() const { return _channels; }
    const std::vector<LocalNotificationIntent>& scheduled() const { return _scheduled; }
    void SetLastNotificationIntent(std::optional<LocalNotificationIntent> intent) { _lastIntent = std::move(intent); }
    void Receive(const LocalNotificationIntent& intent) { _received.Publish(intent); }

private:
    void Schedule(const LocalNotification& notification, const std::string& channel, int id);

    PlatformJournal* _journal;
    PlatformScript* _script;
    std::vector<LocalNotificationChannel> _channels;
    std::vector<LocalNotificationIntent> _scheduled;
    std::optional<LocalNotificationIntent> _lastIntent;
    int _nextId = 1;
    Event<const LocalNotificationIntent&> _received;
};

} // namespace Engine
