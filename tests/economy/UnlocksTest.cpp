// The unlock service over a fresh save: a table of world and zone cases
// with their events, the one-world rule, keys, cascades inside one Unlock
// call with their analytics, listeners that change subscriptions while an
// event is raised, new-item marks, and the area store's lookup.

#include "EconomyFixture.h"
#include "economy/AreaData.h"
#include "economy/AreaStore.h"
#include "economy/CascadingUnlocks.h"
#include "economy/UnlockService.h"
#include "engine/base/Errors.h"
#include "persistence/save/ChangeableUnlocksData.h"
#include "persistence/save/UnlocksData.h"

#include <functional>

using namespace EconomyTest;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

namespace {

// A code-made unlockable (a powerup, the micro missions) that records its call.
class Unlockable final : public Eco::IUnlock {
public:
    Unlockable(std::string key, Journal& journal) : _key(std::move(key)), _journal(&journal) {}
    std::string unlockKey() const override { return _key; }
    // Records its own line, which lets the tests show that the target is told before the service
    // raises its event.
    void OnUnlocked() override { _journal->push_back("OnUnlocked " + _key); }

private:
    std::string _key;
    Journal* _journal;
};

// Listens to all three events of the service and turns them into journal lines, so one comparison
// covers what was raised, with which values and in which order.
class UnlocksTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        service = std::make_shared<Eco::UnlockService>(save);
        // Subscribed before a test adds listeners of its own, so for a given unlock this line
        // comes ahead of theirs.
        subs.push_back(service->onUnlocked().Subscribe(
            [this](Eco::IUnlock& u) { journal.push_back("unlocked " + u.unlockKey()); }));
        subs.push_back(service->onLevelWorldsUnlocked().Subscribe(
            [this](LevelWorld w) { journal.push_back("worlds " + std::to_string(static_cast<int>(w))); }));
        subs.push_back(service->onLevelZonesUnlocked().Subscribe([this](LevelWorld w, LevelZone z) {
            // The numbers are the raw flag values: Rooftops is 2, Underground is 4 and Zone2 is 2,
            // so \"zones 2 2\" reads as Rooftops, Zone2.
            journal.push_back("zones " + std::to_string(static_cast<int>(w)) + " " +
                              std::to_string(static_cast<int>(z)));
        }));
    }
    std::shared_ptr<Eco::UnlockService> service;
    // Holds the subscriptions for the length of the test. Declared after service, so they are
    // released before this pointer to it is.
    std::vector<Engine::Subscription> subs;
};

