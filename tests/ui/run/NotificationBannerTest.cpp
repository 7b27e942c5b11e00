// The in-run banner of firsts: which chunk entries, new-area triggers and
// powerup pickups it announces (a table of the rules), firsts shown in
// arrival order 0.2 s apart on the engine's frame time, each adding the
// run's slow-down, and a banner cut during its scale-out shown whole again.

#include "HudFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "interactables/Powerup.h"
#include "level/chunks/LevelChunk.h"
#include "ui/run/InGameNotificationUI.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Level::LevelWorld;
using Level::LevelZone;
using UI::Run::InGameNotificationUI;

// The smallest powerup that can be picked up. The pickup counts know it by its lower-case name,
// "jetpack".
class Jetpack final : public Interactables::Powerup {
public:
    Jetpack() : Interactables::Powerup("Jetpack", nullptr, nullptr, nullptr) {}
};

// The members are public because the table's functions reach them through a NotificationBannerTest
// reference, which the derived test class could not do with protected ones.
class NotificationBannerTest : public HudFixture {
public:
    NotificationBannerTest() {
        Engine::RectTransform& root = Element("Banner");
        banner = root.sceneObject()->AddComponent<InGameNotificationUI>();
        banner->_canvasGroup = root.sceneObject()->AddComponent<Engine::CanvasGroup>();
        banner->_icon = Element("Icon", &root).sceneObject()->AddComponent<Engine::Image>();
        banner->_nameLabel = Element("Name", &root).sceneObject()->AddComponent<Engine::Label>();
        banner->_newLabel = Element("New", &root).sceneObject()->AddComponent<Engine::Image>();
        banner->_background = &Element("Background", &root);
        banner->_worldZoneBlacklist = {{LevelWorld::Main, LevelZone::Zone3}};
        // Written in lower case, like the names the banner compares: a powerup called "Blocked" is
        // caught by this entry.
        banner->_powerupBlacklist = {"blocked"};

        InGameNotificationUI::Sources sources;
        sources.area = [](LevelWorld world, LevelZone zone) -> std::optional<InGameNotificationUI::Area> {
            return InGameNotificationUI::Area{world,
                                              zone,
                                              "Area" + std::to_string(static_cast<int>(world)) + "-" +
                                                  std::to_string(static_cast<int>(zone)),
                                              "Areas/Icon",
                                              {}};
        };
        sources.hasVisitedWorld = [this](LevelWorld w) { return visitedWorlds.count(w) > 0; };
        sources.hasVisited = [this](LevelWorld w, LevelZone z) { return visited.count({w, z}) > 0; };
        // A visit records both the world and the zone, since the two questions above are answered
        // from separate sets.
        sources.visit = [this](LevelWorld w, LevelZone z) {
            visitedWorlds.insert(w);
            visited.insert({w, z});
        };
        sources.savedPickups = [this](const std::string& name) { return name == "known" ? 1 : 0; };
        sources.powerupBanner = [](const Interactables::Powerup& p) {
            return std::optional<InGameNotificationUI::ShowData>({p.lowerCaseName(), "Powerups/Icon", std::nullopt});
        };
        sources.addTimeModifier = [this](float start, float target, float duration, const Engine::AnimationCurve&) {
            // Stamped with elapsed, which only Step advances. A test that checks these times has
            // to run its frames through Step or TimeUntil.
            modifiers.push_back({elapsed, start, target, duration});
        };
        InGameNotificationUI::InitializeType(std::move(sources));
        banner->Setup(nullptr);
        // False stands for a normal run; the rules test passes true for a tutorial run, in which
        // nothing is announced.
        banner->Showing(false);
    }
    ~NotificationBannerTest() override { InGameNotificationUI::ResetForTests(); }

