/*
 * Checks single powerups first and then the handler that runs them together. The life cycle tests
 * drive start, pause, resume and end and compare the resulting state, events and logged errors.
 * The duration tests follow the time left through tiers, rewinds and infinite periods, and the
 * handler tests cover lookup by name, pausing through the influence matrix and run start and end.
 * A powerup refuses to start until RunStarted has been called, so tests call it directly or go
 * through the handler's OnRunStarted. Each case builds a fresh fixture, so no state carries over
 * between cases.
 */
#include "PowerupFixture.h"
#include "TestUpgrades.h"
#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Vellgate;
using namespace Vellgate::Interactables;
using Tests::ErrorCapture;
using Tests::PowerupFixture;
using State = Powerup::State;

// Every event and callback of one powerup, as text, in order.
struct Journal {
    // The lambdas capture this, so a Journal must stay at one address, and outlive any change of
    // the powerup, once it is attached.
    explicit Journal(Powerup& p) {
        subs.push_back(p.stateChanged().Subscribe([this](Powerup&, State n, State o, PowerupOrigin origin) {
            // States print as numbers: 0 inactive, 1 active, 2 paused. A start with origin Pickup
            // prints origin 0, while pause, resume and end, which take no origin, print 2.
            lines.push_back("changed " + std::to_string(int(o)) + ">" + std::to_string(int(n)) + " origin " +
                            std::to_string(int(origin)));
        }));
        subs.push_back(p.restarted().Subscribe([this](Powerup&, PowerupOrigin origin) {
            lines.push_back("restarted origin " + std::to_string(int(origin)));
        }));
        p.SetStateChangedHandler([this](Powerup&) { lines.push_back("callback"); });
    }
    std::vector<std::string> lines;
    // The subscriptions are kept here so that they last as long as the lines they write to.
    std::vector<Engine::Subscription> subs;
};

TEST(PowerupLifeCycle, EachOperationFromEachStateChangesAndRaisesExactlyWhatTheTableSays) {
    struct Case {
        const char* name;
        State from;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*op)(Powerup&);
        State to;
        std::vector<std::string> raised;
    };
    auto start = [](Powerup& p) { p.Start(PowerupOrigin::Pickup); };
    auto pause = [](Powerup& p) { p.Pause(); };
    auto resume = [](Powerup& p) { p.Resume(); };
    auto end = [](Powerup& p) { p.End(); };
    const std::vector<Case> cases = {
        {"start", State::Inactive, start, State::Active, {"changed 0>1 origin 0", "callback"}},
        {"restart of a running one", State::Active, start, State::Active, {"restarted origin 0"}},
        {"restart of a paused one stays paused", State::Paused, start, State::Paused, {"restarted origin 0"}},
        {"pause", State::Active, pause, State::Paused, {"changed 1>2 origin 2", "callback"}},
        {"pause of an inactive one", State::Inactive, pause, State::Inactive, {}},
        {"resume", State::Paused, resume, State::Active, {"changed 2>1 origin 2", "callback"}},
        {"resume of an active one", State::Active, resume, State::Active, {}},
        {"end of an active one", State::Active, end, State::Inactive, {"changed 1>0 origin 2", "callback"}},
        {"end of a paused one", State::Paused, end, State::Inactive, {"changed 2>0 origin 2", "callback"}},
        {"end of an inactive one", State::Inactive, end, State::Inactive, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerupFixture f;
        Powerup& p = *f.set.shield;
        p.RunStarted(nullptr);
        // Each starting state is reached by real operations: a paused powerup has been started and
        // then paused.
        if (c.from != State::Inactive) p.Start(PowerupOrigin::Pickup);
        if (c.from == State::Paused) p.Pause();
        // The journal is attached after the setup, so it holds just what the tested operation
        // raises.
        Journal journal(p);
        c.op(p);
        EXPECT_EQ(p.state(), c.to);
        EXPECT_EQ(journal.lines, c.raised);
    }
}

