#pragma once
// The ids of the game's notification channels.

namespace Vellgate::Online {

struct NotificationChannelId {
    static constexpr const char* DefaultChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";
};

} // namespace Vellgate::Online
