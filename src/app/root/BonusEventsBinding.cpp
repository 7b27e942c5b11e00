/*
 * Registers how the weekend bonus, the bonus events and the event hub are made, leaving the work
 * itself to the moment each is resolved. Every bonus event kind has a constant row of member
 * pointers, which one shared function applies to the loading payload, the save and the online
 * settings to gather what the event's constructor takes. The hub's factory then walks the payload,
 * makes the challenge events from their data entries and resolves the bonus events whose asset is
 * present. The payload must therefore be resolvable before a bonus event or the hub is asked for.
 */
#include "app/root/BonusEventsBinding.h"

#include "analytics/IBonusEventAnalytics.h"
#include "app/root/BindingHelpers.h"
#include "app/root/BonusEventRuns.h"
#include "app/states/AppLoadingStatePayload.h"
#include "core/injection/Resolver.h"
#include "economy/IMicroMissions.h"
#include "economy/IRunDistanceEvents.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "hideout/missions/MissionService.h"
#include "level/IMilestoneManager.h"
#include "liveops/events/ChangeableBonusEventSaveData.h"
#include "liveops/events/EventSettings.h"
#include "liveops/services/events/BonusEventData.h"
#include "liveops/services/events/BonusXpWeekend.h"
#include "liveops/services/events/ClaimHideoutMissionBonusEvent.h"
#include "liveops/services/events/CompleteMicroMissionBonusEvent.h"
#include "liveops/services/events/EarnHammersBonusEvent.h"
#include "liveops/services/events/EventHub.h"
#include "liveops/services/events/EventHubData.h"
#include "liveops/services/events/GoldRushChallengeEvent.h"
#include "liveops/services/events/GoldRushChallengeEventData.h"
#include "liveops/services/events/HackBallChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEventData.h"
#include "liveops/services/events/PickupCoinsBonusEvent.h"
#include "liveops/services/events/ReachMilestoneBonusEvent.h"
#include "liveops/services/events/RunDistanceBonusEvent.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"
#include "liveops/services/events/TimeTrialChallengeEventData.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "ui/menu/SlideInRegistry.h"

#include <optional>
#include <string>

