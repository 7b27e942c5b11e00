/*
 * Answers each query by asking the events for their state at that moment. The active and upcoming
 * queries pair an event with a tick count, its end or its start, and StableByKey turns the pairs
 * into the sorted result. The returned pointers are borrowed: the hub's shared pointers keep the
 * events alive.
 */
#include "liveops/services/events/EventHub.h"

#include "economy/UnlockAsset.h"
#include "engine/base/Errors.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/services/events/EventHubData.h"
#include "online/IDateTimeProvider.h"

#include <algorithm>
#include <utility>

namespace Vellgate::LiveOps::Events {

namespace {

// The events ordered by their keys, equal keys in the given (hub) order.
std::vector<IEvent*> StableByKey(std::vector<std::pair<IEvent*, std::int64_t>> keyed) {
    // Keys 30, 10, 10 come out as second, third, first event; a plain sort could swap the two
    // equal ones.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<IEvent*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed)
        sorted.push_back(entry.first);
    return sorted;
}

} // namespace

EventHub::EventHub(std::shared_ptr<const EventHubData> eventHubData,
                   std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                   std::vector<std::shared_ptr<IEvent>> events)
    : _data(std::move(eventHubData)), _dateTimeProvider(std::move(dateTimeProvider)), _events(std::move(events)) {
    if (!_data) throw Engine::ArgumentNullError("eventHubData");
    if (!_dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    for (const auto& event : _events)
        if (!event) throw Engine::ArgumentNullError("events");
}

bool EventHub::isUnlocked() const {
    const Economy::UnlockAsset* unlock = _data->serviceUnlockAsset();
    // Without an unlock asset the hub counts as locked.
    return unlock && unlock->isUnlocked();
}

std::vector<IEvent*> EventHub::GetAllEvents() const {
    std::vector<IEvent*> all;
    all.reserve(_events.size());
    for (const auto& event : _events)
        all.push_back(event.get());
    return all;
}

std::vector<IEvent*> EventHub::GetActiveEvents() const {
    // The key is the period's end, so the event ending soonest comes first. A period without an
    // end gets the largest tick count and sorts last.
    std::vector<std::pair<IEvent*, std::int64_t>> running;
    for (const auto& event : _events)
        if (const auto period = event->GetActivePeriod())
            running.emplace_back(event.get(), period->end() ? period->end()->ticks() : Engine::DateTime::MaxTicks);
    return StableByKey(std::move(running));
}

std::vector<IEvent*> EventHub::GetUpcomingEvents(int upcomingDays) const {
    // Taken once, so one cut-off applies to the whole list. The comparison is strict: with 7 days,
    // a start exactly 7 days ahead is left out and one a tick earlier is kept.
    const Engine::DateTime cutOff = _dateTimeProvider->utcNow() + Engine::TimeSpan::FromDays(upcomingDays);
    std::vector<std::pair<IEvent*, std::int64_t>> coming;
    for (const auto& event : _events)
        if (const auto period = event->GetUpcomingPeriod(); period && period->start().ticks() < cutOff.ticks())
            coming.emplace_back(event.get(), period->start().ticks());
    return StableByKey(std::move(coming));
}

int EventHub::GetAmountOfUnclaimedBonusEventRewards() const {
    int claimable = 0;
    // The base class must be named here, because this class's own GetActiveEvents hides the base's
    // template of that name. Tiers are counted, not events: two events with 2 and 1 claimable
    // tiers give 3.
    for (const IBonusEvent* event : IEventHub::GetActiveEvents<IBonusEvent>())
        for (const BonusEventReward& reward : event->rewards())
            if (event->GetRewardState(reward.id()) == BonusEventRewardState::Claimable) ++claimable;
    return claimable;
}

} // namespace Vellgate::LiveOps::Events
