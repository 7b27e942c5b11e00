#pragma once
// The text keys of a season: its name, shown by the views, and the four
// keys of its new-season and season-expiring reminders.

#include "localization/StringIDKey.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

struct SeasonPassStrings {
    Localization::StringIDKey seasonName;
    Localization::StringIDKey newSeasonNotificationHeaderKey;
    Localization::StringIDKey newSeasonNotificationTextKey;
    Localization::StringIDKey seasonExpiringNotificationHeaderKey;
    Localization::StringIDKey seasonExpiringNotificationTextKey;

    static void Reflect(Engine::TypeBuilder<SeasonPassStrings>& t);
};

} // namespace Vellgate::LiveOps::Progression
