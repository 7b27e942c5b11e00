// Tooltips: the finger that opened one keeps it and any new touch or click
// closes it; requests during the fade are ignored; the scale and fade of
// the animator; a text given while closed is laid out; the energy, score
// and formatted texts; the energy text counting down while open.

#include "../core/UIFixture.h"
#include "economy/records/IEnergyAmounts.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Label.h"
#include "ui/core/BaseLayout.h"
#include "ui/menu/EnergyToolTipText.h"
#include "ui/menu/GameOverStoryBarToolTipText.h"
#include "ui/menu/SetTextTooltipText.h"
#include "ui/menu/SimpleToolTipText.h"
#include "ui/menu/ToolTipSpeechBubble.h"
#include "ui/menu/ToolTipSpeechBubbleAnimator.h"
#include "ui/menu/ToolTipTextWithParameters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace Vellgate;
using namespace Vellgate::UI;

namespace {

// Each frame takes the events queued before it.
class QueuedInput : public Engine::IInputSource {
public:
    // Appends to the frame instead of replacing its pointers, and empties the queue so that an
    // event is delivered in one frame only.
    void Poll(int, Engine::InputFrame& out) override {
        out.pointers.insert(out.pointers.end(), pending.begin(), pending.end());
        pending.clear();
    }
    std::vector<Engine::PointerEvent> pending;
};

// Energy amounts that a test sets directly. Setting them raises no event, as nothing here raises
// _changed, so a text picks them up only when the tooltip reads them again.
class Energy : public Economy::IEnergyAmounts {
public:
    int energyAmount() const override { return amount; }
    int maxEnergyAmount() override { return maximum; }
    Engine::EventView<> capacityChanged() override { return _changed.view(); }
    int amount = 5;
    int maximum = 5;
    // Not part of the interface: the tooltip gets this through the time provider set in
    // ToolTipTest's constructor.
    double seconds = 0.0;

private:
    Engine::Event<> _changed;
};

// Records the bubble's scale at each placement.
class ScaleRecordingLayout : public Vellgate::UI::Core::BaseLayout {
public:
    // One entry per placement, so a test can check the number of placements as well as the scale.
    std::vector<float> scales;

protected:
    void Align_Internal() override { scales.push_back(transform()->lossyScale().x); }
};

class ToolTipTest : public Vellgate::UI::Core::Testing::UIFixture {
protected:
    // The runtime's frame time, also the tweens' step.
    static constexpr float Delta = 1.0f / 60.0f;

    ToolTipTest() {
        // These providers are type-wide and capture this, so the destructor has to reset them.
        // They read the fixture's members on each call, so a test may change texts and energy
        // after this.
        Menu::ToolTipText::InitializeType([this] { return std::shared_ptr<Localization::IStrings>(strings); });
        Menu::EnergyToolTipText::InitializeType([this] { return std::shared_ptr<Economy::IEnergyAmounts>(energy); },
                                                [this] { return Engine::TimeSpan::FromSeconds(energy->seconds); });
    }
    ~ToolTipTest() override {
        Menu::ToolTipText::ResetTypeForTests();
        Menu::EnergyToolTipText::ResetTypeForTests();
    }

    // A bubble with its label, animator and a text provider of type T.
    template <class T>
    T* MakeBubble() {
        Engine::SceneObject* object = Engine::RectTransform::Create("Tooltip");
        // Inactive while it's put together, so that the bubble, animator and text provider are
        // wired before the object becomes active; the frame at the end lets them run once before a
        // test begins.
        object->SetActive(false);
        // group, label, animator and bubble are overwritten, so after a second call the helpers
        // and checks work on the newest bubble.
        group = object->AddComponent<Engine::CanvasGroup>();
        Engine::SceneObject* text = Engine::RectTransform::Create("Text", object->transform());
        label = text->AddComponent<Engine::Label>();
        animator = object->AddComponent<Menu::ToolTipSpeechBubbleAnimator>();
        animator->_tooltipRoot = object;
        animator->_tooltipCanvasGroup = group;
        T* provider = object->AddComponent<T>();
        bubble = object->AddComponent<Menu::ToolTipSpeechBubble>();
        bubble->_label = label;
        bubble->_animator = animator;
        bubble->_textProvider = provider;
        object->SetActive(true);
        runtime.RunFrame();
        return provider;
    }
    void Frames(int count) {
        // The runtime's frame comes first, so input and the calls it causes are handled before the
        // tweens move on by the same 1/60 s.
        for (int i = 0; i < count; ++i) {
            runtime.RunFrame();
            tweens.Update(Delta, Delta);
        }
    }
    // Rounds to the nearest frame, because the division can come out just below a whole number:
    // 0.3 s has to give 18 frames and not 17.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Delta + 0.5f)); }
    void Pointer(int id, Engine::PointerPhase phase) { source.pending.push_back({id, phase, {10.0f, 10.0f}}); }
    float Scale() const { return bubble->transform()->localScale().x; }

