/*
 * Binds the five text keys to field names for the reflection builder, which needs only this one
 * static function. The bound string is the name content uses, so renaming a member leaves existing
 * content readable while its string stays.
 */
#include "liveops/services/progression/SeasonPassStrings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Progression {

void SeasonPassStrings::Reflect(Engine::TypeBuilder<SeasonPassStrings>& t) {
    t.Name("SeasonPassStrings")
        .Field("seasonName", &SeasonPassStrings::seasonName)
        .Field("newSeasonNotificationHeaderKey", &SeasonPassStrings::newSeasonNotificationHeaderKey)
        .Field("newSeasonNotificationTextKey", &SeasonPassStrings::newSeasonNotificationTextKey)
        .Field("seasonExpiringNotificationHeaderKey", &SeasonPassStrings::seasonExpiringNotificationHeaderKey)
        .Field("seasonExpiringNotificationTextKey", &SeasonPassStrings::seasonExpiringNotificationTextKey);
}

} // namespace Vellgate::LiveOps::Progression