TEST(PowerupLifeCycle, ChangesAskedForFromInsideASubscriberOrOutsideARunAreRefusedWithTheirMessages) {
    struct Case {
        const char* name;
        // Picks the event whose subscriber makes the forbidden call. For restarted the powerup
        // must already be running, so it is started once before the subscription.
        bool fromRestarted;
        void (*op)(Powerup&);
        const char* message;
    };
    const std::vector<Case> cases = {
        {"End from stateChanged", false, [](Powerup& p) { p.End(); },
         "Calling End from the stateChanged or restarted handler is not allowed."},
        {"Pause from stateChanged", false, [](Powerup& p) { p.Pause(); },
         "Calling Pause from the stateChanged or restarted handler is not allowed."},
        {"Start from restarted", true, [](Powerup& p) { p.Start(PowerupOrigin::Internal); },
         "Calling Start from the stateChanged or restarted handler is not allowed."},
        {"Resume from restarted", true, [](Powerup& p) { p.Resume(); },
         "Calling Resume from the stateChanged or restarted handler is not allowed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerupFixture f;
        Powerup& p = *f.set.coinMagnet;
        p.RunStarted(nullptr);
        if (c.fromRestarted) p.Start(PowerupOrigin::Pickup);
        Engine::Subscription sub =
            c.fromRestarted
                ? p.restarted().Subscribe([&](Powerup& self, PowerupOrigin) { c.op(self); })
                : p.stateChanged().Subscribe([&](Powerup& self, State, State, PowerupOrigin) { c.op(self); });
        ErrorCapture log;
        p.Start(PowerupOrigin::Pickup);
        // The outer Start still takes effect, and the refused call is logged once instead of
        // thrown.
        EXPECT_EQ(p.state(), State::Active);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0].first, "Powerup:CoinMagnetPowerup");
        EXPECT_EQ(log.errors[0].second, c.message);
    }

    // The other refusal: with no RunStarted call, Start logs one error, raises nothing and leaves
    // the state alone.
    PowerupFixture f;
    ErrorCapture log;
    Journal journal(*f.set.shield);
    f.set.shield->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(f.set.shield->state(), State::Inactive);
    EXPECT_TRUE(journal.lines.empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].second, "Start: Tried to start, but RunStarted has not been called.");
}

TEST(PowerupLifeCycle, AThrowingSubscriberLeavesTheWindowClosedAndSkipsTheCallback) {
    PowerupFixture f;
    Powerup& p = *f.set.shield;
    p.RunStarted(nullptr);
    bool thrown = false;
    // The flag limits the failure to the first change to Active, so the change made by End goes
    // through undisturbed.
    Engine::Subscription sub = p.stateChanged().Subscribe([&](Powerup&, State n, State, PowerupOrigin) {
        if (n == State::Active && !thrown) {
            thrown = true;
            throw std::runtime_error("subscriber failed");
        }
    });
    int callbacks = 0;
    p.SetStateChangedHandler([&](Powerup&) { ++callbacks; });
    // The exception passes out of Start and the callback, which comes after the subscribers, is
    // not reached. The state has changed by then: End below still finds something to end.
    EXPECT_THROW(p.Start(PowerupOrigin::Pickup), std::runtime_error);
    EXPECT_EQ(callbacks, 0);
    ErrorCapture log;
    // If the exception had left the powerup marked as still raising its event, End would be
    // refused with an error here.
    p.End();
    EXPECT_EQ(p.state(), State::Inactive) << "the next change is allowed again";
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(callbacks, 1);
}

TEST(PowerupLifeCycle, RunEndEndsARunningPowerupAndLeavesItRefusingToStart) {
    PowerupFixture f;
    Powerup& p = *f.set.doubleJump;
    p.RunStarted(nullptr);
    p.Start(PowerupOrigin::Pickup);
    Journal journal(p);
    // RunEnded ends the powerup with the same events as a plain End, and then withdraws the
    // readiness that RunStarted gave.
    p.RunEnded();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"changed 1>0 origin 2", "callback"}));
    EXPECT_FALSE(p.isReady());
    ErrorCapture log;
    // A new Start is refused as it would be before the first run: one logged error and no change
    // of state.
    p.Start(PowerupOrigin::Pickup);
    EXPECT_EQ(p.state(), State::Inactive);
    EXPECT_EQ(log.errors.size(), 1u);
}

