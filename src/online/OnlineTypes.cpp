#include "online/OnlineTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "online/AgeGateManager.h"
#include "online/HalvexAuth.h"
#include "online/DebugDateTimeProvider.h"
#include "online/NtpDateTimeProvider.h"
#include "online/OnlineSettings.h"
#include "online/Reminders.h"
#include "online/RemindersRedirect.h"
#include "online/RemoteConfigOnlineSettingsOverride.h"
#include "online/ReviewAppService.h"
#include "online/SettingsData.h"
#include "online/UptimeDateTimeProvider.h"
#include "online/WeightAdjustmentSettings.h"
#include "online/WeightAdjustmentType.h"
#include "online/http/WebClient.h"

#include <memory>

namespace Vellgate::Online {

void RegisterOnlineTypes(Engine::TypeRegistry& registry) {
    // The settings wrappers are templates: their one instance is named here.
    registry.Register<OnlineSettings<SettingsData>>([](Engine::TypeBuilder<OnlineSettings<SettingsData>>& t) {
        t.Name("OnlineSettings<SettingsData>").Implements<IOnlineSettings<SettingsData>>();
    });
    registry.Register<RemoteConfigOnlineSettingsOverride<SettingsData>>(
        [](Engine::TypeBuilder<RemoteConfigOnlineSettingsOverride<SettingsData>>& t) {
            t.Name("RemoteConfigOnlineSettingsOverride<SettingsData>")
                .Implements<IOnlineSettings<SettingsData>>()
                .Constructor<std::shared_ptr<IOnlineSettings<SettingsData>>>({"onlineSettings"});
        });
    registry.Register<HalvexAuth>();
    registry.Register<Http::WebClient>();
    registry.Register<NtpDateTimeProvider>();
    registry.Register<UptimeDateTimeProvider>();
    registry.Register<UptimeDateTimeProvider::State>();
    registry.Register<DebugDateTimeProvider::State>();
    registry.Register<AgeGateManager>();
    registry.Register<Reminders>();
    registry.Register<ReviewAppService>();
    registry.Register<RemindersRedirect>();
    registry.Register<WeightAdjustmentType>([](auto& t) { ReflectWeightAdjustmentType(t); });
    registry.Register<WeightAdjustment>();
    registry.Register<WeightAdjustmentSettings>();
    registry.Register<SettingsData>();
}

} // namespace Vellgate::Online
