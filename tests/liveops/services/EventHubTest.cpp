// The event hub over events whose periods the test sets: every event in
// hub order, the running ones by end (no end last, ties in hub order), the
// coming ones by start before the cut-off (one exactly on it left out),
// the kinds picked out, the claimable count over running bonus events
// only, and the seen count kept in memory.

#include "liveops/services/events/EventHub.h"

#include "economy/UnlockAsset.h"
#include "engine/base/Errors.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/services/events/EventHubData.h"
#include "online/IDateTimeProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace EventHubTests {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Core::Util::TimePeriod;
using namespace Vellgate::LiveOps::Events;

// The clock and the periods below are both built from this one moment, so "exactly at the cut-off"
// is exact and does not depend on when the test runs.
const DateTime Now(2024, 3, 6, 12, 0, 0, DateTimeKind::Utc);
const TimeSpan Day = TimeSpan::FromDays(1);

class SetClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return Now; }
};

// IEvent is a virtual base because StandInBonus reaches it twice, through this class and through
// IBonusEvent. With one shared IEvent, the id and periods answered here also serve a caller that
// holds an IBonusEvent.
class StandIn : public virtual IEvent {
public:
    StandIn(std::string id, std::optional<TimePeriod> active, std::optional<TimePeriod> upcoming = std::nullopt)
        : _id(std::move(id)), _active(active), _upcoming(upcoming) {}
    std::string id() const override { return _id; }
    std::optional<TimePeriod> GetActivePeriod() const override { return _active; }
    std::optional<TimePeriod> GetUpcomingPeriod() const override { return _upcoming; }

private:
    std::string _id;
    std::optional<TimePeriod> _active;
    std::optional<TimePeriod> _upcoming;
};

// A bonus event whose tiers' states the test lists.
class StandInBonus final : public StandIn, public IBonusEvent {
public:
    // Each tier's id is its index in the state list written as text, so the third state belongs to
    // tier "2".
    StandInBonus(std::string id, std::optional<TimePeriod> active, std::vector<BonusEventRewardState> states)
        : StandIn(std::move(id), active), _states(std::move(states)) {
        for (std::size_t i = 0; i < _states.size(); ++i) {
            BonusEventReward tier;
            tier._id = std::to_string(i);
            _tiers.push_back(tier);
        }
    }
    float GetProgress() const override { return 0.0f; }
    const std::vector<BonusEventReward>& rewards() const override { return _tiers; }
    // Turns the id back into the index the constructor made it from, so it takes just the ids
    // found in rewards().
    BonusEventRewardState GetRewardState(std::string_view id) const override {
        return _states[static_cast<std::size_t>(std::stoi(std::string(id)))];
    }

private:
    std::vector<BonusEventRewardState> _states;
    std::vector<BonusEventReward> _tiers;
};

// The period began a day ago, so a positive argument gives one that is running now; Running(Day)
// lasts from noon on 5 March to noon on 7 March.
TimePeriod Running(TimeSpan untilFromNow) { return TimePeriod(Now - Day, Now + untilFromNow); }
// Each coming period lasts one day, so two with the same start are equal in full and just hub
// order can separate them.
TimePeriod Coming(TimeSpan fromNow) { return TimePeriod(Now + fromNow, Now + fromNow + Day); }

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// selection.
std::vector<std::string> Ids(const std::vector<IEvent*>& events) {
    std::vector<std::string> ids;
    for (const IEvent* event : events)
        ids.push_back(event->id());
    return ids;
}

class EventHubTest : public ::testing::Test {
protected:
    // The default EventHubData has no unlock asset, which the lists and counts do not need and the
    // last test relies on.
    EventHub Hub(std::vector<std::shared_ptr<IEvent>> events) {
        return EventHub(std::make_shared<EventHubData>(), std::make_shared<SetClock>(), std::move(events));
    }
};

