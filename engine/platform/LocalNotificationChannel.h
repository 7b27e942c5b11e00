#pragma once
// One channel of the platform's local notifications, as the system's
// notification settings show it: importance and lock-screen visibility are
// the platform's own numbers.

#include <string>

namespace Engine {

struct LocalNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
    int lockScreenVisibility = 0;
};

} // namespace Engine
