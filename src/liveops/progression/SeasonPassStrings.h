#pragma once
// The text keys of a season's notifications.

#include <string>

namespace Vellgate::LiveOps::Progression {

struct SeasonPassStrings {
    std::string newSeasonNotificationHeaderKey;
    std::string newSeasonNotificationTextKey;
    std::string seasonExpiringNotificationHeaderKey;
    std::string seasonExpiringNotificationTextKey;
};

} // namespace Vellgate::LiveOps::Progression