// The duration is the current tier's value as read at the start (the
// workshop's rule, installed on the tiers, is tested with the workshop);
// the bonus factors only flag the bonus here.
TEST(DurationPowerup, TheDurationComesFromTheCurrentTierAsReadAtTheStartOrOnceAShortenedValue) {
    struct Case {
        const char* name;
        std::vector<float> tiers;
        // Counts owned tiers from 1, so the duration is the value at ownedTiers - 1: with tiers
        // 10, 15, 20 and two owned it is 15. With no tiers it is 0.
        int ownedTiers;
        double ownBonus, allBonus;
        float shortened; // < 0: none
        float firstDuration, secondDuration;
    };
    const std::vector<Case> cases = {
        {"the free first tier", {10, 15, 20}, 1, 0, 0, -1, 10, 10},
        {"last owned tier", {10, 15, 20}, 2, 0, 0, -1, 15, 15},
        {"every tier owned", {10, 15, 20}, 3, 0, 0, -1, 20, 20},
        {"a bonus factor flags the bonus", {10}, 1, 0.25, 0.5, -1, 10, 10},
        {"no tier gives 0", {}, 0, 0, 0, -1, 0, 0},
        {"a shortened duration applies once", {10}, 1, 0, 0, 3, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerupFixture f;
        auto upgrade = TestSupport::MakeUpgrade(c.tiers, c.ownedTiers);
        // The bonus effects are set before the powerup is made and started.
        f.effects.Set<Crew::PowerupDurationBonusEffect<CoinMagnetPowerup>>(c.ownBonus);
        f.effects.Set<Crew::AllPowerupsDurationBonusEffect>(c.allBonus);
        // The magnet is built here, not taken from the fixture's set, because each case needs its
        // own upgrade.
        CoinMagnetPowerup magnet(upgrade, nullptr, &f.data->coinMagnet(), f.infinite, f.bonus);
        magnet.RunStarted(nullptr);
        // The shortened value is used up by the next start: with 3 set on a tier of 10, the first
        // start lasts 3 and the restart lasts 10.
        if (c.shortened >= 0) magnet.setShortenedDuration(c.shortened);
        magnet.Start(PowerupOrigin::Pickup);
        EXPECT_FLOAT_EQ(magnet.duration(), c.firstDuration);
        EXPECT_FLOAT_EQ(magnet.timeLeft(), c.firstDuration);
        // Own and general factors add up rather than multiply: 0.25 and 0.5 give 1 + 0.25 + 0.5 =
        // 1.75. The duration in that case still reads 10, because the factor is not applied to it
        // here.
        EXPECT_EQ(magnet.isBonusEffectActive(), c.ownBonus + c.allBonus > 0);
        EXPECT_FLOAT_EQ(static_cast<float>(magnet.accumulatedDurationBonusEffectFactor()),
                        static_cast<float>(1.0 + c.ownBonus + c.allBonus));
        magnet.Start(PowerupOrigin::Pickup);
        EXPECT_FLOAT_EQ(magnet.duration(), c.secondDuration) << "the restart";
        // A zero duration does not stop the start itself. The powerup is active until an update
        // finds no time left.
        if (c.firstDuration == 0) {
            magnet.Update(0.016f);
            EXPECT_EQ(magnet.state(), State::Inactive) << "a zero duration ends on the first update";
        }
    }
}

TEST(DurationPowerup, TimeLeftCountsDownInGameTimeNeverBelowZeroAndRaisesOnlyOnChange) {
    PowerupFixture f;
    DurationPowerup& p = *f.set.slowFall;
    p.RunStarted(nullptr);
    p.Start(PowerupOrigin::Pickup);
    std::vector<float> updates;
    // Subscribed after the start, so the list holds the later changes and not the initial 10
    // seconds.
    auto sub = p.timeLeftUpdated().Subscribe([&](DurationPowerup&, float left, float) { updates.push_back(left); });
    // From 10 seconds, the step of 4 leaves 6. The zero step and the paused step change nothing,
    // and the rewind of 2 works even while paused and gives 8.
    p.Update(4.0f);
    p.Update(0.0f);
    p.Pause();
    p.Update(1.0f); // paused: not counted
    p.Rewind(2.0f); // gives time back
    p.Resume();
    EXPECT_EQ(updates, (std::vector<float>{6.0f, 8.0f})) << "a zero step changes nothing and raises nothing";
    // 8 - 13 would be -5. The time left is cut off at 0 and the same update ends the powerup.
    p.Update(13.0f);
    EXPECT_EQ(p.timeLeft(), 0.0f) << "-5 is stored as 0";
    EXPECT_EQ(p.state(), State::Inactive);

    p.Start(PowerupOrigin::Pickup);
    p.Update(4.0f);
    // The restart sets the time back to 10 and does not add to it: the 6 seconds left do not make
    // 16.
    p.Start(PowerupOrigin::Pickup);
    EXPECT_EQ(p.timeLeft(), 10.0f) << "a restart gives a full activation";
}

TEST(DurationPowerup, AnInfinitePeriodReplacesTheCountdownAndLetsPickupsBackInItsLastTenSeconds) {
    struct Case {
        double secondsLeft;
        bool infinite, allowSpawn;
    };
    for (const Case& c : std::vector<Case>{
             {0, false, true}, {3600, true, false}, {10.5, true, false}, {10, true, true}, {0.5, true, true}}) {
        SCOPED_TRACE(c.secondsLeft);
        PowerupFixture f;
        DurationPowerup& p = *f.set.scoreBoost;
        // The infinite service is keyed by the powerup's lower-case name.
        f.infinite->secondsLeft["scoreboostpowerup"] = c.secondsLeft;
        p.RunStarted(nullptr);
        p.Start(PowerupOrigin::Pickup);
        p.Update(1.0f);
        EXPECT_EQ(p.isInfinite(), c.infinite);
        // During an infinite period the time left is copied from the service, so 3600 stays 3600
        // after a one-second update. Without one, 10 - 1 = 9.
        EXPECT_FLOAT_EQ(p.timeLeft(), c.infinite ? float(c.secondsLeft) : 9.0f) << "the frame delta is ignored";
        EXPECT_EQ(p.allowSpawn(), c.allowSpawn);
    }
}

TEST(PowerupHandler, NamesIgnoreCaseAndAnEmptyNameIsLogged) {
    PowerupFixture f;
    Powerup* found = nullptr;
    for (const char* name : {"ShieldPowerup", "shieldpowerup", "SHIELDPOWERUP"}) {
        EXPECT_TRUE(f.handler->TryGetPowerup(found, name));
        EXPECT_EQ(found, f.set.shield.get()) << name;
    }
    // A name that belongs to no powerup gives null.
    EXPECT_EQ(f.handler->GetPowerup("ShieldPickup"), nullptr);
    ShieldPowerup* typed = nullptr;
    // This overload finds the powerup by the type of the pointer and needs no name.
    EXPECT_TRUE(f.handler->TryGetPowerup(typed));
    EXPECT_EQ(typed, f.set.shield.get());

    ErrorCapture log;
    EXPECT_FALSE(f.handler->TryGetPowerup(found, ""));
    // found still pointed at the shield from the loop above, so this shows that a failed lookup
    // resets it to null.
    EXPECT_EQ(found, nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], std::make_pair(std::string("PowerupHandler"),
                                            std::string("TryGetPowerup: powerupName was null or empty")));

    // The handler's order is fixed and is not the order of the matrix rows: the shield is at index
    // 4 here but has row 6, and the double jump is at 3 but has row 2.
    std::vector<std::string> order;
    for (const Powerup* p : f.handler->powerups())
        order.push_back(p->lowerCaseName());
    EXPECT_EQ(order,
              (std::vector<std::string>{"coinmagnetpowerup", "coinmultiplierpowerup", "scoreboostpowerup",
                                        "doublejumppowerup", "shieldpowerup", "droneridepowerup", "slowfallpowerup",
                                        "speedsuitpowerup", "powerglovespowerup", "micromissionpowerup"}));
    // The unlock key keeps its capitals, unlike the lower-case name used for lookups.
    EXPECT_EQ(f.set.shield->unlockKey(), "ShieldPowerup");
}

