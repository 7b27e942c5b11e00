/*
 * Binds the members of UserData to literal field names for the engine's type builder; renaming a
 * member leaves its string unchanged unless that is edited too.
 */
#include "persistence/save/UserData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void UserData::Reflect(Engine::TypeBuilder<UserData>& t) {
    t.Name("UserData")
        .Field("userAge", &UserData::userAge)
        .Field("ageGateVersion", &UserData::ageGateVersion)
        .Field("targetedAdsAllowed", &UserData::targetedAdsAllowed)
        .Field("gamePersonalizationAllowed", &UserData::gamePersonalizationAllowed)
        .Field("analyticsUserId", &UserData::analyticsUserId);
}

} // namespace Vellgate::Persistence::Save
