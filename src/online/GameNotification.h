#pragma once
// A platform-neutral local notification: what the reminders build and a
// notification platform schedules or hands back. Title, body and delivery
// time are required for scheduling; id stays absent until the platform
// assigns one (or the caller forces one). threadId carries the reminder's
// kind name, which the redirect reads back.

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vellgate::Online {

struct GameNotification {
    std::optional<std::int32_t> id;
    std::optional<std::string> title;
    std::optional<std::string> body;
    std::optional<std::string> subtitle;
    std::optional<std::string> group;
    std::optional<std::int32_t> badgeNumber;
    std::optional<Engine::DateTime> deliveryTime;
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    std::optional<std::string> threadId;
    bool threadSummary = false;
};

} // namespace Vellgate::Online
