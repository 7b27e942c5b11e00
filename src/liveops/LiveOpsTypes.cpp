#include "liveops/LiveOpsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/events/EventSettings.h"
#include "liveops/events/Schedule.h"
#include "liveops/progression/DailyGiftSystem.h"
#include "liveops/progression/DailySurpriseService.h"
#include "liveops/progression/DroneDeliveryData.h"
#include "liveops/progression/DroneDeliveryManager.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsTypes(Engine::TypeRegistry& registry) {
    // With the names of its repetition units, which the remote
    // configuration gives as text.
    Events::Schedule::RegisterTypes(registry);
    registry.Register<Events::EventSettings>();
    registry.Register<Events::ChallengeEventSettings>();
    registry.Register<Progression::DroneDeliveryData>();
    registry.Register<Progression::DroneDeliveryManager>();
    registry.Register<Progression::DailySurpriseService>();
    registry.Register<Progression::DailyGiftSystem>();
}

} // namespace Vellgate::LiveOps
