// The celebration popup: which flow each entry gets, what it drops, the
// traversal's timeline with its white-outs, and the actions of an opening.
#include "CelebrationFixture.h"

#include <gtest/gtest.h>

using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;
using Engine::Color;

namespace {

class CelebrationPopupTest : public CelebrationFixture {};

// The real UI system, refusing shows while `refuse` says so (as it does
// while another popup waits for its screenshot).
class RefusingUI : public Vellgate::UI::Core::IUISystem {
public:
    explicit RefusingUI(Vellgate::UI::Core::IUISystem& inner) : _inner(inner) {}
    // Points to a bool of the test, which can change the answer while the popup waits. It must be
    // set before the popup is opened, as CanShowPopup reads through it.
    bool* refuse = nullptr;
    bool CanShowPopup() const override { return !*refuse; }
    // Passes straight through: the refusal lies in CanShowPopup alone, so it works on a caller
    // that asks first.
    void ShowPopup(Vellgate::UI::Core::View& popup) override { _inner.ShowPopup(popup); }
    Vellgate::UI::Core::View* currentScreen() const override { return _inner.currentScreen(); }
    Vellgate::UI::Core::View* currentPopup() const override { return _inner.currentPopup(); }
    Vellgate::UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return _inner.ingameFeedbacks(); }
    void SetLayerCamerasActive(bool active) override { _inner.SetLayerCamerasActive(active); }
    Engine::EventView<Vellgate::UI::Core::View*> popupShown() override { return _inner.popupShown(); }
    Engine::EventView<Vellgate::UI::Core::View*> screenChanged() override { return _inner.screenChanged(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupClosed() override { return _inner.popupClosed(); }
    Engine::EventView<> lastPopupClosed() override { return _inner.lastPopupClosed(); }
    bool IsPopupActive() const override { return _inner.IsPopupActive(); }
    void HideCurrentScreen() override { _inner.HideCurrentScreen(); }
    void CloseCurrentPopup() override { _inner.CloseCurrentPopup(); }
    void KillIngameFeedback() override { _inner.KillIngameFeedback(); }

private:
    Vellgate::UI::Core::IUISystem& _inner;
};

TEST_F(CelebrationPopupTest, FlowsAreChosenForcedThenOverrideThenKindAndWhatCannotBeCelebratedIsDropped) {
    ScriptedFlow* a = Flow("A");
    ScriptedFlow* b = Flow("B");
    ScriptedFlow* forced = Flow("F");
    ScriptedFlow* thrower = Flow("T");
    thrower->throwOnInit = true;
    // Built anew for each case, so what one opening drops or changes does not reach the next.
    auto entries = [&] {
        auto overridden = Entry(Kind("Coins", a), 5);
        overridden->overrideFlow = b;
        // Seven entries, of which the first, second and last survive as B, A, A. The others fall
        // out for different reasons, in this order: a kind without a flow, a kind that is not
        // ICelebrateable, a null entry, and a flow whose Init throws. The null entry gets the same
        // message as the plain kind, with nothing after the bar.
        return std::vector<std::shared_ptr<PresentationObject>>{
            overridden, Entry(Kind("Coins", a), 3),    Entry(Kind("Bare", nullptr), 3), Entry(Plain("Gems"), 2),
            nullptr,    Entry(Kind("Medal", thrower)), Entry(Kind("Keys", a), 7)};
    };
    struct Case {
        const char* name;
        AbstractCelebrationFlowBase* forceFlow;
        std::vector<std::string> flows;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"by override, then kind",
         nullptr,
         {"B", "A", "A"},
         {"Flow was not set for loot: 3xBare",
          "Trying to use loot that is not ICelebrateable for a celebration | 2xGems",
          "Trying to use loot that is not ICelebrateable for a celebration | ",
          "The entry of T is of the wrong type."}},
        {"forced for every entry, even an empty one", forced, {"F", "F", "F", "F", "F", "F", "F"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        int dismissed = 0;
        CelebrationPopup::Payload payload;
        payload.loot = entries();
        payload.forceFlow = c.forceFlow;
        payload.dismissAction = [&] { ++dismissed; };
        popup->Open(*ui, payload);
        EXPECT_EQ(FlowTags(), c.flows);
        EXPECT_EQ(errors, c.errors);
        // Position i must mean the same entry in both lists, so a dropped entry has to leave both.
        ASSERT_EQ(popup->payload().loot.size(), popup->celebrationFlows().size()) << "parallel after the removals";
        // With a forced flow nothing is dropped and position 2 is still the Bare entry; otherwise
        // Keys, last of the seven, has moved up to it.
        if (!c.forceFlow) {
            EXPECT_EQ(popup->payload().loot[0]->reward->ToString(), "5xCoins");
            EXPECT_EQ(popup->payload().loot[2]->reward->ToString(), "7xKeys");
        }
        popup->Dismiss();
        Frame();
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(ui->currentPopup(), nullptr);
    }
}

// No flow is there to end the popup, so it must close by itself and still run the dismiss action,
// or a caller waiting for that action would never go on.
TEST_F(CelebrationPopupTest, AnEmptyPayloadLogsItClosesAtOnceAndRunsItsDismissActionOnce) {
    int dismissed = 0;
    CelebrationPopup::Payload payload;
    payload.dismissAction = [&] { ++dismissed; };
    popup->Open(*ui, payload);
    Frames(2);
    EXPECT_EQ(errors, std::vector<std::string>{"Payload does not contain any loot"});
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(ui->currentPopup(), nullptr);
}

TEST_F(CelebrationPopupTest, FlowsPlayInTurnUnderWhiteOutsInTheNextFlowsColourAndADecliningFlowIsSkipped) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    ScriptedFlow* first = Flow("First", red);
    ScriptedFlow* declining = Flow("Declining", green);
    // Its Init still runs and its colour still serves for the white-out; what it loses is start,
    // flow and end.
    declining->decline = true;
    ScriptedFlow* last = Flow("Last", blue);
    first->frames = 30;
    // Long enough that the last flow is still playing 72 frames after its start, when the
    // white-out has cleared; with a much shorter one the popup could close before that frame is
    // recorded.
    last->frames = 100;
    std::vector<std::string> actions;
    CelebrationPopup::Payload payload;
    payload.loot = {Entry(Kind("A", first)), Entry(Kind("B", declining)), Entry(Kind("C", last))};
    payload.dismissAction = [&] { actions.push_back("dismiss"); };
    payload.hidAction = [&] { actions.push_back("hid"); };
    payload.showedAction = [&] {
        actions.push_back("showed");
        EXPECT_TRUE(popup->traversing()) << "right after the traversal started";
    };
    popup->Open(*ui, payload);
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
              (std::vector<std::string>{"init First", "init Declining", "init Last", "start First"}))
        << "every flow is initialised as the popup starts showing, before the first starts";
    EXPECT_EQ(actions, std::vector<std::string>{"showed"});

    // Frame by frame: the white-out's colour and the flow on screen.
    std::vector<Color> colours;
    std::vector<std::string> shown;
    int firstEnded = -1, lastStarted = -1;
    // The cap keeps a popup that never closes from hanging the test. The flows need about 30 + 12
    // + 100 frames, well under 400.
    while (popup->isOpen() && frame < 400) {
        // Marks where this frame's lines begin, so a journal line can be given the number of the
        // frame that wrote it.
        const std::size_t before = journal.size();
        Frame();
        // Back is pressed while the first flow plays; the journal and the actions checked at the
        // end must look as if it had not been.
        if (frame == 5) ui->HandleBackButtonPressed();
        for (std::size_t i = before; i < journal.size(); ++i) {
            if (journal[i] == "flowEnd First") firstEnded = frame;
            if (journal[i] == "start Last") lastStarted = frame;
        }
        // One colour is added per frame from frame 1 on, so the state after frame n is at index n
        // - 1.
        colours.push_back(popup->_whiteOutImage->color());
        shown.push_back(popup->currentFlow() ? static_cast<ScriptedFlow*>(popup->currentFlow())->tag : "");
    }
    EXPECT_EQ(colours.front(), Color::Clear) << "no white-out before the first flow";
    ASSERT_GT(firstEnded, 0);
    // At 60 Hz, 12 frames are 0.2 s, the time between the end of one routine and the start of the
    // next flow.
    EXPECT_EQ(lastStarted - firstEnded, 12) << "0.2 s after the routine ended";
    // The colour must be reached in full at the swap, and it is the green of the flow that is
    // skipped, not the blue of the one that comes up.
    EXPECT_EQ(colours[static_cast<std::size_t>(lastStarted - 1)], green)
        << "the swap happens under the declining flow's colour";
    EXPECT_EQ(journal, (std::vector<std::string>{"init First", "init Declining", "init Last", "start First",
                                                 "flow First", "flowEnd First", "end First", "start Last", "flow Last",
                                                 "flowEnd Last", "end Last"}));
    EXPECT_FALSE(popup->celebrationFlows()[1]->sceneObject()->activeSelf());
    EXPECT_EQ(actions, (std::vector<std::string>{"showed", "dismiss", "hid"})) << "back changed nothing";
    EXPECT_EQ(ui->currentPopup(), nullptr);

    // Back to clear 1.2 s after the swap (0.2 s delay, 1.0 s fade).
    EXPECT_NE(colours[static_cast<std::size_t>(lastStarted + 70 - 1)], Color::Clear);
    // 1.2 s at 60 Hz is 72 frames. The check two frames earlier shows that the fade was still
    // under way then.
    EXPECT_EQ(colours[static_cast<std::size_t>(lastStarted + 72 - 1)], Color::Clear);
}

TEST_F(CelebrationPopupTest, AShowRefusedWhileAnotherPopupWaitsIsAskedAgainSoTheDismissActionRuns) {
    ScriptedFlow* flow = Flow("Only");
    flow->frames = 3;
    int dismissed = 0;
    bool refuse = true;
    auto refusing = std::make_shared<RefusingUI>(*ui);
    refusing->refuse = &refuse;
    CelebrationPopup::Payload payload;
    payload.loot = {Entry(Kind("A", flow))};
    payload.dismissAction = [&] { ++dismissed; };
    popup->Open(*refusing, payload);
    Frames(3);
    EXPECT_EQ(refusing->currentPopup(), nullptr);
    // The empty journal tells that not even Init has run: flows are initialised as the popup is
    // shown, not when Open is called.
    EXPECT_TRUE(journal.empty());
    refuse = false;
    Frame();
    EXPECT_EQ(refusing->currentPopup(), popup);
    Frames(10);
    EXPECT_EQ(dismissed, 1);
}

// Dismissed before the UI system let it show: no hide comes, so the hid
// action runs with the dismiss action, each once, and nothing shows later.
TEST_F(CelebrationPopupTest, ADismissBeforeTheRefusedShowRunsTheHidActionOnce) {
    bool refuse = true;
    auto refusing = std::make_shared<RefusingUI>(*ui);
    refusing->refuse = &refuse;
    std::vector<std::string> actions;
    CelebrationPopup::Payload payload;
    payload.loot = {Entry(Kind("A", Flow("Only")))};
    payload.dismissAction = [&] { actions.push_back("dismiss"); };
    payload.hidAction = [&] { actions.push_back("hid"); };
    popup->Open(*refusing, payload);
    Frames(3);
    // Comes while the show is still refused, so nothing is on screen that could be hidden.
    popup->Dismiss();
    // Lifted after the dismissal, so the next frames would show the popup if it were still asking.
    refuse = false;
    Frames(5);
    EXPECT_EQ(actions, (std::vector<std::string>{"dismiss", "hid"}));
    EXPECT_EQ(refusing->currentPopup(), nullptr);
}

} // namespace
