// The reward slider: boxes by the revealed reward count, locks by the fill,
// the tooltip kept on screen, the power box moving only on change.

#include "MissionTeamFixture.h"
#include "ScriptedServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"
#include "ui/menu/missions/MissionPowerBox.h"
#include "ui/menu/missions/MissionRewardBox.h"
#include "ui/menu/missions/MissionRewardSlider.h"

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

// Checks the reward slider on a mission with four rewards, and two of its helpers on their own.
// The constructor builds an inactive box template and a slider that makes its boxes from it.
// SetRewards puts scripted services around the real ones to fix how many rewards are revealed,
// then fills the slider. The tests move the fill and read every box back as a short text. The
// tooltip and the power box are tested without the slider.
class RewardSliderTest : public MissionTeamFixture {
protected:
    RewardSliderTest() {
        kit.rewards._missionRewards = {Economy::Loot(&kit.coins, 10), Economy::Loot(&kit.keys, 2)};
        kit.coins._icon = "Icons/Coin";
        kit.keys._icon = "Icons/Key";
        lockedFill._value = Engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
        unlockedFill._value = Engine::Color(1.0f, 0.8f, 0.0f, 1.0f);

        Engine::SceneObject* boxObject = Object("BoxTemplate");
        boxTemplate = boxObject->AddComponent<MissionRewardBox>();
        boxTemplate->_fill = boxObject->AddComponent<Engine::Image>();
        boxTemplate->_rewardIcon = Object("Icon", boxObject->transform())->AddComponent<Engine::Image>();
        boxTemplate->_cornerIcon = Object("Corner", boxObject->transform())->AddComponent<Engine::Image>();
        boxTemplate->_lockedIcon = Object("Locked", boxObject->transform());
        boxTemplate->_lockedFillColor = &lockedFill;
        boxTemplate->_unlockedFillColor = &unlockedFill;
        boxTemplate->_lockedCornerIcon = "Icons/Lock";
        boxTemplate->_unlockedCornerIcon = "Icons/Tick";
        boxObject->SetActive(false);

        Engine::SceneObject* sliderObject = Object("Slider");
        slider = sliderObject->AddComponent<MissionRewardSlider>();
        slider->_sliderRect = Engine::RectTransform::Of(Object("Bar", sliderObject->transform()));
        slider->_sliderRect->setSizeDelta(Engine::Vector2(400.0f, 20.0f));
        slider->_rewardBox = boxTemplate;
        slider->_rewardContainer = Object("Boxes", sliderObject->transform())->transform();
    }
    // Build comes first because the wrapped services are taken from the kit, and the visible count
    // is set before the slider asks for it. The slider gets a raw pointer, so the services member
    // must keep the object alive.
    void SetRewards(int visible) {
        Build();
        services = std::make_shared<ScriptedServices>(
            std::make_shared<MissionDetailsServices>(kit.service, kit.wallet, kit.assignments));
        services->visible = visible;
        slider->SetServices(services.get());
        slider->SetRewards(kit.Slot(0));
    }
    // Each box as "shown" or "hidden" and "locked" or "open".
    std::vector<std::string> Boxes() const {
        std::vector<std::string> rows;
        // Boxes that are not revealed are listed too, as "hidden", so the position in the result
        // is the reward's index.
        for (MissionRewardBox* box : slider->activeRewardBoxes())
            rows.push_back(std::string(box->visible() ? "shown" : "hidden") + (box->locked() ? " locked" : " open"));
        return rows;
    }

    Core::ColorAsset lockedFill, unlockedFill;
    MissionRewardBox* boxTemplate = nullptr;
    MissionRewardSlider* slider = nullptr;
    std::shared_ptr<ScriptedServices> services;
};