// Rows: 0 magnet, 2 double jump, 3 drone ride, 6 shield.
TEST(PowerupHandler, ActiveInfluencersPauseWhatTheyInfluenceUntilNoneOfThemIsActive) {
    // In each pair the first row influences the second: {3, 0} lets the drone ride pause the
    // magnet, and {2, 0} lets the double jump do the same.
    PowerupFixture f({{3, 0}, {2, 0}});
    auto& magnet = *f.set.coinMagnet;
    auto& drone = *f.set.droneRide;
    auto& jump = *f.set.doubleJump;
    // Makes all the powerups ready to start. No infinite period is set, so none of them starts by
    // itself.
    f.handler->OnRunStarted(nullptr, true);
    struct Step {
        const char* name;
        std::function<void()> act;
        State magnet;
    };
    std::vector<State> magnetAfterStart;
    auto sub = magnet.stateChanged().Subscribe([&](Powerup& p, State n, State o, PowerupOrigin) {
        // Records the state read from the powerup during the event, not the one passed in. The
        // filter keeps starts and leaves out resumes, which come from Paused.
        if (o == State::Inactive) magnetAfterStart.push_back(p.state());
        (void)n;
    });
    // The steps build on one another, so their order matters. The magnet resumes after the double
    // jump ends because the drone ride had ended the step before.
    const std::vector<Step> steps = {
        {"magnet starts", [&] { magnet.Start(PowerupOrigin::Pickup); }, State::Active},
        {"the drone ride pauses it", [&] { drone.Start(PowerupOrigin::Pickup); }, State::Paused},
        {"so does the double jump", [&] { jump.Start(PowerupOrigin::Pickup); }, State::Paused},
        {"one influencer ends, the other holds it", [&] { drone.End(); }, State::Paused},
        {"the last one ends: it resumes", [&] { jump.End(); }, State::Active},
        {"the magnet ends", [&] { magnet.End(); }, State::Inactive},
        {"the drone ride starts first", [&] { drone.Start(PowerupOrigin::Pickup); }, State::Inactive},
        {"a magnet started now is paused at once", [&] { magnet.Start(PowerupOrigin::Pickup); }, State::Paused},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(magnet.state(), s.magnet);
        EXPECT_EQ(f.set.shield->state(), State::Inactive) << "no relation: never touched";
    }
    // The magnet starts twice, and the second time the drone ride is already running. Subscribers
    // still see Active, because the pause is a second change made after the start event.
    EXPECT_EQ(magnetAfterStart, (std::vector<State>{State::Active, State::Active}))
        << "its start event still says Active; the pause follows";
}