TEST_F(EventHubTest, ListsRunningEventsByEndAndComingEventsByStartTiesInHubOrder) {
    using S = BonusEventRewardState;
    // The events are listed out of order on purpose. The trial stands before the bonus event with
    // the same end, and the two that come in a day are kept apart, so a sort that does not
    // preserve ties could swap them.
    EventHub hub = Hub({
        std::make_shared<StandIn>("trial ends in 3 days", Running(3 * Day)),
        std::make_shared<StandIn>("rush never ends", TimePeriod(Now - Day)),
        std::make_shared<StandIn>("ball comes in a day", std::nullopt, Coming(Day)),
        std::make_shared<StandIn>("comes exactly at the cut-off", std::nullopt, Coming(3 * Day)),
        std::make_shared<StandInBonus>("bonus ends in 3 days", Running(3 * Day), std::vector<S>{}),
        std::make_shared<StandIn>("ends tomorrow", Running(Day)),
        std::make_shared<StandIn>("comes in two days", std::nullopt, Coming(2 * Day)),
        std::make_shared<StandIn>("also comes in a day", std::nullopt, Coming(Day)),
        std::make_shared<StandIn>("comes just before the cut-off", std::nullopt,
                                  Coming(3 * Day - TimeSpan::FromSeconds(1))),
    });
    EXPECT_EQ(Ids(hub.GetActiveEvents()), (std::vector<std::string>{"ends tomorrow", "trial ends in 3 days",
                                                                    "bonus ends in 3 days", "rush never ends"}));
    // The cut-off is noon on 9 March. The event starting one second earlier is in the list, while
    // the one starting at noon is left out.
    EXPECT_EQ(Ids(hub.GetUpcomingEvents(3)),
              (std::vector<std::string>{"ball comes in a day", "also comes in a day", "comes in two days",
                                        "comes just before the cut-off"}));
    // With zero days the cut-off is now, and no coming event begins before that.
    EXPECT_TRUE(hub.GetUpcomingEvents(0).empty());
    // Four running, four coming before the cut-off and the one exactly on it make nine.
    EXPECT_EQ(hub.GetAllEvents().size(), 9u);
    // The qualified name reaches the template in IEventHub, which a function of the same name
    // declared in EventHub would hide.
    const auto bonus = hub.IEventHub::GetActiveEvents<IBonusEvent>();
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus.front()->id(), "bonus ends in 3 days");
}

// Completed and locked tiers do not count, nor do claimable tiers of an event without an active
// period. The two running events give 1 + 2 = 3.
TEST_F(EventHubTest, CountsClaimableTiersOfRunningBonusEventsOnly) {
    using S = BonusEventRewardState;
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<IEvent>> events;
        int claimable;
    };
    const std::vector<Case> cases = {
        {"nothing running", {std::make_shared<StandIn>("coming", std::nullopt, Coming(Day))}, 0},
        {"two running bonus events",
         {std::make_shared<StandInBonus>("a", Running(Day), std::vector{S::Claimable, S::Completed, S::Locked}),
          std::make_shared<StandInBonus>("b", Running(Day), std::vector{S::Claimable, S::Claimable})},
         3},
        {"every tier claimed", {std::make_shared<StandInBonus>("a", Running(Day), std::vector{S::Completed})}, 0},
        {"a bonus event that is not running",
         {std::make_shared<StandInBonus>("a", std::nullopt, std::vector{S::Claimable})},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hub for each case, so the seen count starts from 0 again and nothing carries over
        // from the case before.
        EventHub hub = Hub(c.events);
        EXPECT_EQ(hub.GetAmountOfUnclaimedBonusEventRewards(), c.claimable);
        // Asking for the claimable count does not mark it as seen; that takes the setter below.
        EXPECT_EQ(hub.amountOfClaimableBonusRewardsSeen(), 0);
        hub.setAmountOfClaimableBonusRewardsSeen(c.claimable);
        EXPECT_EQ(hub.amountOfClaimableBonusRewardsSeen(), c.claimable);
    }
}

TEST_F(EventHubTest, IsUnlockedByItsUnlockAndRefusesMissingParts) {
    // An empty event list is accepted, so the refusals below are due to the null arguments and not
    // to the missing events.
    EventHub locked = Hub({});
    EXPECT_FALSE(locked.isUnlocked()) << "no unlock asset";
    EXPECT_THROW(EventHub(nullptr, std::make_shared<SetClock>(), {}), Engine::ArgumentNullError);
    EXPECT_THROW(EventHub(std::make_shared<EventHubData>(), nullptr, {}), Engine::ArgumentNullError);
    // The braces make a list holding one null event, so the hub checks the entries as well as its
    // own parts.
    EXPECT_THROW(Hub({nullptr}), Engine::ArgumentNullError);
}

} // namespace EventHubTests