    // Declared before input, which takes its address when it's constructed.
    QueuedInput source;
    Engine::InputSystem input{runtime.loop(), &source};
    std::shared_ptr<Energy> energy = std::make_shared<Energy>();
    Engine::CanvasGroup* group = nullptr;
    Engine::Label* label = nullptr;
    Menu::ToolTipSpeechBubbleAnimator* animator = nullptr;
    Menu::ToolTipSpeechBubble* bubble = nullptr;
};

using Engine::PointerPhase;

TEST_F(ToolTipTest, TheOpeningTouchesKeepTheTooltipAndAnyNewTouchOrClickClosesIt) {
    struct Event {
        int pointer;
        PointerPhase phase;
    };
    // The events of a step are queued together, one frame runs, and then the bubble must be open
    // or closed as given.
    struct Step {
        std::vector<Event> events;
        bool open;
    };
    // downAtShow lists the pointers already down when the bubble opens, which may lift without
    // closing it. In the first row pointer 0 is held and lifted with the bubble still open, and
    // the Down of pointer 1 closes it.
    struct Row {
        const char* name;
        std::vector<int> downAtShow;
        std::vector<Step> steps;
    };
    const std::vector<Row> rows = {
        {"the opening finger held, lifted, then a new touch",
         {0},
         {{{}, true}, {{{0, PointerPhase::Up}}, true}, {{}, true}, {{{1, PointerPhase::Down}}, false}}},
        {"a second finger while the first is held", {0}, {{{}, true}, {{{1, PointerPhase::Down}}, false}}},
        {"two opening fingers, one lifts, a third comes",
         {0, 1},
         {{{{1, PointerPhase::Up}}, true}, {{}, true}, {{{2, PointerPhase::Down}}, false}}},
        {"opened by a click, the next click",
         {},
         {{{}, true}, {{{Engine::MousePointerId, PointerPhase::Down}}, false}}},
        {"no touch at all", {}, {{{}, true}, {{}, true}}},
    };
    MakeBubble<Menu::SetTextTooltipText>();
    for (const Row& row : rows) {
        std::set<int> down(row.downAtShow.begin(), row.downAtShow.end());
        for (int id : down)
            Pointer(id, PointerPhase::Down);
        // The touches must have reached the input system before Show(), otherwise they'd count as
        // new ones and close the bubble.
        Frames(1);
        bubble->Show();
        // Longer than the 0.2 s fade-in, since requests made during it are ignored.
        Seconds(0.3f);
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            for (const Event& e : row.steps[i].events) {
                Pointer(e.pointer, e.phase);
                // down follows the pointers still pressed, so that the end of the row can lift
                // exactly those.
                if (e.phase == PointerPhase::Down) down.insert(e.pointer);
                else down.erase(e.pointer);
            }
            Frames(1);
            EXPECT_EQ(bubble->tooltipActive(), row.steps[i].open) << row.name << ", step " << i;
        }
        // Every pointer up and the bubble closed for the next row.
        for (int id : down)
            Pointer(id, PointerPhase::Up);
        Frames(1);
        // Closes at once, without a fade that would swallow the next row's Show().
        bubble->Hide(true);
    }
}