// The cases run in order on one service and build on each other: later rows expect what earlier
// rows unlocked. Inserting or moving a row can change the results of those below it.
TEST_F(UnlocksTest, FreshSaveWorldAndZoneTable) {
    struct Case {
        const char* name;
        std::function<bool(Eco::IUnlockService&)> call;
        bool result;
        Journal expected;
    };
    // The save starts with Zone1 recorded for the locked Rooftops, which is why unlocking Zone1
    // and Zone2 raises only \"zones 2 2\". A zone query also needs its world, so Rooftops Zone1 is
    // false at first and true once \"worlds 2\" has been raised. The Are queries want one match;
    // the Is queries want the full set.
    const std::vector<Case> cases = {
        {"main is unlocked", [](auto& s) { return s.IsUnlocked(LevelWorld::Main); }, true, {}},
        {"rooftops is locked", [](auto& s) { return s.IsUnlocked(LevelWorld::Rooftops); }, false, {}},
        {"any of main and rooftops",
         [](auto& s) { return s.AreAnyUnlocked(LevelWorld::Main | LevelWorld::Rooftops); },
         true,
         {}},
        {"zone of a locked world",
         [](auto& s) { return s.IsUnlocked(LevelWorld::Rooftops, LevelZone::Zone1); },
         false,
         {}},
        {"any of zones 3 and 4",
         [](auto& s) { return s.AreAnyUnlocked(LevelWorld::Main, LevelZone::Zone3 | LevelZone::Zone4); },
         true,
         {}},
        {"all of zones 3 and 4",
         [](auto& s) { return s.IsUnlocked(LevelWorld::Main, LevelZone::Zone3 | LevelZone::Zone4); },
         false,
         {}},
        {"zones of a locked world unlock only the new zone",
         [](auto& s) { return s.Unlock(LevelWorld::Rooftops, LevelZone::Zone1 | LevelZone::Zone2); },
         true,
         {"zones 2 2"}},
        {"zones do not unlock the world", [](auto& s) { return s.IsUnlocked(LevelWorld::Rooftops); }, false, {}},
        {"only the new world is raised",
         [](auto& s) { return s.Unlock(LevelWorld::Main | LevelWorld::Rooftops); },
         true,
         {"worlds 2"}},
        {"the zone now counts",
         [](auto& s) { return s.IsUnlocked(LevelWorld::Rooftops, LevelZone::Zone1 | LevelZone::Zone2); },
         true,
         {}},
        {"unlocked worlds again", [](auto& s) { return s.Unlock(LevelWorld::Rooftops); }, false, {}},
        {"unlocked zones again", [](auto& s) { return s.Unlock(LevelWorld::Main, LevelZone::Zone1); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so the queries are also checked to raise nothing.
        journal.clear();
        EXPECT_EQ(c.call(*service), c.result);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(UnlocksTest, ZoneOperationsTakeExactlyOneWorld) {
    // Covers both sides of the rule: no world, and two worlds combined in one value.
    for (LevelWorld world : {LevelWorld::None, LevelWorld::Main | LevelWorld::Underground}) {
        const std::vector<std::function<void()>> calls = {
            [&] { (void)service->Unlock(world, LevelZone::Zone1); },
            [&] { (void)service->IsUnlocked(world, LevelZone::Zone1); },
            [&] { (void)service->AreAnyUnlocked(world, LevelZone::Zone1); },
        };
        for (const auto& call : calls) {
            try {
                call();
                // Not fatal, so the remaining calls are still tried when one of them does not
                // throw.
                ADD_FAILURE() << "no error";
            } catch (const Engine::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Must be exactly one world");
                // The name is the parameter's name as the service reports it, independent of the
                // loop variable here.
                EXPECT_EQ(e.paramName(), "world");
            }
        }
    }
    // The refusal comes before any event, for Unlock as well as for the two queries.
    EXPECT_TRUE(journal.empty());
}

TEST_F(UnlocksTest, AWorldWithoutAZoneEntryGetsOne) {
    Save::UnlocksData record;
    // Removes the world entries altogether, which is different from a world whose entry holds no
    // zones.
    record.unlockedZonesByWorld.clear();
    save->unlocks().LoadData(record);
    EXPECT_TRUE(service->Unlock(LevelWorld::Underground, LevelZone::Zone2));
    EXPECT_EQ(journal, (Journal{"zones 4 2"}));
    // Read from the local record, so this also pins that the loaded save data writes through to
    // the object it was given and not to a copy.
    EXPECT_EQ(record.unlockedZonesByWorld.find(LevelWorld::Underground)->second, LevelZone::Zone2);
}

TEST_F(UnlocksTest, AKeyUnlocksOnce) {
    Unlockable room("HIDEOUT-VaultRoom", journal);
    EXPECT_FALSE(service->IsUnlocked(room));
    EXPECT_TRUE(service->Unlock(room));
    // A repeat answers false and adds no line: the journal below holds one OnUnlocked and one
    // event for two calls.
    EXPECT_FALSE(service->Unlock(room));
    EXPECT_TRUE(service->IsUnlocked(room));
    EXPECT_EQ(journal, (Journal{"OnUnlocked HIDEOUT-VaultRoom", "unlocked HIDEOUT-VaultRoom"}));
}

TEST_F(UnlocksTest, CascadesRunInsideTheFirstUnlockAndReportNamedTargets) {
    auto analytics = std::make_shared<RecordingFeatureUnlockAnalytics>(journal);
    // The asset types find the service and the save through static getters, so both must be
    // registered before an asset is unlocked.
    Eco::UnlockAsset::InitializeType([this] { return service; });
    Eco::UnlockAssetNewState::InitializeType([this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    Unlockable slowFall("slowfall", journal), powerGloves("powergloves", journal),
        microMissions("MICRO_MISSION_UNLOCK", journal);
    Eco::UnlockAssetNewState slowFallUpgrade, powerGlovesUpgrade;
    slowFallUpgrade._unlockKey = "SlowFallDuration";
    powerGlovesUpgrade._unlockKey = "PowerGlovesDuration";
    Eco::UnlockAsset journey;
    journey._unlockKey = "PlayersJourney";
    // Unlocked before the cascades exist, so no event will announce it to them. The constructor
    // has to catch up on it by itself.
    ASSERT_TRUE(service->Unlock(slowFall));
    journal.clear();

    // Each entry gives a source, its target and the analytics name. With nullopt the target is
    // unlocked without a feature line.
    Eco::CascadingUnlocks cascades(service, analytics,
                                   {{&slowFall, &slowFallUpgrade, "slowfallduration"},
                                    {&powerGloves, &powerGlovesUpgrade, "powerglovesduration"},
                                    {&journey, &microMissions, std::nullopt}});
    // An already unlocked key is ensured at construction.
    EXPECT_EQ(journal, (Journal{"unlocked SlowFallDuration", "feature slowfallduration"}));
    // The new-state asset also marks its key as new in the inventory, here for a target unlocked
    // by the constructor.
    EXPECT_TRUE(save->inventory().IsNew("SlowFallDuration"));

    journal.clear();
    ASSERT_TRUE(service->Unlock(powerGloves));
    // The source is finished first, with its own call and event, then the target follows and is
    // reported. The lines are there as soon as Unlock returns, so nothing is put off. Assets write
    // no OnUnlocked line, as that one comes from the recording class above.
    EXPECT_EQ(journal, (Journal{"OnUnlocked powergloves", "unlocked powergloves", "unlocked PowerGlovesDuration",
                                "feature powerglovesduration"}));
    journal.clear();
    ASSERT_TRUE(service->Unlock(journey));
    EXPECT_EQ(journal,
              (Journal{"unlocked PlayersJourney", "OnUnlocked MICRO_MISSION_UNLOCK", "unlocked MICRO_MISSION_UNLOCK"}));
    EXPECT_TRUE(journey.isUnlocked());
    EXPECT_TRUE(service->IsUnlocked(microMissions));

    // A target that was already unlocked is not reported again.
    journal.clear();
    // Built while the first set is still alive, over a pair whose source and target are both
    // unlocked. Neither the unlock nor the report is repeated.
    Eco::CascadingUnlocks again(service, analytics, {{&slowFall, &slowFallUpgrade, "slowfallduration"}});
    EXPECT_TRUE(journal.empty());
}

TEST_F(UnlocksTest, ListenersMayChangeSubscriptionsWhileRaised) {
    Unlockable a("a", journal), b("b", journal);
    // Declared outside the listener, which captures them by reference, so they outlive the call
    // that changes them.
    Engine::Subscription self, added;
    self = service->onUnlocked().Subscribe([&](Eco::IUnlock& u) {
        journal.push_back("self " + u.unlockKey());
        // Drops the listener while it is running. The lambda goes on to use its captures below, so
        // its closure must survive until the call returns.
        self = Engine::Subscription();
        added = service->onUnlocked().Subscribe([&](Eco::IUnlock& v) { journal.push_back("added " + v.unlockKey()); });
        (void)service->Unlock(b);
    });
    ASSERT_TRUE(service->Unlock(a));
    // The added listener has no line for a, because it joined while a was being raised, but it
    // hears the nested b. The dropped one has no line for b. The nested unlock runs to its end
    // inside the outer one.
    EXPECT_EQ(journal, (Journal{"OnUnlocked a", "unlocked a", "self a", "OnUnlocked b", "unlocked b", "added b"}));
}

TEST_F(UnlocksTest, AreaStoreGivesTheFirstMatchingArea) {
    Eco::AreaData wide, narrow, roof;
    wide._world = LevelWorld::Main;
    wide._zone = LevelZone::Zone1 | LevelZone::Zone2;
    wide._nameKey = Vellgate::Localization::StringIDKey("AreaMain");
    narrow._world = LevelWorld::Main;
    narrow._zone = LevelZone::Zone2;
    roof._world = LevelWorld::Rooftops;
    roof._zone = LevelZone::Zone1;
    Eco::AreaStore store;
    // The order decides: both wide and narrow cover Main Zone2.
    store._areas = {&wide, &narrow, &roof};
    // The wide area wins because it comes first, although narrow matches the zone exactly. There
    // is no search for the best fit.
    EXPECT_EQ(store.GetAreaData(LevelWorld::Main, LevelZone::Zone2), &wide);
    EXPECT_EQ(store.GetAreaData(LevelWorld::Rooftops, LevelZone::Zone1), &roof);
    // The world matches but the zone does not; no match gives null.
    EXPECT_EQ(store.GetAreaData(LevelWorld::Rooftops, LevelZone::Zone2), nullptr);
    // A combined zone value is written as its single flags, followed by the name key.
    EXPECT_EQ(wide.ToString(), "AreaData: Main, Zone1, Zone2, AreaMain");
}

} // namespace
