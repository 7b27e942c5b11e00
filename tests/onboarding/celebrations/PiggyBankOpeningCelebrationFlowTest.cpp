// The piggy-bank opening on the real popup: the keys' timing after the
// clip's end event at normal speed and after a tap, the end event's
// bound, the replay of the bank button's unlock, the opening sound's
// delay, and a model without its animation component.
#include "onboarding/celebrations/PiggyBankOpeningCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "economy/CurrencyParameters.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "liveops/progression/IPiggyBankService.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimation.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimationEvents.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;
using UI::Presentation::CelebrationContentModule;

namespace {

// Plays the piggy-bank opening against a stub bank that supplies the earned amount and counts
// replay requests, with stub sounds that count plays. The fixture registers the bank with the flow
// and animation types, builds their templates and wraps them in a fresh kind for each opening.
// Tests then step to the moment the opening plays, raise the end event by hand or let its bound
// run out, and compare frame counts with the expected delays. The registrations are static, so
// they must be reset when a test ends.
class OpenedBank final : public LiveOps::Progression::IPiggyBankService {
public:
    std::optional<Economy::CurrencyItem> earned;
    int replays = 0;

    int maxCapacity() const override { return 100; }
    int minPayout() const override { return 10; }
    bool canOpen() const override { return false; }
    bool isFull() const override { return false; }
    bool countdownEnabled() const override { return false; }
    std::optional<Engine::DateTime> endTime() const override { return std::nullopt; }
    bool isUnlocked() const override { return true; }
    bool infoPopupSeen() const override { return true; }
    bool newPiggyBankSeen() const override { return true; }
    void setNewPiggyBankSeen(bool) override {}
    bool canOpenSeen() const override { return true; }
    bool isFullSeen() const override { return true; }
    int GetPayoutAmount() override { return 0; }
    std::optional<int> OpenPiggyBank() override { return std::nullopt; }
    void PreventExpiration() override {}
    void AllowExpiration() override {}
    void MarkInfoPopupAsSeen() override {}
    void UpdateBreadcrumbInfo() override {}
    std::optional<Economy::CurrencyItem> latestAmountEarned() const override { return earned; }
    void setReplayUnlockAnimation(bool replay) override { replays += replay ? 1 : 0; }
    Engine::EventView<int, int> onChipsAddedToPiggyBank() override { return _chips.view(); }
    Engine::EventView<> onPiggyBankOpened() override { return _opened.view(); }
    void OnSpendCurrencyButtonPressed(Engine::Vector3) override {}
    Engine::EventView<Engine::Vector3> onSpendCurrencyButtonPressed() override { return _spendPressed.view(); }

private:
    Engine::Event<int, int> _chips;
    Engine::Event<> _opened;
    Engine::Event<Engine::Vector3> _spendPressed;
};

// Holds a borrowed pointer to one of the fixture's counters, so plays can still be counted after
// the popup side has taken ownership of the sound object.
class Sound : public UI::Core::IUISound {
public:
    explicit Sound(int* played) : _played(played) {}
    void Play() override { ++*_played; }

private:
    int* _played;
};

class PiggyBankOpeningFlowTest : public CelebrationFixture {
protected:
    PiggyBankOpeningFlowTest() {
        // Sounds other than "Opening" go to a separate counter, so a click or popup sound cannot
        // disturb the check of the opening sound's delay.
        ui->SetSoundFactory([this](const std::string& name) -> std::unique_ptr<UI::Core::IUISound> {
            return std::make_unique<Sound>(name == "Opening" ? &openingPlayed : &otherSounds);
        });
        keys.setName("Keys");
        // The item refers to the fixture's keys currency, and 250 is the amount the label must
        // later show as text.
        bank->earned = Economy::CurrencyItem(&keys, 250);
        // Both types get the same bank, so a replay request from either of them lands in the one
        // counter the tests read.
        PiggyBankOpeningCelebrationFlow::InitializeType([this] { return bank; });
        PiggyBankCelebrationAnimation::InitializeType([this] { return bank; });
        flowTemplate = MakeFlow();
        // Keeps just this flow's errors, at level Error or above, so a test can compare the whole
        // list and notice an extra message as well as a lacking one.
        piggyErrors = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error && tag == "PiggyBankOpeningCelebrationFlow")
                    flowErrors.push_back(std::string(message));
            });
    }
    // The registered providers capture this fixture. Left in place, they would point to a
    // destroyed object when a later test opens a piggy-bank flow.
    ~PiggyBankOpeningFlowTest() override {
        PiggyBankOpeningCelebrationFlow::ResetForTests();
        PiggyBankCelebrationAnimation::ResetForTests();
    }

    // Returns the flow template and, as a side effect, fills the model member, which Opening later
    // hands to the kind. The flow and the animated model are separate templates that meet when the
    // popup opens.
    PiggyBankOpeningCelebrationFlow* MakeFlow() {
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        Engine::SceneObject* object = scenes->CreateTemplate("Piggy", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<PiggyBankOpeningCelebrationFlow>();
        Engine::Transform* root = object->transform();
        auto* module = Element("Module", false, root).sceneObject()->AddComponent<CelebrationContentModule>();
        Engine::RectTransform& content = Element("Content", false, module->transform());
        module->_contentTransform = &content;
        module->_renderedImage = content.sceneObject()->AddComponent<UI::Presentation::RenderedImage>();
        // The module's own amount stays off; the tests read the amount from the flow's
        // _amountLabel.
        module->_showAmount = false;
        flow->_celebrationContentModule = module;
        Engine::RectTransform& amount = Element("Amount", false, root);
        flow->_amountLayout = &amount;
        flow->_amountLabel = Element("AmountLabel", false, &amount).sceneObject()->AddComponent<Engine::Label>();
        // This wait follows the end event and is the 0.3 s in the expected key timings; a tap
        // shortens it to 0.3 / 1.2 = 0.25 s.
        flow->_waitDelayAfterOpening = 0.3f;
        flow->_openingAudioDefinition = "Opening";

        model = scenes->CreateTemplate("PiggyModel", std::make_unique<Engine::RectTransform>());
        auto* animation = model->AddComponent<PiggyBankCelebrationAnimation>();
        // The events component sits on the model itself, which lets a test raise the end event
        // without an animation clip.
        animation->_piggyBankCelebrationEvents = model->AddComponent<PiggyBankCelebrationAnimationEvents>();
        animation->_keysContainer = Element("Keys", false, model->transform()).sceneObject();
        animation->_openVFX = Element("Vfx", false, model->transform()).sceneObject();
        return flow;
    }
    // Each call makes a new kind and keeps it in kinds, because the entry is built from a bare
    // pointer. With withModel false the kind gets no template, so there is no animation for the
    // flow to find.
    std::shared_ptr<PresentationObject> Opening(bool withModel = true) {
        auto kind = std::make_unique<CelebratedKind>();
        kind->setName("OpenPiggyBank");
        kind->kindFlow = flowTemplate;
        if (withModel) kind->_uiTemplate = model;
        kinds.push_back(std::move(kind));
        // The local pointer is empty after the move, so the address has to come from the vector.
        return Entry(kinds.back().get(), 1);
    }
    // Gives null while a flow of another type is current, which lets a test wait for the
    // piggy-bank flow's turn.
    PiggyBankOpeningCelebrationFlow* Current() {
        return dynamic_cast<PiggyBankOpeningCelebrationFlow*>(popup->currentFlow());
    }
    // Checks before stepping and returns how many frames it took: 0 if the condition already
    // holds, -1 if it still fails at the limit. Callers therefore test for at least 0, not for a
    // true value.
    template <class F>
    int FramesUntil(F condition, int limit = 600) {
        for (int i = 0; i <= limit; ++i) {
            if (condition()) return i;
            Frame();
        }
        return -1;
    }
    // Frames until the opening clip plays: the keys are set up, then the start wait.
    Engine::Transform* UntilOpening(PiggyBankOpeningCelebrationFlow* flow) {
        Engine::SceneObject* keysObject = flow->piggyBankCelebrationAnimation()->_keysContainer;
        // The function returns a value, so a fatal ASSERT cannot be used here; on failure the test
        // is marked failed and carries on.
        EXPECT_GE(FramesUntil([&] { return keysObject->activeSelf(); }), 0);
        // 13 frames are about 0.217 s, just past a start wait of 0.2 s.
        Frames(13);
        return keysObject->transform();
    }

    Economy::CurrencyParameters keys;
    std::shared_ptr<OpenedBank> bank = std::make_shared<OpenedBank>();
    PiggyBankOpeningCelebrationFlow* flowTemplate = nullptr;
    Engine::SceneObject* model = nullptr;
    int openingPlayed = 0;
    int otherSounds = 0;
    std::vector<std::string> flowErrors;
    Engine::Subscription piggyErrors;
};

