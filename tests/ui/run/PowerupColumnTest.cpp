// The HUD's powerup column: a cell per timed powerup (another kind logged
// once at load), sorted paused first, then active, each longest time left
// first; the bars' values, the grey-out, the infinite look and its
// shorthand, a duration of 0, and the shield's cell with its coin counter.

#include "../../interactables/PowerupFixture.h"
#include "HudFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/UISlider.h"
#include "ui/run/ActivePowerupCell.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/ShieldCoinCounterUI.h"

#include <algorithm>
#include <string>

namespace Vellgate::Tests {

// A powerup kind the column cannot show.
class Gadget final : public Interactables::Powerup {
public:
    // The null arguments do because the test never starts this powerup; the column needs just its
    // type. The class stands outside the unnamed namespace below, so its qualified name is the
    // plain Vellgate::Tests::Gadget that the logged message is compared with.
    Gadget() : Interactables::Powerup("Gadget", nullptr, nullptr, nullptr) {}
};

namespace {

using Interactables::PowerupOrigin;
using UI::Run::ActivePowerupCell;
using UI::Run::IngamePowerupUI;

// Holds real powerups from PowerupFixture and hand-built templates for a cell and the coin
// counter. A test first registers the sources, then constructs the column from the payload, then
// hooks its events; Column() does all three in that order.
class PowerupColumnTest : public HudFixture {
protected:
    PowerupColumnTest() {
        // Each powerup is told of the run before a test calls Start on it, with no run object
        // behind it.
        for (Interactables::Powerup* p : powerups.handler->powerups())
            p->RunStarted(nullptr);
        Engine::RectTransform& cellRoot = Element("CellTemplate");
        auto* cell = cellRoot.sceneObject()->AddComponent<ActivePowerupCell>();
        cell->_icon = Element("Icon", &cellRoot).sceneObject()->AddComponent<Engine::Image>();
        cell->_greyout = Element("Greyout", &cellRoot).sceneObject()->AddComponent<Engine::Image>();
        cell->_duationSlider = Element("Bar", &cellRoot).sceneObject()->AddComponent<UI::Core::UISlider>();
        cell->_pulseEffectOverlay = Element("Pulse", &cellRoot).sceneObject()->AddComponent<Engine::Image>();
        // The label hangs below the timer object, so switching that one object on or off takes the
        // infinite look and its text together.
        Engine::RectTransform& timer = Element("InfiniteTimer", &cellRoot);
        cell->_infiniteTimer = timer.sceneObject();
        cell->_infiniteTimerLabel = Element("Label", &timer).sceneObject()->AddComponent<Engine::Label>();
        // The templates stand beside the column's container, not in it, so they do not add to the
        // child count the first test checks.
        cellRoot.sceneObject()->SetActive(false);
        Engine::RectTransform& counterRoot = Element("CounterTemplate");
        auto* counter = counterRoot.sceneObject()->AddComponent<UI::Run::ShieldCoinCounterUI>();
        counter->_label = Element("Coins", &counterRoot).sceneObject()->AddComponent<Engine::Label>();
        payload.powerupContainer = &Element("Column");
        payload.durationPowerupTemplate = cell;
        payload.shieldCoinCounterTemplate = counter;
    }
    // The sources are held for the whole type and one of them captures this fixture, so they are
    // dropped before its powerups go; otherwise the next test would start with a callback into a
    // dead object.
    ~PowerupColumnTest() override { IngamePowerupUI::ResetForTests(); }

    // Must run before a column is constructed. The list is captured by value, so adding to the
    // caller's vector afterwards changes nothing, while the powerups in it are plain pointers that
    // have to outlive the column.
    void UseSources(std::vector<Interactables::Powerup*> list) {
        IngamePowerupUI::Sources sources;
        sources.powerups = [list] { return list; };
        // Names the one powerup that has no cell on purpose, which lets the column tell it from a
        // kind it cannot show.
        sources.microMissionPowerup = [this]() -> const Interactables::Powerup* {
            return powerups.set.microMission.get();
        };
        IngamePowerupUI::InitializeType(std::move(sources));
    }
    std::unique_ptr<IngamePowerupUI> Column() {
        UseSources(powerups.handler->powerups());
        auto column = std::make_unique<IngamePowerupUI>(payload, nullptr);
        column->HookEvents();
        return column;
    }
    static float Bar(const ActivePowerupCell& cell) { return cell._duationSlider->value(); }

