// The vault flow on the real popup: the wiggle and opening timeline in
// frames, the counter, taps lost right after a reveal, the overview's
// layouts, the ad button's single request, and its faults.
#include "onboarding/celebrations/VaultCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "HeldVideos.h"
#include "economy/VaultLootParameters.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hideout/VaultAnimationController.h"
#include "shop/IAdSystem.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/celebration/AdRewardBox.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"
#include "ui/presentation/celebration/RewardBox.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;
using Hideout::VaultAnimationController;
using UI::Presentation::CelebrationContentModule;

namespace {

using Tests::HeldVideos;

// Plays vault celebrations in the popup and measures them in frames, sounds and box counts. The
// fixture's constructor installs a sound factory that records names in played, gives the flow
// class its video source and builds one flow template with its vault model. Vault wraps that
// template in an entry with a chosen number of rewards, and FramesUntil and ToOverview then move
// the popup to the state a test wants to look at. Video requests stay open in HeldVideos until a
// test answers them, so the order of answers is under the test's control.
class CountedSound : public UI::Core::IUISound {
public:
    // The list is borrowed, not owned, so it has to outlive the sound. Here it is the fixture's
    // played vector.
    CountedSound(std::string name, std::vector<std::string>* played) : _name(std::move(name)), _played(played) {}
    void Play() override { _played->push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>* _played;
};

class VaultCelebrationFlowTest : public CelebrationFixture {
protected:
    VaultCelebrationFlowTest() {
        ui->SetSoundFactory([this](const std::string& name) -> std::unique_ptr<UI::Core::IUISound> {
            return std::make_unique<CountedSound>(name, &played);
        });
        // The lambda returns the videos member when asked, and the tests hold the same object, so
        // changing available on it reaches the flow.
        VaultCelebrationFlow::InitializeType([this] { return videos; }, nullptr, nullptr);
        strings->texts = {{"CelebrationModuleYouCollected", "You collected"},
                          {"VaultCelebrationCollected", "Already collected"},
                          {"VaultCelebrationAdButton", "One more"}};
        flowTemplate = MakeFlow();
        // This list takes errors that the flow logs under its own tag. An entry the popup drops
        // shows up in errors instead, as the last test checks.
        vaultErrors = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error && tag == "VaultCelebrationFlow")
                    flowErrors.push_back(std::string(message));
            });
    }
    // The video provider captures the fixture and is registered on the class, so it is reset
    // before the fixture's members are destroyed.
    ~VaultCelebrationFlowTest() override { VaultCelebrationFlow::ResetForTests(); }

    Engine::Label* Label(const std::string& name, Engine::Transform* parent) {
        return Element(name, false, parent).sceneObject()->AddComponent<Engine::Label>();
    }
    // The group is fetched here, not added, so the true passed to Element is what has to supply
    // it. With false, as in Label, GetComponent would have nothing to rely on.
    Engine::CanvasGroup* Group(const std::string& name, Engine::Transform* parent) {
        return Element(name, true, parent).sceneObject()->GetComponent<Engine::CanvasGroup>();
    }
    // Builds the flow's widgets and, as a side effect, sets the model member. It has to run before
    // VaultKind is asked for a kind with a model, which the constructor sees to.
    VaultCelebrationFlow* MakeFlow() {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("Vault", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<VaultCelebrationFlow>();
        Engine::Transform* root = object->transform();
        auto* module = Element("Module", false, root).sceneObject()->AddComponent<CelebrationContentModule>();
        module->_headerLabel = Label("Header", module->transform());
        module->_sublineLabel.textLabel = Label("Subline", module->transform());
        module->_sublineLabel.stringID = Localization::StringIDKey("CelebrationModuleYouCollected");
        Engine::RectTransform& content = Element("Content", false, module->transform());
        module->_contentTransform = &content;
        module->_renderedImage = content.sceneObject()->AddComponent<UI::Presentation::RenderedImage>();
        module->_showAmount = false;
        module->_tapLabelContainer = Group("Tap", module->transform());
        flow->_celebrationContentModule = module;
        flow->_rewardsLeftLabel = Label("Left", root);
        flow->_rewardsLeftGroup = Group("LeftGroup", root);
        flow->_singleRewardAmountLabel = Label("Amount", root);
        flow->_singleRewardNameLabel = Label("Name", root);
        flow->_singleRewardCanvasGroup = Group("Single", root);
        flow->_vaultGlow = Element("Glow", false, root).sceneObject()->AddComponent<Engine::Image>();
        // An alpha other than 0 or 1 lets the first test tell the designer's value from a default
        // one.
        flow->_vaultGlowAlpha = 0.6f;
        flow->_topRewardLayout = &Element("Top", false, root);
        flow->_bottomRewardLayout = &Element("Bottom", false, root);
        Engine::RectTransform& adButton = Element("AdButton", false, root);
        flow->_adButton = adButton.sceneObject()->AddComponent<Engine::Button>();
        flow->_adButtonLabel = Label("AdLabel", &adButton);
        // Count looks for this exact name among the recorded sounds.
        flow->_rattleAudio = "Rattle";
        flow->_collectedKey = Localization::StringIDKey("VaultCelebrationCollected");

        // The box templates carry their component and no widgets, since the tests only count boxes
        // and ask whether the ad box was rewarded.
        Engine::SceneObject* box =
            Engine::SceneManager::active()->CreateTemplate("Box", std::make_unique<Engine::RectTransform>());
        flow->_rewardBoxTemplate = box->AddComponent<UI::Presentation::RewardBox>();
        Engine::SceneObject* adBox =
            Engine::SceneManager::active()->CreateTemplate("AdBox", std::make_unique<Engine::RectTransform>());
        flow->_adRewardBoxTemplate = adBox->AddComponent<UI::Presentation::AdRewardBox>();

        model = Engine::SceneManager::active()->CreateTemplate("Model", std::make_unique<Engine::RectTransform>());
        // Half a second of opening puts the 80 % mark at 0.4 s, the 24 frames the first test
        // measures between opening and reveal.
        model->AddComponent<VaultAnimationController>()->_openDuration = 0.5f;
        return flow;
    }
    // A new kind is made per call and handed to kinds, which owns it. The returned pointer stays
    // good when that vector grows, because the vector moves the unique_ptr and not the object. The
    // Gold type is what the expected placement GoldExtraReward goes with.
    Economy::VaultLootParameters* VaultKind(bool withModel = true) {
        auto kind = std::make_unique<Economy::VaultLootParameters>();
        kind->setName("Gold vault");
        kind->_vaultType = Hideout::Upgrades::VaultType::Gold;
        kind->_flow = flowTemplate;
        if (withModel) kind->_uiTemplate = model;
        kinds.push_back(std::move(kind));
        return static_cast<Economy::VaultLootParameters*>(kinds.back().get());
    }
    // A negative count leaves subRewards unset, which differs from zero, where the list exists but
    // is empty. Amounts rise by 100, so Vault(2) holds 100 and 200 and a shown amount tells which
    // reward it belongs to.
    std::shared_ptr<PresentationObject> Vault(int rewards, bool withModel = true) {
        auto entry = Entry(VaultKind(withModel), 1);
        if (rewards >= 0) {
            entry->subRewards.emplace();
            Economy::LootParameters* coins = Plain("Coins");
            for (int i = 0; i < rewards; ++i)
                entry->subRewards->push_back(std::make_shared<const Economy::Loot>(coins, 100 * (i + 1)));
        }
        return entry;
    }
    VaultCelebrationFlow* Current() { return dynamic_cast<VaultCelebrationFlow*>(popup->currentFlow()); }
    // Frames until the condition holds (at most limit), or -1.
    template <class F>
    int FramesUntil(F condition, int limit = 600) {
        // The condition is tested before the first frame, so 0 means it already held. Callers
        // compare with 0 by "at least", since only -1 is a failure.
        for (int i = 0; i <= limit; ++i) {
            if (condition()) return i;
            Frame();
        }
        return -1;
    }
    // Taps through every reveal until the overview's boxes are out.
    void ToOverview(VaultCelebrationFlow* flow) {
        // The cap of 40 taps keeps a flow that gets stuck from looping for ever.
        for (int i = 0; i < 40 && flow->rewardBoxes().empty(); ++i) {
            // An ASSERT in a helper leaves the helper, not the test that called it, so callers go
            // on with their own checks.
            ASSERT_GE(FramesUntil([&] { return flow->canClick() || !flow->rewardBoxes().empty(); }), 0);
            // The boxes may appear while waiting for a tap to be allowed. Stopping here keeps a
            // tap from landing on the overview, where it could close the popup.
            if (!flow->rewardBoxes().empty()) break;
            flow->Clicked();
            Frame();
        }
    }
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    std::shared_ptr<HeldVideos> videos = std::make_shared<HeldVideos>();
    VaultCelebrationFlow* flowTemplate = nullptr;
    Engine::SceneObject* model = nullptr;
    std::vector<std::string> played;
    std::vector<std::string> flowErrors;
    Engine::Subscription vaultErrors;
};

