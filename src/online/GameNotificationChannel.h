#pragma once
// One notification channel as the player sees it in the system's
// notification settings. The short constructor gives a badge, vibration,
// no lights, normal priority, the Popup style and public visibility.

#include "online/NotificationStyle.h"
#include "online/PrivacyMode.h"

#include <string>

namespace Vellgate::Online {

struct GameNotificationChannel {
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    GameNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                            bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)), ShowsBadge(showsBadge),
          ShowLights(showLights), Vibrates(vibrates), HighPriority(highPriority), Style(style), Privacy(privacy) {}

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
};

} // namespace Vellgate::Online
