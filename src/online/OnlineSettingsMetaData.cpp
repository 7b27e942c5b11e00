#include "online/OnlineSettingsMetaData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void OnlineSettingsMetaData::Reflect(Engine::TypeBuilder<OnlineSettingsMetaData>& t) {
    t.Name("OnlineSettings.MetaData")
        .Field("expires", &OnlineSettingsMetaData::expires)
        .Field("sha1", &OnlineSettingsMetaData::sha1)
        .Field("parameters", &OnlineSettingsMetaData::parameters);
}

} // namespace Vellgate::Online