TEST_F(RewardSliderTest, FourRewardsAtRoomLevelOneRevealTwoAndTheLast) {
    SetRewards(2);
    // With two revealed, boxes 0 and 1 show and box 2 is held back, but the last box shows all the
    // same as the goal of the bar.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"shown locked", "shown locked", "hidden locked", "shown locked"}));
    MissionRewardBox* hidden = slider->activeRewardBoxes()[2];
    // A hidden reward still has a box: the lock stands where its icon would give the reward away.
    EXPECT_TRUE(hidden->_lockedIcon->activeSelf());
    EXPECT_FALSE(hidden->_rewardIcon->sceneObject()->activeSelf());
    EXPECT_EQ(slider->activeRewardBoxes()[1]->_rewardIcon->sprite(), "Icons/Key");
    // Locked at once in the locked look.
    EXPECT_EQ(hidden->_fill->color(), lockedFill.value());
    EXPECT_EQ(hidden->_cornerIcon->sprite(), "Icons/Lock");
}

TEST_F(RewardSliderTest, TheFillUnlocksTheBoxesItPasses) {
    SetRewards(4);
    slider->SetAmount(0.5f);
    slider->UpdatePowerLevel(150.0f);
    // The lock state changes with the call itself. The fill colour and the corner icon are checked
    // only after 0.25 s, since the unlocked look may take that long to arrive.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"shown open", "shown open", "shown locked", "shown locked"}));
    Advance(0.25f);
    EXPECT_EQ(slider->activeRewardBoxes()[0]->_fill->color(), unlockedFill.value());
    EXPECT_EQ(slider->activeRewardBoxes()[0]->_cornerIcon->sprite(), "Icons/Tick");

    // A full bar must also open the box at its very end.
    slider->SetAmount(1.0f);
    slider->UpdatePowerLevel(400.0f);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"shown open", "shown open", "shown open", "shown open"}));
}

// The expected values put the screen edges at -320 and 320. Row one reaches 300 + 100 + 65 = 465
// and moves by -145; row two starts at -300 - 100 + 65 = -335 and moves by 15. Row four ends at
// exactly 320, which still fits and gives 0.
TEST(MissionRewardBoxTest, TheTooltipIsKeptOnScreen) {
    struct Row {
        float anchoredX, offsetMin, offsetMax, expected;
    };
    // Width 0 and anchors at the middle: the edges are the offsets plus the box's place;
    // the edge offset is added on both sides, so the left side overflows less.
    for (const Row& row : {Row{300.0f, -50.0f, 100.0f, -145.0f}, Row{-300.0f, -100.0f, 50.0f, 15.0f},
                           Row{0.0f, -100.0f, 100.0f, 0.0f}, Row{155.0f, -50.0f, 100.0f, 0.0f}})
        EXPECT_FLOAT_EQ(
            MissionRewardBox::TooltipShift(row.anchoredX, 0.0f, 0.5f, 0.5f, row.offsetMin, row.offsetMax, 65.0f),
            row.expected)
            << row.anchoredX;
}

TEST_F(RewardSliderTest, ThePowerBoxMovesOnlyWhenSomethingChanged) {
    Engine::SceneObject* o = Object("PowerBox");
    auto* box = o->AddComponent<MissionPowerBox>();
    auto* rect = Engine::RectTransform::Of(o);
    rect->setSizeDelta(Engine::Vector2(100.0f, 40.0f));
    // The paddings become pivot limits as shares of the width of 100: 10 / 100 = 0.1 on the left
    // and 1 - 30 / 100 = 0.7 on the right.
    box->_leftPadding = 10.0f;
    box->_rightPadding = 30.0f;

    box->UpdatePosition(Engine::Vector2(200.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(rect->pivot().x, 0.4f); // halfway from 0.1 to 0.7
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(200.0f, 0.0f));

    // Moves the box away by hand as a marker. The same input again must leave it there, while a
    // new fraction with the same position must write the position once more.
    rect->setAnchoredPosition(Engine::Vector2(5.0f, 5.0f));
    box->UpdatePosition(Engine::Vector2(200.0f, 0.0f), 0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(5.0f, 5.0f));
    box->UpdatePosition(Engine::Vector2(200.0f, 0.0f), 0.6f);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(200.0f, 0.0f));
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
