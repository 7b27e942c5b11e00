#pragma once
// The event services after the challenge-event factories, in this order:
// IBonusXpWeekend to BonusXpWeekend; each bonus event under its own
// interface, made with its data asset from the loading payload, its fixed
// section of the remote configuration (read anew on every period query)
// and its fixed section of the save (earn hammers: hammerEventData,
// earnHammersBonusEvent; pick up coins: pickupCoinsBonusEventData,
// collectCoinsInRunBonusEvent; reach milestones: ReachMilestoneEventData,
// reachMilestoneEvent; complete micro missions:
// completeMicroMissionBonusEvent; claim hideout missions:
// claimHideoutMissionBonusEventData, claimHideoutMissionBonusEvent; run
// distance: runDistanceBonusEventData, runDistanceBonusEvent); then
// IEventHub to EventHub over the payload's eventHubData and the event list:
// one event per time-trial, then hack-ball, then gold-rush data entry
// (each through its kind's factory), then the bonus events in the order
// earn hammers, reach milestones, pick up coins, complete micro missions,
// claim hideout missions, run distance. A kind whose asset the payload
// does not name is left out of the hub (and resolving it alone is an
// InvalidDataError naming the field). The completed slide-in goes to the
// slide-in registry as "bonusEventCompletedSlideIn".
//
// Binds only; the hub, and with it every event, is made when the
// reminders are built during loading.

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class BonusEventsBinding {
public:
    BonusEventsBinding() = delete;
    static void BindBonusXpWeekend(Core::Injection::Resolver& resolver);
    static void BindBonusEvents(Core::Injection::Resolver& resolver);
    static void BindEventHub(Core::Injection::Resolver& resolver);
};

} // namespace Vellgate::App::Root
