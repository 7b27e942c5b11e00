#pragma once
// One local notification as the platform schedules it, and the form in
// which the platform hands one back (its id and channel beside it).

#include "engine/base/DateTime.h"

#include <string>

namespace Engine {

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    // -1: no number.
    int number = -1;
    std::string group;
    bool groupSummary = false;
};

struct LocalNotificationIntent {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

} // namespace Engine