    Level::LevelChunk& Chunk(LevelWorld world, LevelZone zone) {
        auto* chunk = Element("Chunk").sceneObject()->AddComponent<Level::LevelChunk>();
        chunk->_world = world;
        chunk->setZone(zone);
        return *chunk;
    }
    void Step() {
        runtime.RunFrame();
        elapsed += Frame;
    }
    // Gives up at 20 s, so a banner that never gets there fails a check instead of hanging the
    // test. The result is the time since the test began, not the length of this wait, which is why
    // the callers subtract.
    float TimeUntil(const std::function<bool()>& done) {
        while (!done() && elapsed < 20.0f)
            Step();
        return elapsed;
    }

    struct Modifier {
        float at, start, target, duration;
    };
    InGameNotificationUI* banner = nullptr;
    std::set<LevelWorld> visitedWorlds;
    // The starting zone counts as visited while visitedWorlds is empty, so the row for Main and
    // Zone1 is refused on account of its zone.
    std::set<std::pair<LevelWorld, LevelZone>> visited{{LevelWorld::Main, LevelZone::Zone1}};
    std::vector<Modifier> modifiers;
    float elapsed = 0.0f;
};

TEST_F(NotificationBannerTest, AnnouncesEachFirstByItsRules) {
    struct Row {
        const char* name;
        std::function<bool(NotificationBannerTest&)> offer; // true: a banner queued
        bool announced;
    };
    Jetpack jetpack;
    const Engine::OrderedMap<std::string, int> once{{"jetpack", 1}};
    const Engine::OrderedMap<std::string, int> twice{{"jetpack", 2}};
    const auto chunk = [](LevelWorld w, LevelZone z) {
        return [w, z](NotificationBannerTest& t) {
            // The call's own result is not used, so a banner is noticed by the sum of those
            // queued, shown and showing. The queue alone would miss the first one, which is shown
            // at once.
            const std::size_t before = t.banner->queued() + t.banner->shownNames().size() + t.banner->showing();
            t.banner->OnTraveledToNewZone(&t.Chunk(w, z));
            return t.banner->queued() + t.banner->shownNames().size() + t.banner->showing() > before;
        };
    };
    const auto pickup = [&jetpack](const Engine::OrderedMap<std::string, int>* counts, Interactables::PowerupOrigin o) {
        return [&jetpack, counts, o](NotificationBannerTest& t) {
            return t.banner->OnPowerUpPickedUp(jetpack, counts, o);
        };
    };
    using O = Interactables::PowerupOrigin;
    // The counts already include the pickup on offer, so 1 is the run's first and 2 a repeat.
    // Missing counts do not stand in the way, as the shield button's row shows. In the main world
    // each zone is a first of its own; elsewhere the world decides.
    const Row rows[] = {
        {"a main-world zone not visited", chunk(LevelWorld::Main, LevelZone::Zone2), true},
        {"a main-world zone visited", chunk(LevelWorld::Main, LevelZone::Zone1), false},
        {"a blacklisted world and zone", chunk(LevelWorld::Main, LevelZone::Zone3), false},
        {"another world not visited, whatever its zone", chunk(LevelWorld::Rooftops, LevelZone::Zone5), true},
        {"a first pickup", pickup(&once, O::Pickup), true},
        {"a first pickup from the shield button", pickup(nullptr, O::ShieldButton), true},
        {"the run's second pickup", pickup(&twice, O::Pickup), false},
        {"an internal start", pickup(&once, O::Internal), false},
        {"an infinite start", pickup(&once, O::Infinite), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.offer(*this), row.announced) << row.name;
        // Cuts the row's banner, so that the next row does not start behind it.
        banner->Hiding();
    }

    class Named final : public Interactables::Powerup {
    public:
        explicit Named(const char* name) : Interactables::Powerup(name, nullptr, nullptr, nullptr) {}
    };
    // Without counts the run itself gives no reason to refuse, so here only the blacklist and
    // below only the saved pickup can turn the powerup down.
    EXPECT_FALSE(banner->OnPowerUpPickedUp(Named("Blocked"), nullptr, O::Pickup)) << "blacklisted";
    EXPECT_FALSE(banner->OnPowerUpPickedUp(Named("Known"), nullptr, O::Pickup)) << "the save counts a pickup";

    banner->Showing(true);
    EXPECT_FALSE(banner->OnPowerUpPickedUp(jetpack, &once, O::Pickup)) << "a tutorial run";
    // Zone4 is neither visited nor blacklisted, so in a normal run it would be announced.
    banner->OnTraveledToNewZone(&Chunk(LevelWorld::Main, LevelZone::Zone4));
    EXPECT_EQ(banner->queued(), 0u);
    EXPECT_FALSE(banner->showing());
}