TEST_F(VaultCelebrationFlowTest, OneRewardWigglesOpensWaitsForTheModelCountsDownAndIgnoresEarlyTaps) {
    videos->available = false;
    // A first flow keeps the vault waiting, so its wiggle shows from Init on.
    ScriptedFlow* before = Flow("Before");
    // At 200 frames the first flow outlasts the last wiggle check at frame 151, so the vault is
    // still waiting during the whole table.
    before->frames = 200;
    int dismissed = 0;
    popup->Open(*ui, {{Entry(Kind("First", before)), Vault(1)}, false, [&] { ++dismissed; }});
    // The vault is not the current flow yet, so it is taken from the popup's list, where it sits
    // second.
    auto* flow = dynamic_cast<VaultCelebrationFlow*>(popup->celebrationFlows().at(1));
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->adButtonVideoSource(), "GoldExtraReward");
    VaultAnimationController* vault = flow->vaultAnimationController();
    ASSERT_NE(vault, nullptr);

    // Wiggle in frames from Init: {frame, rattles so far, tap flag}.
    struct Row {
        int frame;
        int rattles;
        bool tapped;
    };
    // The rows stand one frame either side of each change. The rattle comes at frame 90 and again
    // at 150, that is after 1.5 s and 2.5 s, and the tap flag stays up for about 30 frames before
    // it drops near 120.
    for (const Row& row : {Row{89, 0, false}, Row{91, 1, true}, Row{119, 1, true}, Row{121, 1, false},
                           Row{149, 1, false}, Row{151, 2, true}}) {
        // Table frames are absolute, so the frames already played are subtracted: the second row
        // advances 91 - 89 = 2.
        Frames(row.frame - frame);
        EXPECT_EQ(Count("Rattle"), row.rattles) << "frame " << row.frame;
        EXPECT_EQ(vault->tapped(), row.tapped) << "frame " << row.frame;
    }

    ASSERT_GE(FramesUntil([&] { return Current() == flow; }), 0);
    EXPECT_FLOAT_EQ(flow->_vaultGlow->color().a, 0.6f) << "the glow starts at its designer alpha";
    const int start = frame;
    ASSERT_GE(FramesUntil([&] { return vault->openTriggered(); }), 0);
    const int opened = frame;
    EXPECT_FALSE(vault->tapped()) << "the wiggle ends at the opening";
    EXPECT_EQ(flow->_rewardsLeftLabel->text(), "1");
    // 0.2 s start, header, subline and content at 0.2 s each, then 0.2 s into the content animation.
    EXPECT_NEAR(opened - start, 60, 2);
    ASSERT_GE(FramesUntil([&] { return flow->rewardsLeft() == 0; }), 0);
    EXPECT_TRUE(vault->IsOpen());
    EXPECT_NEAR(frame - opened, 24, 2) << "the reveal waits for the open state at 80 % of 0.5 s";
    EXPECT_EQ(flow->_rewardsLeftLabel->text(), "0");
    EXPECT_EQ(flow->_singleRewardAmountLabel->text(), "") << "the reward comes 0.08 s after the star effect";
    EXPECT_TRUE(vault->glowKilled()) << "the last reward kills the glow";
    EXPECT_FLOAT_EQ(vault->starLifetime(), 1.0f);

    // Six frames are 0.1 s: past the 0.08 s after which the amount is set, and short of the 0.25 s
    // fade delay.
    Frames(6);
    EXPECT_EQ(flow->_singleRewardAmountLabel->text(), "100");
    EXPECT_FLOAT_EQ(flow->_singleRewardCanvasGroup->alpha(), 0.0f) << "it fades in 0.25 s later";
    flow->Clicked();
    Frames(2);
    EXPECT_TRUE(flow->rewardBoxes().empty()) << "a tap within 0.2 s of the reveal is lost";
    // With the 6 and 2 frames before, this comes to 14 frames or about 0.23 s after the reveal,
    // just beyond the 0.2 s in which taps are lost.
    Frames(6);
    flow->Clicked();
    ASSERT_GE(FramesUntil([&] { return !flow->rewardBoxes().empty(); }, 30), 0);
    EXPECT_EQ(flow->_topRewardLayout->childCount(), 1);
    EXPECT_FALSE(flow->_adButton->sceneObject()->activeSelf()) << "no video, no ad button";
    flow->Clicked();
    Frames(2);
    EXPECT_EQ(dismissed, 0) << "taps during the overview's build-up are lost";
    ASSERT_GE(FramesUntil([&] { return flow->canClick(); }, 30), 0);
    flow->Clicked();
    Frames(2);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(VaultCelebrationFlowTest, TheOverviewPutsBoxesOnTopAndBelowByCountAndVideo) {
    struct Row {
        int rewards;
        bool video;
        int top;
        int bottom; // with the ad box
    };
    // The rows count the ad box as one more box. Up to three boxes sit on top; beyond that the top
    // row gets half, rounded down. Six rewards and a video make seven, so 7 / 2 = 3 go on top and
    // 4 below.
    for (const Row& row :
         {Row{3, false, 3, 0}, Row{3, true, 2, 2}, Row{2, true, 3, 0}, Row{4, false, 2, 2}, Row{6, true, 3, 4}}) {
        SCOPED_TRACE(testing::Message() << row.rewards << " rewards, video " << row.video);
        // Availability is set before the popup opens, so the flow sees the row's value from its
        // start.
        videos->available = row.video;
        popup->Open(*ui, {{Vault(row.rewards)}, false, nullptr});
        VaultCelebrationFlow* flow = Current();
        ASSERT_NE(flow, nullptr);
        ToOverview(flow);
        EXPECT_EQ(flow->_topRewardLayout->childCount(), row.top);
        EXPECT_EQ(flow->_bottomRewardLayout->childCount(), row.bottom);
        EXPECT_EQ(flow->adRewardBox() != nullptr, row.video);
        if (row.rewards == 6) {
            // The ad button scales in 0.2 + 0.3 x 6 = 2.0 s into the overview.
            Engine::Transform* button = flow->_adButton->transform();
            EXPECT_TRUE(flow->_adButton->sceneObject()->activeSelf());
            // The 2.0 s delay is 120 frames, so 119 stops just before the button grows and 3 more
            // go just past it.
            Frames(119);
            EXPECT_EQ(button->localScale().x, 0.0f);
            Frames(3);
            EXPECT_GT(button->localScale().x, 0.0f);
        }
        popup->Dismiss();
        Frames(2);
    }
}