    PowerupFixture powerups;
    IngamePowerupUI::Payload payload;
};

TEST_F(PowerupColumnTest, EveryTimedPowerupGetsACellAndAnotherKindIsLoggedOnceAtLoad) {
    // The capture has to exist before the column, since the message is logged while the column is
    // constructed.
    ErrorCapture errors;
    Gadget gadget;
    std::vector<Interactables::Powerup*> list = powerups.handler->powerups();
    list.push_back(&gadget);
    UseSources(list);
    // No HookEvents here: the cells, the counter and the message are all there after construction
    // alone.
    IngamePowerupUI column(payload, nullptr);
    // The coin counter does not raise this number, because it is a child of the shield's cell and
    // not of the container.
    EXPECT_EQ(payload.powerupContainer->childCount(), 9) << "nine timed powerups; the micro mission has none";
    EXPECT_EQ(column.CellOf(gadget), nullptr);
    EXPECT_EQ(column.CellOf(*powerups.set.microMission), nullptr);
    // Two entries of the list end up without a cell, but just the gadget is reported; the micro
    // mission is left out silently.
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0].first, "IngamePowerupUI");
    EXPECT_EQ(errors.errors[0].second, "Unable to display powerup 'Vellgate::Tests::Gadget'");
    ActivePowerupCell* shield = column.CellOf(*powerups.set.shield);
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(column.shieldCoinCounter(), nullptr);
    EXPECT_EQ(column.shieldCoinCounter()->transform()->parent(), shield->transform()) << "in the shield's cell";
    EXPECT_FALSE(column.shieldCoinCounter()->sceneObject()->activeSelf()) << "no coin collection yet";
    for (const Interactables::DurationPowerup* p : column.displayOrder())
        EXPECT_FALSE(column.CellOf(*p)->sceneObject()->activeSelf()) << "cells start hidden";
}