TEST_F(NotificationBannerTest, FirstsShowInArrivalOrderTwoTenthsApartEachSlowingTheRun) {
    banner->OnTraveledToNewZone(&Chunk(LevelWorld::Main, LevelZone::Zone2));
    // Arrives while the first banner is up, so it has to wait its turn.
    banner->OnTraveledToNewZone(&Chunk(LevelWorld::Rooftops, LevelZone::Zone1));
    // The first banner shows within the call itself, before a frame has run.
    ASSERT_EQ(banner->shownNames().size(), 1u);
    EXPECT_EQ(banner->_nameLabel->text(), "Area1-2");
    EXPECT_FLOAT_EQ(banner->_canvasGroup->alpha(), 1.0f);
    // Scale-in to the name's end (0.4 + 0.3), the hold (0.5), the
    // scale-out (0.3), the wait (0.2): the next one at 1.7 s.
    const float second = TimeUntil([&] { return banner->shownNames().size() == 2; });
    EXPECT_NEAR(second, 1.7f, 3 * Frame);
    EXPECT_EQ(banner->_nameLabel->text(), "Area2-1");
    ASSERT_EQ(modifiers.size(), 2u);
    // Each banner adds a slow-down of its own, from 0.2 back to 1.0 over 3 s. Banners follow each
    // other after 1.7 s, so two of them overlap.
    for (const Modifier& m : modifiers) {
        EXPECT_FLOAT_EQ(m.start, 0.2f);
        EXPECT_FLOAT_EQ(m.target, 1.0f);
        EXPECT_FLOAT_EQ(m.duration, 3.0f);
    }
    EXPECT_NEAR(modifiers[1].at - modifiers[0].at, 1.7f, 3 * Frame) << "the second added while the first still runs";
    // The banner still counts as showing during its closing wait of 0.2 s, so the end comes a full
    // 1.7 s after the second one's start.
    const float end = TimeUntil([&] { return !banner->showing(); });
    EXPECT_NEAR(end - second, 1.7f, 3 * Frame) << "the last one with its wait too";
    EXPECT_FLOAT_EQ(banner->_canvasGroup->alpha(), 0.0f);
    // Invisible through its alpha, but with the scale already back at 1 for the next banner.
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.0f);
}

TEST_F(NotificationBannerTest, ABannerCutDuringItsScaleOutShowsWholeAgain) {
    banner->OnTraveledToNewZone(&Chunk(LevelWorld::Main, LevelZone::Zone2));
    TimeUntil([&] { return banner->transform()->localScale().x < 0.9f; });
    // The wait above also ends on its time limit, so this makes sure that the cut really falls
    // into the scale-out.
    ASSERT_LT(banner->transform()->localScale().x, 0.9f) << "scaling out";
    banner->Hiding();
    banner->Showing(false);
    EXPECT_FLOAT_EQ(banner->_canvasGroup->alpha(), 0.0f);
    // Another zone than before, as Zone2 has had its announcement.
    banner->OnTraveledToNewZone(&Chunk(LevelWorld::Main, LevelZone::Zone5));
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.0f);
    // One frame is enough: a scale-out still running would shrink the new banner in it.
    Step();
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.0f) << "the old scale-out no longer runs";
    EXPECT_FLOAT_EQ(banner->_canvasGroup->alpha(), 1.0f);
}

} // namespace
} // namespace Vellgate::Tests
