#include "engine/platform/LocalNotifications.h"

#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

std::vector<std::string> Describe(const LocalNotification& n, const std::string& channel) {
    return {channel,
            n.title,
            n.text,
            n.fireTime.ToString("o"),
            std::to_string(n.number),
            n.group,
            Flag(n.groupSummary),
            n.smallIcon,
            n.largeIcon};
}

} // namespace

LocalNotifications::LocalNotifications(PlatformJournal& journal, PlatformScript& script)
    : _journal(&journal), _script(&script) {}

void LocalNotifications::RegisterChannel(const LocalNotificationChannel& c) {
    _journal->Record("LocalNotifications.RegisterChannel",
                     {c.id, c.name, c.description, std::to_string(c.importance), Flag(c.canShowBadge),
                      Flag(c.enableLights), Flag(c.enableVibration), Flag(c.canBypassDnd),
                      std::to_string(c.lockScreenVisibility)});
    auto same = std::find_if(_channels.begin(), _channels.end(), [&](const auto& known) { return known.id == c.id; });
    if (same != _channels.end()) *same = c;
    else _channels.push_back(c);
}

int LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channel) {
    _journal->Record("LocalNotifications.SendNotification", Describe(notification, channel));
    int id = _nextId;
    if (auto answer = _script->Take("LocalNotifications.SendNotification")) {
        int scripted = 0;
        const char* end = answer->text.data() + answer->text.size();
        if (std::from_chars(answer->text.data(), end, scripted).ptr == end && !answer->text.empty()) id = scripted;
    }
    _nextId = std::max(_nextId, id + 1);
    Schedule(notification, channel, id);
    return id;
}

void LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channel, int id) {
    std::vector<std::string> arguments = Describe(notification, channel);
    arguments.push_back(std::to_string(id));
    _journal->Record("LocalNotifications.SendNotification", std::move(arguments));
    _nextId = std::max(_nextId, id + 1);
    Schedule(notification, channel, id);
}

void LocalNotifications::Schedule(const LocalNotification& notification, const std::string& channel, int id) {
    std::erase_if(_scheduled, [id](const auto& s) { return s.id == id; });
    _scheduled.push_back(LocalNotificationIntent{id, channel, notification});
}

void LocalNotifications::CancelScheduledNotification(int id) {
    _journal->Record("LocalNotifications.CancelScheduledNotification", {std::to_string(id)});
    std::erase_if(_scheduled, [id](const auto& s) { return s.id == id; });
}

void LocalNotifications::CancelDisplayedNotification(int id) {
    _journal->Record("LocalNotifications.CancelDisplayedNotification", {std::to_string(id)});
}

void LocalNotifications::CancelAllScheduledNotifications() {
    _journal->Record("LocalNotifications.CancelAllScheduledNotifications");
    _scheduled.clear();
}

void LocalNotifications::CancelAllDisplayedNotifications() {
    _journal->Record("LocalNotifications.CancelAllDisplayedNotifications");
}

std::optional<LocalNotificationIntent> LocalNotifications::GetLastNotificationIntent() {
    _journal->Record("LocalNotifications.GetLastNotificationIntent");
    if (auto answer = _script->Take("LocalNotifications.GetLastNotificationIntent")) {
        int id = 0;
        const char* end = answer->text.data() + answer->text.size();
        const bool number = !answer->text.empty() && std::from_chars(answer->text.data(), end, id).ptr == end;
        for (const LocalNotificationIntent& s : _scheduled)
            if (number && s.id == id) _lastIntent = s;
    }
    return _lastIntent;
}

} // namespace Engine