TEST_F(VaultCelebrationFlowTest, TheVideoIsAskedForOnceAtATimeAndOnlyItsFirstShownAnswerReveals) {
    popup->Open(*ui, {{Vault(2)}, false, nullptr});
    VaultCelebrationFlow* flow = Current();
    ASSERT_NE(flow, nullptr);
    ToOverview(flow);
    ASSERT_NE(flow->adRewardBox(), nullptr);
    flow->_adButton->Click();
    // The second press arrives while the first request is unanswered, so one placement is expected
    // in the list.
    flow->_adButton->Click();
    EXPECT_EQ(videos->placements, std::vector<std::string>{"GoldExtraReward"})
        << "a press during the video asks nothing";
    EXPECT_FALSE(flow->_adButton->interactable());
    videos->answers[0](false);
    EXPECT_TRUE(flow->_adButton->interactable()) << "not shown: pressable again";
    EXPECT_FALSE(flow->adRewardBox()->rewarded());
    // Calls the handler directly, without going through the button, and the second request goes
    // out.
    flow->AdButtonClicked();
    ASSERT_EQ(videos->answers.size(), 2u);
    videos->answers[1](true);
    // The same request answers twice, and then the first, already refused request answers late
    // with true. The checks after these calls expect a rewarded box and a hidden button.
    videos->answers[1](true);
    videos->answers[0](true);
    EXPECT_TRUE(flow->adRewardBox()->rewarded());
    EXPECT_FALSE(flow->_adButton->sceneObject()->activeSelf());
    // The button is hidden by now, so the handler is called directly to show that it refuses by
    // itself.
    flow->AdButtonClicked();
    EXPECT_EQ(videos->answers.size(), 2u) << "nothing more once the extra reward is out";
    popup->Dismiss();
}

