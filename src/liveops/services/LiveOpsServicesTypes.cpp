#include "liveops/services/LiveOpsServicesTypes.h"

#include "economy/CurrencyParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/services/events/CountChallengeEventData.h"
#include "liveops/services/events/EventData.h"
#include "liveops/services/events/HackBallChallengeEventData.h"
#include "liveops/services/events/Medal.h"
#include "liveops/services/events/TimedChallengeEventData.h"
#include "liveops/services/progression/PiggyBankData.h"
#include "liveops/services/progression/PiggyBankService.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/services/progression/SeasonPassService.h"

namespace Vellgate::LiveOps {

void RegisterLiveOpsServicesTypes(Engine::TypeRegistry& registry) {
    using namespace Events;
    registry.Register<EventData>();
    registry.Register<Medal>();
    // The score kinds' goals and data are template instances, each
    // registered under its own name.
    registry.Register<ChallengeEventGoal<int>>(
        [](auto& t) { ChallengeEventGoal<int>::Reflect(t, "ChallengeEventGoalInt32"); });
    registry.Register<ChallengeEventGoal<float>>(
        [](auto& t) { ChallengeEventGoal<float>::Reflect(t, "ChallengeEventGoalSingle"); });
    registry.Register<CountChallengeEventGoal>();
    registry.Register<TimedChallengeEventGoal>();
    registry.Register<CountChallengeEventData>(
        [](auto& t) { CountChallengeEventData::Reflect(t, "CountChallengeEventData"); });
    registry.Register<TimedChallengeEventData>(
        [](auto& t) { TimedChallengeEventData::Reflect(t, "TimedChallengeEventData"); });
    // The time-trial and gold-rush assets name the run's payloads: the
    // run's registration describes them.
    registry.Register<HackBallChallengeEventData>();
    registry.Register<Progression::SeasonPassStrings>();
    registry.Register<Progression::SeasonTrackEntry>();
    registry.Register<Progression::SeasonPassTrack>();
    registry.Register<Progression::SeasonParameters>();
    registry.Register<Progression::SeasonPassParameters>();
    registry.Register<Progression::SeasonPassService>();
    registry.Register<Progression::PiggyBankData>();
    registry.Register<Progression::PiggyBankService>();
}

} // namespace Vellgate::LiveOps