TEST_F(PowerupColumnTest, CellsArePausedFirstThenActiveLongestTimeLeftFirstWithTheirBars) {
    auto column = Column();
    auto& magnet = *powerups.set.coinMagnet;
    auto& jump = *powerups.set.doubleJump;
    auto& fall = *powerups.set.slowFall;
    magnet.Start(PowerupOrigin::Pickup);
    magnet.Update(4.0f);
    jump.Start(PowerupOrigin::Pickup);
    jump.Update(1.234f);
    fall.Start(PowerupOrigin::Pickup);
    fall.Update(8.0f);
    // Takes the first three places of the whole order, which has an entry for each of the nine
    // timed powerups, so begin() + 3 stays in range. With three powerups running, these are the
    // places they fill.
    const auto order = [&] {
        std::vector<const Interactables::Powerup*> shown(column->displayOrder().begin(),
                                                         column->displayOrder().begin() + 3);
        return shown;
    };
    jump.Update(0.0f);
    struct Row {
        const Interactables::DurationPowerup* powerup;
        float bar;
        bool pulsing;
    };
    // 10 s each: 6, 8.766 and 2 s left; the pulse starts below 3 s.
    const Row rows[] = {{&magnet, 0.6f, false}, {&jump, 0.88f, false}, {&fall, 0.2f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.powerup->lowerCaseName());
        ActivePowerupCell& cell = *column->CellOf(*row.powerup);
        EXPECT_TRUE(cell.sceneObject()->activeSelf());
        EXPECT_FLOAT_EQ(Bar(cell), row.bar);
        EXPECT_EQ(cell._pulseEffectOverlay->enabled(), row.pulsing);
    }
    // The pulse runs over the last 3 s. With 2 s left a third of it has passed, so the overlay's
    // alpha is the curve at 1 - 2/3.
    EXPECT_FLOAT_EQ(column->CellOf(fall)->_pulseEffectOverlay->color().a,
                    column->CellOf(fall)->PulseCurve(1.0f - 2.0f / 3.0f));

    // The sort runs at each change; a pause puts its cell first, greyed.
    magnet.Pause();
    // The magnet has 6 s left and the jump 8.766 s, so by time alone the jump would lead. It comes
    // second because being paused is compared before the time left.
    EXPECT_EQ(order(), (std::vector<const Interactables::Powerup*>{&magnet, &jump, &fall}));
    // The display order is a list of its own, so the transforms are checked as well: a sort that
    // left the sibling indices alone would not move anything on screen.
    EXPECT_EQ(column->CellOf(magnet)->transform()->siblingIndex(), 0);
    EXPECT_EQ(column->CellOf(fall)->transform()->siblingIndex(), 2);
    EXPECT_TRUE(column->CellOf(magnet)->_greyout->enabled());
    EXPECT_EQ(column->CellOf(magnet)->_icon->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    magnet.Resume();
    // Without the pause the time left decides again: 8.766 s, then 6 s, then 2 s.
    EXPECT_EQ(order(), (std::vector<const Interactables::Powerup*>{&jump, &magnet, &fall}));
    EXPECT_FALSE(column->CellOf(magnet)->_greyout->enabled());
    EXPECT_EQ(column->CellOf(magnet)->_icon->color(), Engine::Color::White);

    // Ended cells go last and hide; picked up again, an ended one starts anew.
    jump.End();
    // Searches the whole order, as an ended powerup may stand behind the three places that order()
    // returns.
    const auto place = [&](const Interactables::Powerup& p) {
        const auto& shown = column->displayOrder();
        return std::find(shown.begin(), shown.end(), &p) - shown.begin();
    };
    EXPECT_GT(place(jump), place(fall)) << "after the active ones";
    EXPECT_FALSE(column->CellOf(jump)->isActive());
    EXPECT_FALSE(column->CellOf(jump)->sceneObject()->activeSelf());
    jump.Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(column->CellOf(jump)->isActive());
    // The new start gives the jump its full time again, ahead of the magnet's 6 s and the slow
    // fall's 2 s.
    EXPECT_EQ(order().front(), &jump) << "10 s left, the longest";
}

// The banner announces a powerup picked up for the first time ever; its
// cell follows a second of real time later (a slowed run does not hold it
// back). Another pickup's cell shows at once.
TEST_F(PowerupColumnTest, AnAnnouncedFirstPickupsCellFollowsOneSecondOfRealTimeLater) {
    // Set up by hand instead of with Column(), because HookEvents takes the question whether a
    // pickup is announced and the delay in seconds here.
    UseSources(powerups.handler->powerups());
    IngamePowerupUI column(payload, nullptr);
    auto& announced = *powerups.set.coinMagnet;
    auto& known = *powerups.set.doubleJump;
    column.HookEvents([&](Interactables::Powerup& powerup, PowerupOrigin) { return &powerup == &announced; }, 1.0f);
    // At half speed one second of game time lasts two real ones, so a delay counted in game time
    // would still hide the cell at the last check.
    Engine::Time::setTimeScale(0.5f);
    announced.Start(PowerupOrigin::Pickup);
    known.Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(column.CellOf(known)->sceneObject()->activeSelf()) << "not announced: at once";
    // The two stretches end at 0.98 s and 1.02 s, just before and just after the delay of 1 s,
    // which pins the moment to within 0.02 s on either side.
    runtime.RunFrames(FramesOf(0.98f));
    EXPECT_FALSE(column.CellOf(announced)->sceneObject()->activeSelf()) << "still behind its banner";
    runtime.RunFrames(FramesOf(0.04f));
    EXPECT_TRUE(column.CellOf(announced)->sceneObject()->activeSelf()) << "after 1 s of real time";
    column.UnhookEvents();
}

TEST_F(PowerupColumnTest, AShieldFromTheShieldButtonShowsNoCell) {
    auto column = Column();
    auto& shield = *powerups.set.shield;
    // The same shield is started twice and just the origin differs, so the origin alone decides
    // whether its cell becomes active.
    shield.Start(PowerupOrigin::ShieldButton);
    EXPECT_FALSE(column->CellOf(shield)->isActive());
    shield.End();
    shield.Start(PowerupOrigin::Pickup);
    EXPECT_TRUE(column->CellOf(shield)->isActive());
}

TEST_F(PowerupColumnTest, AnInfiniteStartShowsItsShorthandUntilTheTimeLeftDropsBelowTheDuration) {
    auto column = Column();
    auto& magnet = *powerups.set.coinMagnet;
    // The seconds left are filed under the powerup's lower-case name and have to be there before
    // Start, which begins an infinite powerup from them.
    powerups.infinite->secondsLeft[magnet.lowerCaseName()] = 7300.0;
    magnet.Start(PowerupOrigin::Infinite);
    ActivePowerupCell& cell = *column->CellOf(magnet);
    ASSERT_TRUE(cell.followsInfinite());
    EXPECT_FLOAT_EQ(Bar(cell), 1.0f);
    EXPECT_TRUE(cell._infiniteTimer->activeSelf());
    struct Row {
        float timeLeft;
        const char* shown;
    };
    // The largest whole unit is shown and the rest is cut off, not rounded: 3599 s is 59.98
    // minutes and reads 59m. A plus follows hours alone. The last row equals the duration of 10 s
    // and still counts as infinite, since the switch needs a value below it.
    const Row rows[] = {{7300.0f, "2h+"}, {3600.0f, "1h+"}, {3599.0f, "59m"},
                        {60.0f, "1m"},    {59.0f, "59s"},   {10.0f, "10s"}};
    for (const Row& row : rows) {
        cell.SetProgressForInfinite(magnet, row.timeLeft, 10.0f);
        EXPECT_EQ(cell._infiniteTimerLabel->text(), row.shown) << row.timeLeft;
    }
    // 9 s is the first value under the duration, so the cell leaves the infinite look and the bar
    // goes from constantly full to the real share, 9 / 10.
    cell.SetProgressForInfinite(magnet, 9.0f, 10.0f);
    EXPECT_FALSE(cell.followsInfinite()) << "timed from now on";
    EXPECT_FALSE(cell._infiniteTimer->activeSelf());
    EXPECT_FLOAT_EQ(Bar(cell), 0.9f);
}

TEST_F(PowerupColumnTest, ADurationOfZeroShowsAFullOrEmptyBarAndIsLoggedOnce) {
    auto column = Column();
    auto& magnet = *powerups.set.coinMagnet;
    ActivePowerupCell& cell = *column->CellOf(magnet);
    // Capturing begins after the column is built, so just the messages of the two calls below are
    // counted.
    ErrorCapture errors;
    // There is no share to compute with a duration of 0, so the time left decides: anything left
    // gives a full bar, nothing left an empty one. The second call meets the same duration and
    // stays quiet.
    cell.SetProgress(magnet, 5.0f, 0.0f);
    EXPECT_FLOAT_EQ(Bar(cell), 1.0f);
    cell.SetProgress(magnet, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Bar(cell), 0.0f);
    EXPECT_EQ(errors.errors.size(), 1u);
}

} // namespace
} // namespace Vellgate::Tests
