// The HUD's XP counter: its canvas follows the season's state; only with a
// season and a run does it colour its label (modified above a multiplier
// of 1), show "0" and follow the run's total XP, until disabled.

#include "ui/run/XpCounter.h"

#include "HudFixture.h"
#include "core/values/EventVariable.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "liveops/progression/ISeasonPassService.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"

#include <memory>

namespace Vellgate::Tests {
namespace {

using UI::Run::XpCounter;

// A season service in which only the active state and the XP multiplier can be set. The other
// members give fixed answers or do nothing.
class Season final : public LiveOps::Progression::ISeasonPassService {
public:
    bool isUnlocked() const override { return true; }
    bool onboardingCompleted() const override { return true; }
    // The combined state is taken straight from the field, so a test can switch the season off
    // while isUnlocked and onboardingCompleted still say true.
    bool isActiveUnlockedAndOnboarded() const override { return active; }
    std::optional<std::string> GetCurrentSeasonId() const override { return std::nullopt; }
    std::optional<LiveOps::Progression::SeasonInfo> GetCurrentSeasonInfo() const override { return std::nullopt; }
    bool TryGetSeasonXpLayout(LiveOps::Progression::SeasonXpLayout&) const override { return false; }
    bool TryGetXpRequiredToCompleteCurrentSeason(bool, int&) const override { return false; }
    void AccumulateXp(int, float, std::string_view) override {}
    bool TryUnlockPremium() override { return false; }
    float xpMultiplier() const override { return multiplier; }
    void SetXpMultiplier(float) override {}
    float GetXpFromDistance(float distance) const override { return distance; }
    bool active = true;
    float multiplier = 1.0f;
};

// The rows separate the two conditions: the canvas depends on the season alone, whereas following
// the total needs a season and a run.
TEST_F(HudFixture, TheXpCounterFollowsTheRunsTotalXpOnlyWithASeasonAndARun) {
    UI::Core::ColorAsset normal, modified;
    normal._value = Engine::Color::White;
    modified._value = Engine::Color(0.5f, 1.0f, 0.4f, 1.0f);
    struct Row {
        const char* name;
        bool season;
        bool run;
        float multiplier;
        bool follows;
        // Black is the colour planted on the label before the counter starts, so the rows that do
        // not follow expect to find it untouched.
        Engine::Color colour;
    };
    const Row rows[] = {
        {"a season and a run", true, true, 1.0f, true, normal._value},
        {"an XP multiplier above 1", true, true, 1.5f, true, modified._value},
        {"no season", false, true, 1.0f, false, Engine::Color::Black},
        {"no run", true, false, 1.0f, false, Engine::Color::Black},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto season = std::make_shared<Season>();
        season->active = row.season;
        season->multiplier = row.multiplier;
        Vellgate::Core::Values::EventVariable<int> totalXp(0);
        // The run's total is captured by reference and lives for one row only, so the providers
        // are set again in each row. A null total stands for having no run.
        XpCounter::InitializeType([season] { return season; },
                                  [&]() -> const XpCounter::TotalXp* { return row.run ? &totalXp : nullptr; });
        Engine::RectTransform& root = Element("Xp");
        // The object is switched off while the counter is put together, so that its start happens
        // at the SetActive(true) below, when the fields are filled in. Adding it to an active
        // object could start it with null parts.
        root.sceneObject()->SetActive(false);
        auto* counter = root.sceneObject()->AddComponent<XpCounter>();
        counter->_canvas = root.sceneObject()->AddComponent<Engine::Canvas>();
        counter->_xpLabel = Element("Label", &root).sceneObject()->AddComponent<Engine::Label>();
        counter->_xpLabel->setColor(Engine::Color::Black);
        // A text that the counter would not write itself: it shows 0 once it follows, so a
        // remaining dash means that it never started.
        counter->_xpLabel->setText("-");
        counter->_xpLabelColorSetter = counter->_xpLabel->sceneObject()->AddComponent<UI::Core::SetGraphicColor>();
        counter->_xpLabelColorSetter->_graphic = counter->_xpLabel;
        counter->_normalXpColor = &normal;
        counter->_modifiedXpColor = &modified;
        root.sceneObject()->SetActive(true);
        // Without a run the canvas is still enabled although nothing is followed, so the two
        // checks differ in that row.
        EXPECT_EQ(counter->_canvas->enabled(), row.season);
        EXPECT_EQ(counter->following(), row.follows);
        EXPECT_EQ(counter->_xpLabel->text(), row.follows ? "0" : "-");
        EXPECT_EQ(counter->_xpLabel->color(), row.colour);
        // No frame is run here: the label has to change within the call that sets the value.
        totalXp.setValue(1234);
        EXPECT_EQ(counter->_xpLabel->text(), row.follows ? "1234" : "-");
        root.sceneObject()->SetActive(false);
        EXPECT_FALSE(counter->following());
        // The total changes once more after the counter is disabled. A subscription that was still
        // held would turn 1234 into 1300.
        totalXp.setValue(1300);
        EXPECT_EQ(counter->_xpLabel->text(), row.follows ? "1234" : "-") << "let go when disabled";
    }
    // The last providers refer to values of the loop that are gone by now, so they must not stay
    // behind for other tests.
    XpCounter::ResetForTests();
}

} // namespace
} // namespace Vellgate::Tests
