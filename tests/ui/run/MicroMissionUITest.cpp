// The HUD's micro-mission panel: hidden below the screen until a mission
// starts, its numbers rounded half to even and pulsing only on a gain, the
// completed look and the slide down a second after a success, at once on a
// stop, and the safe area's changes moving it.

#include "HudFixture.h"
#include "engine/base/Event.h"
#include "engine/text/Label.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/UISlider.h"
#include "ui/run/MicroMissionUIElement.h"

namespace Vellgate::Tests {
namespace {

using UI::Run::MicroMissionState;
using UI::Run::MicroMissionUIElement;

// The panel reads the bottom inset through a callback onto bottomInset, so a test moves the safe
// area in two steps: change the field, then publish safeAreaChanged.
class MicroMissionUITest : public HudFixture {
protected:
    MicroMissionUITest() {
        MicroMissionUIElement::InitializeType(
            [this] {
                return UI::Core::SafeAreaUtility::Insets{0, bottomInset};
            },
            safeAreaChanged.view());
        auto& root = Element("Hud");
        in = &Element("GuideIn", &root);
        in->setAnchoredPosition({0.0f, 150.0f});
        out = &Element("GuideOut", &root);
        out->setAnchoredPosition({0.0f, -160.0f});
        bottomInset = 30;
        Engine::SceneObject* object = Engine::RectTransform::Create("Panel", &root);
        // Kept inactive while its references are set and activated only at the end, so whatever
        // the panel does on activation finds its guides, slider, labels and check mark in place.
        object->SetActive(false);
        panel = object->AddComponent<MicroMissionUIElement>();
        panel->_guideWidgetIn = in;
        panel->_guideWidgetOut = out;
        auto& bar = Element("Bar", Engine::RectTransform::Of(object));
        slider = bar.sceneObject()->AddComponent<UI::Core::UISlider>();
        slider->_currentValueLabel = Element("Current", &bar).sceneObject()->AddComponent<Engine::Label>();
        slider->_maxValueLabel = Element("Max", &bar).sceneObject()->AddComponent<Engine::Label>();
        panel->_progressSlider = slider;
        // The same label as the slider's current value, so the rounded number and the pulse's font
        // size are both seen on one text.
        panel->_progressText = slider->_currentValueLabel;
        panel->_completionCheckMark = Element("Check", &root).sceneObject();
        object->SetActive(true);
    }
    // The inset callback captures this fixture, so the type has to let go of it before the next
    // test hands in its own.
    ~MicroMissionUITest() override { MicroMissionUIElement::ResetForTests(); }
    float PanelY() const { return panel->rectTransform()->anchoredPosition().y; }
    void RunFor(float seconds) { runtime.RunFrames(FramesOf(seconds)); }

    int bottomInset = 0;
    Engine::Event<> safeAreaChanged;
    Engine::RectTransform* in = nullptr;
    Engine::RectTransform* out = nullptr;
    UI::Core::UISlider* slider = nullptr;
    MicroMissionUIElement* panel = nullptr;
};

TEST_F(MicroMissionUITest, AStartSlidesThePanelUpAndProgressShowsRoundedHalfToEvenPulsingOnlyOnGains) {
    EXPECT_FLOAT_EQ(PanelY(), -160.0f - 30.0f);
    panel->OnMissionStarted({"Collect 10 coins", 0.0f, 10.0f, 0.0f});
    // Without an icon's flight the slide starts after the delay plus the
    // slide time (0.5 + 0.5 s) and takes 0.5 s.
    RunFor(0.95f);
    EXPECT_FLOAT_EQ(PanelY(), -190.0f);
    // 0.95 + 0.6 = 1.55 s after the start, just past the slide's end at 1.5 s.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(PanelY(), 150.0f);
    EXPECT_FALSE(panel->pulsing());

    struct Row {
        float progress;
        const char* shown;
        bool pulses;
    };
    // The rows build on each other, since a pulse depends on the value before: 2.5 and 3.5 are
    // gains, the second 3.5 is no change and 3.0 is a loss. The halves go to the even neighbour, 2
    // and 4, while the bar keeps the unrounded share, 0.25 for 2.5 of 10.
    const Row rows[] = {{2.5f, "2", true}, {3.5f, "4", true}, {3.5f, "4", false}, {3.0f, "3", false}};
    for (const Row& row : rows) {
        panel->SetProgress({"Collect 10 coins", row.progress, 10.0f, 0.0f});
        EXPECT_EQ(slider->_currentValueLabel->text(), row.shown) << row.progress;
        EXPECT_EQ(slider->_maxValueLabel->text(), "/10") << row.progress;
        EXPECT_FLOAT_EQ(slider->value(), row.progress / 10.0f) << row.progress;
        EXPECT_EQ(panel->pulsing(), row.pulses) << row.progress;
        if (row.pulses) {
            // 0.2 s reaches the largest size and another 0.21 s passes the end. The pulse has to
            // be over here, or the next row would take it for its own.
            runtime.RunFrames(FramesOf(0.2f));
            EXPECT_EQ(panel->_progressText->fontSize(), 24) << "grown after the first half";
            runtime.RunFrames(FramesOf(0.21f));
            EXPECT_EQ(panel->_progressText->fontSize(), 22);
            EXPECT_FALSE(panel->pulsing());
        }
    }

    // A success shows the completed look and slides down after 1 s.
    panel->OnMissionCompleted({"Collect 10 coins", 10.0f, 10.0f, 0.0f});
    EXPECT_TRUE(panel->_completionCheckMark->activeSelf());
    EXPECT_EQ(slider->_currentValueLabel->text(), "");
    RunFor(0.95f);
    EXPECT_FLOAT_EQ(PanelY(), 150.0f);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(PanelY(), -190.0f);
}

TEST_F(MicroMissionUITest, AStopHidesAtOnceAndTheSafeAreaMovesThePanelShownOrHidden) {
    panel->OnMissionStarted({"Jump", 0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "a goal of 0 is a full bar";
    // Longer than the 1.5 s of delay and slide, so the panel rests at 150 before the inset
    // changes.
    RunFor(1.6f);
    bottomInset = 50;
    safeAreaChanged.Publish();
    // A shown panel moves by the change of the inset: from 30 to 50 is 20 down.
    EXPECT_FLOAT_EQ(PanelY(), 150.0f - 20.0f);
    panel->HideAnimated(0.0f);
    RunFor(0.35f);
    // The hidden place takes off the whole inset, 50 here, and so follows the inset of the moment
    // rather than the 30 of the start.
    EXPECT_FLOAT_EQ(PanelY(), -160.0f - 50.0f);
    bottomInset = 10;
    safeAreaChanged.Publish();
    EXPECT_FLOAT_EQ(PanelY(), -160.0f - 10.0f);
}

} // namespace
} // namespace Vellgate::Tests