namespace Vellgate::App::Root {

namespace {

using namespace LiveOps::Events;
using Core::Injection::Resolver;
using Payload = States::AppLoadingStatePayload;
using SaveSection = ChangeableBonusEventSaveData& (Persistence::Save::ISaveGame::*)();
using SettingsSection = std::optional<EventSettings> Online::SettingsData::*;

// One kind's fixed sources.
struct Sources {
    // Pointers to members rather than to data: a row can be a compile-time constant, and it meets
    // a real payload, save and settings object only when an event is made.
    BonusEventData* Payload::*data;
    // Used only in the error text when the asset is missing.
    const char* dataField;
    SaveSection save;
    SettingsSection settings;
};

// The members of a row must belong to the same kind. All rows have the same types, so the compiler
// accepts a row that mixes the save section of one event with the settings of another.
constexpr Sources EarnHammers{&Payload::hammerEventData, "hammerEventData",
                              &Persistence::Save::ISaveGame::earnHammersBonusEvent,
                              &Online::SettingsData::earnHammersBonusEvent};
constexpr Sources PickupCoins{&Payload::pickupCoinsBonusEventData, "pickupCoinsBonusEventData",
                              &Persistence::Save::ISaveGame::collectCoinsInRunEvent,
                              &Online::SettingsData::collectCoinsInRunBonusEvent};
constexpr Sources ReachMilestone{&Payload::ReachMilestoneEventData, "ReachMilestoneEventData",
                                 &Persistence::Save::ISaveGame::reachMilestoneEvent,
                                 &Online::SettingsData::reachMilestoneEvent};
constexpr Sources CompleteMicroMission{&Payload::completeMicroMissionBonusEvent, "completeMicroMissionBonusEvent",
                                       &Persistence::Save::ISaveGame::completeMicroMissionBonusEvent,
                                       &Online::SettingsData::completeMicroMissionBonusEvent};
constexpr Sources ClaimHideoutMission{&Payload::claimHideoutMissionBonusEventData, "claimHideoutMissionBonusEventData",
                                      &Persistence::Save::ISaveGame::claimHideoutMissionBonusEvent,
                                      &Online::SettingsData::claimHideoutMissionBonusEvent};
constexpr Sources RunDistance{&Payload::runDistanceBonusEventData, "runDistanceBonusEventData",
                              &Persistence::Save::ISaveGame::runDistanceBonusEvent,
                              &Online::SettingsData::runDistanceBonusEvent};

// Gathers what every bonus event needs, whatever its kind; services special to one kind, such as
// the wallet, are passed beside it by the factories below. It resolves services, so it belongs
// inside a factory and not in the binding step.
BonusEvent::Parts PartsOf(Resolver& r, const Sources& sources) {
    auto payload = r.Get<Payload>();
    BonusEventData* data = (*payload).*sources.data;
    // Reached when an event is resolved directly. With the hammer asset unset the message ends in
    // "names no hammerEventData".
    if (!data) throw Engine::InvalidDataError(std::string("The loading payload names no ") + sources.dataField);
    BonusEvent::Parts parts;
    parts.dateTimeProvider = r.Get<Online::IDateTimeProvider>();
    // The asset pointer shares the payload's ownership, so holding the asset also holds the
    // payload's handle and nothing tries to delete the asset by itself.
    parts.bonusEventData = Bindings::Unowned(data, payload);
    auto save = r.Get<Persistence::Save::ISaveGame>();
    // The save is held, but its section is asked for on every call, so no reference to a section
    // is kept between calls.
    parts.saveData = [save, section = sources.save]() -> ChangeableBonusEventSaveData& { return (*save.*section)(); };
    auto settings = r.Get<Online::IOnlineSettings<Online::SettingsData>>();
    // A settings record without this section gives null, which the event has to expect. Otherwise
    // the pointer leads into the optional itself, not to a copy.
    parts.settingsProvider = [settings, section = sources.settings]() -> const IEventSettings* {
        const auto& record = settings->data().*section;
        return record ? &*record : nullptr;
    };
    parts.bonusEventAnalytics = r.Get<Analytics::IBonusEventAnalytics>();
    // Held weakly, so an event does not keep the registry alive. When no registry is bound the
    // pointer stays empty, and completing an event simply shows no notice.
    std::weak_ptr<UI::Menu::SlideInRegistry> slideIns;
    if (r.HasBinding<UI::Menu::SlideInRegistry>()) slideIns = r.Get<UI::Menu::SlideInRegistry>();
    parts.completedNotice = [slideIns](const std::string& titleKey) {
        if (auto registry = slideIns.lock())
            registry->Enqueue("bonusEventCompletedSlideIn", UI::Menu::BonusEventCompletedSlideInPayload{titleKey});
    };
    return parts;
}

// Appends one event per data entry, in the order of the entries. Null entries are skipped: for
// entries A, null, B the list grows by two, A before B. Each event's data shares the payload's
// ownership, as in PartsOf.
template <class TFactory, class TData>
void AddChallengeEvents(Resolver& r, const std::vector<TData*>& data, std::vector<std::shared_ptr<IEvent>>& events,
                        const std::shared_ptr<Payload>& payload) {
    // Leaves before the factory is resolved, so a kind without data does not need its factory to
    // be bound.
    if (data.empty()) return;
    const auto factory = r.Get<TFactory>();
    for (TData* entry : data)
        if (entry) events.push_back((*factory)(Bindings::Unowned(entry, payload)));
}

} // namespace

void BonusEventsBinding::BindBonusXpWeekend(Resolver& r) {
    // The lambda's parameters name the services to inject. The result is converted to the
    // interface pointer inside, so that the factory's return type matches the type it is bound to.
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save,
                  std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> settings,
                  std::shared_ptr<Online::IDateTimeProvider> clock) {
         return std::shared_ptr<IBonusXpWeekend>(
             std::make_shared<BonusXpWeekend>(std::move(save), std::move(settings), std::move(clock)));
     }).Resolves<IBonusXpWeekend>();
}

