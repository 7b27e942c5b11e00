/*
 * Describes the fetch record to the type registry, whose description
 * RemoteConfigOnlineSettingsOverride uses to load and save it.
 */
#include "online/OverrideData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void OverrideData::Reflect(Engine::TypeBuilder<OverrideData>& t) {
    t.Name("RemoteConfigOnlineSettingsOverride.OverrideData")
        .Field("fetchTime", &OverrideData::fetchTime)
        .Field("settings", &OverrideData::settings);
}

} // namespace Vellgate::Online