TEST_F(VaultCelebrationFlowTest, AnEmptyVaultSaysCollectedAndAModelWithoutAnimationsCountsAsOpen) {
    int dismissed = 0;
    popup->Open(*ui, {{Vault(-1)}, false, [&] { ++dismissed; }});
    VaultCelebrationFlow* flow = Current();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->_celebrationContentModule->_sublineLabel.textLabel->text(), "Already collected");
    EXPECT_EQ(flow->_adButtonLabel->text(), "One more");
    // An absent count, not 0: without a reward list there is nothing to count down.
    EXPECT_FALSE(flow->rewardsLeft().has_value());
    ASSERT_GE(FramesUntil([&] { return flow->canClick(); }), 0);
    flow->Clicked();
    Frames(2);
    EXPECT_EQ(dismissed, 1) << "one tap ends it";
    EXPECT_EQ(Count("Rattle"), 0);

    // No model: logged, and the rewards show without waiting for an opening.
    popup->Open(*ui, {{Vault(1, false)}, false, nullptr});
    flow = Current();
    ASSERT_NE(flow, nullptr);
    // Comparing the whole list also shows that the empty vault in the first half logged no error
    // of its own.
    EXPECT_EQ(flowErrors, std::vector<std::string>{"Vault Animation Controller not found"});
    EXPECT_GE(FramesUntil([&] { return flow->rewardsLeft() == 0; }, 120), 0);
    popup->Dismiss();

    // Not a vault: the popup drops the entry.
    errors.clear();
    // The kind carries the vault's flow but is not a vault, so the flow itself has to turn the
    // reward down. With no second entry the popup is left without flows.
    popup->Open(*ui, {{Entry(Kind("Coins", flowTemplate), 5)}, false, nullptr});
    EXPECT_TRUE(popup->celebrationFlows().empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "Invalid Reward");
    popup->Dismiss();
}

} // namespace
