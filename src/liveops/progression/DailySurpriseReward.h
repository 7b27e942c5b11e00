#pragma once
// One reward of the daily surprise as reminders read it: the text keys of
// its reminder's title and body. Least form: the dailies issue adds the
// loot and the unlock.

#include <string>

namespace Vellgate::LiveOps::Progression {

struct DailySurpriseReward {
    std::string notificationHeaderKey;
    std::string notificationTextKey;
};

} // namespace Vellgate::LiveOps::Progression