TEST(PowerupHandler, PauseAllThenResumeAllRestoresTheSameSetThroughTheMatrix) {
    PowerupFixture f({{3, 0}});
    f.handler->OnRunStarted(nullptr, true);
    f.set.coinMagnet->Start(PowerupOrigin::Pickup);
    // The drone ride pauses the magnet, so the set to restore is mixed: magnet paused, drone ride
    // and shield active.
    f.set.droneRide->Start(PowerupOrigin::Pickup);
    f.set.shield->Start(PowerupOrigin::Pickup);
    auto states = [&] {
        std::vector<State> s;
        for (const Powerup* p : f.handler->powerups())
            s.push_back(p->state());
        return s;
    };
    // Taken before the general pause, to compare all the powerups in handler order afterwards.
    const auto before = states();
    f.handler->PauseAllActivePowerups();
    EXPECT_EQ(f.handler->Count([](const Powerup& p) { return p.state() == State::Active; }), 0);
    f.handler->Update(5.0f);
    // The rewind also reaches paused powerups. The shield ignores the update of 5 and goes from 10
    // to 11, so a rewind may exceed the full duration.
    f.handler->RewindAllActivePowerups(1.0f);
    // The magnet must not come back with the others: its influencer, the drone ride, is active
    // again, so it stays paused as before.
    f.handler->ResumeAllActivePowerups();
    EXPECT_EQ(states(), before);
    EXPECT_FLOAT_EQ(f.set.shield->timeLeft(), 11.0f) << "paused: no countdown, but the rewind gives time back";
    // Ending the drone ride would free the magnet to resume, so this also checks that none is left
    // running or paused once all have been ended.
    f.handler->EndAllPowerups();
    EXPECT_EQ(f.handler->Count([](const Powerup& p) { return p.state() != State::Inactive; }), 0);
}

TEST(PowerupHandler, InfinitePowerupsStartAtTheStartOfAnEndlessRunOnly) {
    for (bool normal : {true, false}) {
        SCOPED_TRACE(normal ? "endless mode" : "challenge");
        PowerupFixture f;
        // Only the shield has an infinite period, so the magnet serves as the check that others
        // are left alone.
        f.infinite->secondsLeft["shieldpowerup"] = 600;
        std::vector<PowerupOrigin> origins;
        // Subscribed before the run starts, since the infinite start happens inside OnRunStarted.
        auto sub = f.set.shield->stateChanged().Subscribe(
            [&](Powerup&, State, State, PowerupOrigin origin) { origins.push_back(origin); });
        f.handler->OnRunStarted(nullptr, normal);
        EXPECT_EQ(f.set.shield->state(), normal ? State::Active : State::Inactive);
        // Compared before OnEndRun, whose ending of the shield would add another origin to the
        // list. In endless mode one start with origin Infinite is expected, and in a challenge
        // none.
        EXPECT_EQ(origins, normal ? std::vector<PowerupOrigin>{PowerupOrigin::Infinite} : std::vector<PowerupOrigin>{});
        EXPECT_EQ(f.set.coinMagnet->state(), State::Inactive);
        f.handler->OnEndRun();
        // An infinite powerup does not outlast its run, even with 600 seconds left.
        EXPECT_EQ(f.set.shield->state(), State::Inactive);
    }
}

} // namespace