TEST_F(ToolTipTest, ARequestDuringTheFadeIsIgnoredAndTheSameRequestLaterGoesThrough) {
    MakeBubble<Menu::SetTextTooltipText>();
    EXPECT_EQ(Scale(), 0.0f) << "closed at creation";
    EXPECT_EQ(group->alpha(), 0.0f);

    bubble->Show();
    bubble->ToggleToolTip(); // a double tap: the fade-in is running
    EXPECT_TRUE(bubble->tooltipActive());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // A re-tap on the info button: its touch closes the tooltip, then the
    // button's toggle asks to open it within the 0.2 s of the hide.
    Pointer(0, PointerPhase::Down);
    Frames(1);
    EXPECT_FALSE(bubble->tooltipActive());
    Pointer(0, PointerPhase::Up);
    // With the frame of the touch that's 10 frames, about 0.17 s, so the hide of 0.2 s is still
    // running.
    Seconds(0.15f);
    bubble->ToggleToolTip();
    EXPECT_FALSE(bubble->tooltipActive()) << "ignored while the hide animates";
    // 6 more frames end the hide. The bubble stays closed, so the ignored toggle was dropped and
    // not kept for later.
    Seconds(0.1f);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    bubble->ToggleToolTip();
    EXPECT_TRUE(bubble->tooltipActive()) << "a toggle after the hide opens it again";

    // Disabling closes it at once, whatever runs.
    Seconds(0.05f);
    // The fade-in has run for only 3 frames, so this close isn't held back by a running animation
    // as a toggle would be.
    bubble->setEnabled(false);
    EXPECT_FALSE(bubble->tooltipActive());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(ToolTipTest, ATextGivenWhileClosedIsLaidOutAtFullScaleAndTheBubbleStaysClosed) {
    auto* provider = MakeBubble<Menu::SetTextTooltipText>();
    auto* layout = bubble->sceneObject()->AddComponent<ScaleRecordingLayout>();
    bubble->_tooltipLayout = layout;
    provider->_speechBubble = bubble;
    layout->scales.clear();
    // The closed bubble has scale 0; the text is laid out once at scale 1, and the bubble is back
    // at 0 when SetText returns.
    provider->SetText("closed");
    EXPECT_EQ(label->text(), "closed");
    EXPECT_EQ(layout->scales, std::vector<float>{1.0f});
    EXPECT_EQ(Scale(), 0.0f);

    bubble->Show();
    Seconds(0.3f);
    // Drops the placements made by opening, so that only the one from the next SetText is counted.
    layout->scales.clear();
    provider->SetText("open");
    EXPECT_EQ(layout->scales, std::vector<float>{1.0f});
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ToolTipTest, TheEnergyTextFollowsTheBalanceAndCountsDownOnlyWhileOpen) {
    strings->texts = {{"EnergyTooltipFull", "Full {0}/{1}"},
                      {"EnergyTooltipLessThanFive", "{0}/{1}, next in {2}"},
                      {"EnergyTooltipOutOfEnergy", "Empty, next in {0}"}};
    MakeBubble<Menu::EnergyToolTipText>();
    struct Row {
        int amount, maximum;
        double seconds;
        const char* text;
    };
    // A full or overfull balance takes the Full text, 0 the empty one and the amounts between them
    // the third. Times leave out the minutes when there are none and don't pad the seconds: 125 s
    // is 2m 5s, 59 s is 59s.
    const Row rows[] = {
        {5, 5, 0.0, "Full 5/5"},
        {6, 5, 0.0, "Full 6/5"},
        {4, 5, 90.0, "4/5, next in 1m 30s"},
        {1, 5, 59.0, "1/5, next in 59s"},
        {0, 5, 125.0, "Empty, next in 2m 5s"},
    };
    for (const Row& row : rows) {
        energy->amount = row.amount;
        energy->maximum = row.maximum;
        energy->seconds = row.seconds;
        bubble->Show();
        Frames(1);
        EXPECT_EQ(label->text(), row.text) << row.amount << "/" << row.maximum;
        bubble->Hide(true);
    }

    energy->amount = 3;
    energy->seconds = 90.0;
    bubble->Show();
    Frames(1);
    EXPECT_EQ(label->text(), "3/5, next in 1m 30s");
    energy->seconds = 89.0;
    // 31 frames since the opening, about 0.52 s; the open tooltip renews its text after a full
    // second.
    Seconds(0.5f);
    EXPECT_EQ(label->text(), "3/5, next in 1m 30s") << "not before the second";
    // Now 67 frames, about 1.12 s, so one refresh has taken place and the 89 s are shown.
    Seconds(0.6f);
    EXPECT_EQ(label->text(), "3/5, next in 1m 29s");
    bubble->Hide(true);
    energy->seconds = 60.0;
    // Long enough for two refreshes if the countdown went on, and the text would then no longer
    // show 1m 29s.
    Seconds(2.0f);
    EXPECT_EQ(label->text(), "3/5, next in 1m 29s") << "no refresh while closed";
}

TEST_F(ToolTipTest, KeyTextsAreFormattedAndTheStoryBarsScoreReachesTheBubbleAtItsFirstShow) {
    strings->texts = {{"Tip", "{0} and {1}"}, {"First", "one"}, {"Second", "two"}, {"Score", "{0} to go"}};
    auto* formatted = MakeBubble<Menu::FormattedToolTipText>();
    formatted->_localizationStringIDKey = Localization::StringIDKey("Tip");
    // The texts of these keys fill {0} and {1} of the text under Tip, in this order.
    formatted->_formatValueKeys = {Localization::StringIDKey("First"), Localization::StringIDKey("Second")};
    bubble->Show();
    EXPECT_EQ(label->text(), "one and two");

    auto* score = MakeBubble<Menu::GameOverStoryBarToolTipText>();
    score->_toolTipTextFormat = Localization::StringIDKey("Score");
    struct Row {
        int remaining;
        const char* text;
    };
    for (const Row& row : {Row{9999, "9999 to go"}, Row{10000, "10,000 to go"}, Row{0, "0 to go"}}) {
        // GetText() gives the new score at once, while the label waits for Show(). As in the
        // currency labels, the comma starts at 10000.
        score->SetRemainingScoreNeeded(row.remaining);
        EXPECT_EQ(score->GetText(), row.text);
    }
    score->SetRemainingScoreNeeded(12345);
    EXPECT_EQ(label->text(), "") << "not pushed before the bubble's first show";
    bubble->Show();
    EXPECT_EQ(label->text(), "12,345 to go");
}

TEST_F(ToolTipTest, ParametersTakeTheirKeysTextsAtOnceAndEachOpeningShowsTheLatest) {
    strings->texts = {{"Level", "{0} is level {1}"}, {"Hero", "Ada"}, {"Other", "Bo"}};
    auto* text = MakeBubble<Menu::ToolTipTextWithParameters>();
    text->_localizationStringIDKey = Localization::StringIDKey("Level");
    text->SetParameters({Localization::StringIDKey("Hero"), std::int64_t{3}});
    strings->texts["Hero"] = "changed later";
    bubble->Show();
    EXPECT_EQ(label->text(), "Ada is level 3") << "the key read when the parameters were set";
    bubble->Hide(true);

    // A plain string goes into the text as it is, without a lookup.
    text->SetParameters({std::string("Bo"), std::int64_t{4}});
    EXPECT_EQ(label->text(), "Ada is level 3") << "setting them does not touch the bubble";
    bubble->Show();
    EXPECT_EQ(label->text(), "Bo is level 4");
    bubble->Hide(true);

    auto* fixed = MakeBubble<Menu::ToolTipTextWithParameters>();
    fixed->_localizationStringIDKey = Localization::StringIDKey("Level");
    // With this off, parameters set before the first opening still appear, but later ones wait for
    // UpdateText().
    fixed->_updateTextWhenParametersChange = false;
    fixed->SetParameters({std::string("Bo"), std::int64_t{1}});
    bubble->Show();
    bubble->Hide(true);
    fixed->SetParameters({std::string("Bo"), std::int64_t{2}});
    bubble->Show();
    EXPECT_EQ(label->text(), "Bo is level 1") << "without updates the first text stays";
    // Writes to the open bubble directly; no new Show() is needed.
    fixed->UpdateText();
    EXPECT_EQ(label->text(), "Bo is level 2");
}

} // namespace