TEST_F(PiggyBankOpeningFlowTest, TheKeysGrowAfterTheEndEventAndTheWaitAndATapSpeedsTheRestOnce) {
    struct Row {
        bool tapped;
        int frames; // after the end event
        float keysScale;
    };
    // Normal: 0.3 s wait, 0.1 s delay, 0.1 s growth. Tapped: 0.25 s wait, the same delay, 0.083 s growth.
    for (const Row& row : {Row{false, 22, 0.0f}, Row{false, 31, 1.0f}, Row{true, 19, 0.0f}, Row{true, 28, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "tapped " << row.tapped << ", frame " << row.frames);
        int dismissed = 0;
        popup->Open(*ui, {{Opening()}, false, [&] { ++dismissed; }});
        PiggyBankOpeningCelebrationFlow* flow = Current();
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(flow->_amountLabel->text(), "250");
        PiggyBankCelebrationAnimation* animation = flow->piggyBankCelebrationAnimation();
        Engine::Transform* keysTransform = UntilOpening(flow);
        if (row.tapped) {
            // The second tap must change nothing: a factor applied twice would give 1.44 instead
            // of 1.2.
            flow->Clicked();
            flow->Clicked();
        }
        EXPECT_FLOAT_EQ(animation->speedModifier(), row.tapped ? 1.2f : 1.0f) << "once only";
        EXPECT_EQ(bank->replays, 0);
        // Raised by hand at a known frame, so the row's frames count from here and the bound does
        // not come into play.
        animation->_piggyBankCelebrationEvents->TriggerOpeningEndedEvent();
        EXPECT_EQ(bank->replays, 1) << "the replay is asked at the end event";
        Frames(row.frames);
        EXPECT_NEAR(keysTransform->localScale().x, row.keysScale, 1e-4f);
        ASSERT_GE(FramesUntil([&] { return flow->canClick(); }, 120), 0);
        popup->TapCurrentFlow();
        Frames(2);
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(bank->replays, 1) << "once per opening";
        // The bank is shared by all rows, so the count has to start again from zero for the next
        // one.
        bank->replays = 0;
    }
}

TEST_F(PiggyBankOpeningFlowTest, AClipWithoutItsEndEventGoesOnWithinItsBoundAsIfItCame) {
    popup->Open(*ui, {{Opening()}, false, nullptr});
    PiggyBankOpeningCelebrationFlow* flow = Current();
    ASSERT_NE(flow, nullptr);
    PiggyBankCelebrationAnimation* animation = flow->piggyBankCelebrationAnimation();
    EXPECT_FLOAT_EQ(animation->endEventBound(), 1.0f) << "no clip: its length 0 plus 1 s";
    UntilOpening(flow);
    // 57 frames are 0.95 s, still within the bound of 1 s; the next four bring it to 61 frames,
    // about 1.02 s, and past it.
    Frames(57);
    EXPECT_FALSE(animation->openingAnimationEnded());
    Frames(4);
    EXPECT_TRUE(animation->openingAnimationEnded());
    EXPECT_EQ(bank->replays, 1);
    EXPECT_GE(FramesUntil([&] { return flow->canClick(); }, 120), 0) << "the content goes on";
    EXPECT_FLOAT_EQ(flow->_amountLayout->localScale().x, 1.0f);
    popup->Dismiss();
}

TEST_F(PiggyBankOpeningFlowTest, TheOpeningSoundComesLaterWhenTappedBeforeTheFlowStarts) {
    ScriptedFlow* before = Flow("Before");
    before->frames = 30;
    popup->Open(*ui, {{Entry(Kind("First", before)), Opening()}, false, nullptr});
    // The popup has already created the flow while an earlier one is showing, so it can be fetched
    // by index and tapped before its turn.
    auto* flow = dynamic_cast<PiggyBankOpeningCelebrationFlow*>(popup->celebrationFlows().at(1));
    ASSERT_NE(flow, nullptr);
    flow->Clicked();
    ASSERT_GE(FramesUntil([&] { return Current() == flow; }), 0);
    EXPECT_FLOAT_EQ(flow->openingSoundDelay(), 1.4f * 1.2f) << "kept as designed: the delay grows";
    // The delay is 1.4 * 1.2 = 1.68 s, or 100.8 frames: silent at 99 and played by 102. An
    // unchanged 1.4 s would have sounded at frame 84, so the first check also rules that out.
    Frames(99);
    EXPECT_EQ(openingPlayed, 0);
    Frames(3);
    EXPECT_EQ(openingPlayed, 1);
    popup->Dismiss();
}

TEST_F(PiggyBankOpeningFlowTest, AModelWithoutTheAnimationLogsSkipsTheOpeningAndShowsTheAmount) {
    int dismissed = 0;
    popup->Open(*ui, {{Opening(false)}, false, [&] { ++dismissed; }});
    PiggyBankOpeningCelebrationFlow* flow = Current();
    ASSERT_NE(flow, nullptr);
    // Compared before any frame runs, so the message has to be logged during Open, and exactly
    // once.
    EXPECT_EQ(flowErrors,
              std::vector<std::string>{"PiggyBankCelebrationAnimation couldn't be found on the celebration template"});
    // No end event is raised here and there is no animation to wait for, so reaching a clickable
    // state shows that the flow does not hang on the missing opening.
    ASSERT_GE(FramesUntil([&] { return flow->canClick(); }, 120), 0);
    EXPECT_FLOAT_EQ(flow->_amountLayout->localScale().x, 1.0f);
    EXPECT_EQ(flow->_amountLabel->text(), "250");
    popup->TapCurrentFlow();
    Frames(2);
    EXPECT_EQ(dismissed, 1);
}

} // namespace