// The factories that call PartsOf capture the resolver by reference, so it must outlive these
// bindings. They take the common parts through it at resolve time, because the payload need not
// exist yet when the bindings are made.
void BonusEventsBinding::BindBonusEvents(Resolver& r) {
    r.ResultOf([](std::shared_ptr<Economy::IRunDistanceEvents> distance,
                  std::shared_ptr<Run::IGameController> controller) {
         return std::shared_ptr<IBonusEventRuns>(
             std::make_shared<BonusEventRuns>(std::move(distance), std::move(controller)));
     }).Resolves<IBonusEventRuns>();
    r.ResultOf([&r](std::shared_ptr<Economy::Wallet> wallet) {
         return std::shared_ptr<IEarnHammersBonusEvent>(
             std::make_shared<EarnHammersBonusEvent>(PartsOf(r, EarnHammers), std::move(wallet)));
     }).Resolves<IEarnHammersBonusEvent>();
    r.ResultOf([&r](std::shared_ptr<IBonusEventRuns> runs) {
         return std::shared_ptr<IPickupCoinsBonusEvent>(
             std::make_shared<PickupCoinsBonusEvent>(PartsOf(r, PickupCoins), std::move(runs)));
     }).Resolves<IPickupCoinsBonusEvent>();
    // The milestone manager is optional, so it is looked up by hand instead of being a lambda
    // parameter. Without a binding the event receives a null manager.
    r.ResultOf([&r] {
         std::shared_ptr<Level::IMilestoneManager> milestones =
             r.HasBinding<Level::IMilestoneManager>() ? r.Get<Level::IMilestoneManager>() : nullptr;
         return std::shared_ptr<IReachMilestoneBonusEvent>(
             std::make_shared<ReachMilestoneBonusEvent>(PartsOf(r, ReachMilestone), std::move(milestones)));
     }).Resolves<IReachMilestoneBonusEvent>();
    r.ResultOf([&r](std::shared_ptr<Economy::IMicroMissions> microMissions) {
         return std::shared_ptr<ICompleteMicroMissionBonusEvent>(std::make_shared<CompleteMicroMissionBonusEvent>(
             PartsOf(r, CompleteMicroMission), std::move(microMissions)));
     }).Resolves<ICompleteMicroMissionBonusEvent>();
    // Only the result of onMissionClaimed is handed on. The event gets no handle of the service,
    // so it does nothing to keep it alive.
    r.ResultOf([&r](std::shared_ptr<Hideout::Missions::MissionService> missions) {
         // The mission service is the container's for the application's life.
         return std::shared_ptr<IClaimHideoutMissionBonusEvent>(std::make_shared<ClaimHideoutMissionBonusEvent>(
             PartsOf(r, ClaimHideoutMission), missions->onMissionClaimed()));
     }).Resolves<IClaimHideoutMissionBonusEvent>();
    r.ResultOf([&r](std::shared_ptr<IBonusEventRuns> runs) {
         return std::shared_ptr<IRunDistanceBonusEvent>(
             std::make_shared<RunDistanceBonusEvent>(PartsOf(r, RunDistance), std::move(runs)));
     }).Resolves<IRunDistanceBonusEvent>();
}

void BonusEventsBinding::BindEventHub(Resolver& r) {
    r.ResultOf([&r](std::shared_ptr<Payload> payload, std::shared_ptr<Online::IDateTimeProvider> clock) {
         std::vector<std::shared_ptr<IEvent>> events;
         // These three calls run before the bonus events are added, and their order is the order
         // of the hub's list.
         AddChallengeEvents<TimeTrialChallengeEvent::Factory>(r, payload->timeTrialChallengeEventData, events, payload);
         AddChallengeEvents<HackBallChallengeEvent::Factory>(r, payload->hackBallChallengeEventData, events, payload);
         AddChallengeEvents<GoldRushChallengeEvent::Factory>(r, payload->goldRushChallengeEventData, events, payload);
         // Tests the asset before resolving. The resolve step is passed as a lambda because
         // PartsOf throws on a missing asset, and one unset kind would otherwise stop the whole
         // hub from being made.
         const auto add = [&](const Sources& sources, auto resolve) {
             if ((*payload).*sources.data) events.push_back(resolve());
         };
         // The order here sets the list order and differs from that of the bindings: milestones
         // come before coins. With two time-trial entries and only the hammer and distance assets
         // set, the list is trial, trial, hammers, distance.
         add(EarnHammers, [&] { return r.Get<IEarnHammersBonusEvent>(); });
         add(ReachMilestone, [&] { return r.Get<IReachMilestoneBonusEvent>(); });
         add(PickupCoins, [&] { return r.Get<IPickupCoinsBonusEvent>(); });
         add(CompleteMicroMission, [&] { return r.Get<ICompleteMicroMissionBonusEvent>(); });
         add(ClaimHideoutMission, [&] { return r.Get<IClaimHideoutMissionBonusEvent>(); });
         add(RunDistance, [&] { return r.Get<IRunDistanceBonusEvent>(); });
         // A payload without hub data still gives a working pointer: a default-made record that
         // the hub's handle owns, unlike the payload's own record, which is only shared through
         // the payload.
         auto data = payload->eventHubData ? Bindings::Unowned(payload->eventHubData, payload)
                                           : std::make_shared<EventHubData>();
         return std::shared_ptr<IEventHub>(
             std::make_shared<EventHub>(std::move(data), std::move(clock), std::move(events)));
     }).Resolves<IEventHub>();
}

} // namespace Vellgate::App::Root
