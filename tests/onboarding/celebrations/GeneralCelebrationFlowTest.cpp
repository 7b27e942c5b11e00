// The general flow's reveal timing through its content module, its taps,
// and the high-score flow's ranks, sounds and speed-up.
#include "onboarding/celebrations/GeneralCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "onboarding/celebrations/HighscoreCelebrationFlow.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/celebration/CelebrationContentAmount.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;
using LiveOps::Progression::SinglePlayerLeaderboardEntry;
using UI::Presentation::CelebrationContentAmount;
using UI::Presentation::CelebrationContentModule;

namespace {

// Stands in for the leaderboard service and records what the flow does to it: the scores submitted
// and whether it was unlocked. The goal queries return nothing, so the ranks come from
// TrySubmitScore alone.
class FakeLeaderboard : public LiveOps::Progression::ISinglePlayerLeaderboardService {
public:
    std::vector<SinglePlayerLeaderboardEntry> entries; // lowest score first
    bool unlocked = false;
    std::vector<int> submitted;

    int currentHighscore() const override { return 0; }
    const SinglePlayerLeaderboardEntry* nextGoal() const override { return nullptr; }
    const SinglePlayerLeaderboardEntry* lastCompletedGoal() const override { return nullptr; }
    // Clears the caller's list, then adds each entry whose score does not exceed the new one,
    // lowest first as in entries. 350 against 100, 200 and 300 gives three ranks and true; an
    // empty leaderboard gives false. The pointers refer into entries, so that vector must not
    // change while they are in use.
    bool TrySubmitScore(int newScore, std::vector<const SinglePlayerLeaderboardEntry*>& rewards) override {
        submitted.push_back(newScore);
        rewards.clear();
        for (const auto& entry : entries)
            if (entry.score <= newScore) rewards.push_back(&entry);
        return !rewards.empty();
    }
    const std::vector<SinglePlayerLeaderboardEntry>& leaderboard() const override { return entries; }
    bool IsGoalGained(const SinglePlayerLeaderboardEntry&) const override { return false; }
    bool isNewlyUnlocked() const override { return false; }
    void setIsNewlyUnlocked(bool) override {}
    bool isUnlocked() const override { return unlocked; }
    void Unlock() override { unlocked = true; }
    const SinglePlayerLeaderboardEntry* GetNextGoalFromScore(int) const override { return nullptr; }
    float timeBeforeShowingNextGoalUI() const override { return 0.0f; }
};

class NamedSound : public UI::Core::IUISound {
public:
    // The list belongs to the fixture and is only pointed at, so it has to outlive each sound made
    // for the popup.
    NamedSound(std::string name, std::vector<std::string>* played) : _name(std::move(name)), _played(played) {}
    void Play() override { _played->push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>* _played;
};

class GeneralCelebrationFlowTest : public CelebrationFixture {
protected:
    GeneralCelebrationFlowTest() {
        // Sounds are told apart by name alone. An empty name goes to the ignored list, so played
        // holds just the named sounds in the order they were started.
        ui->SetSoundFactory([this](const std::string& name) -> std::unique_ptr<UI::Core::IUISound> {
            // The popup's own open sound is left out.
            return std::make_unique<NamedSound>(name, name.empty() ? &ignored : &played);
        });
        // The flow type asks for the service through this closure, which reads the fixture's
        // member at each call; the destructor resets the type because the closure captures this.
        HighscoreCelebrationFlow::InitializeType([this] { return leaderboard; });
    }
    ~GeneralCelebrationFlowTest() override { HighscoreCelebrationFlow::ResetForTests(); }

    Engine::Label* Label(const std::string& name, Engine::Transform* parent) {
        return Element(name, false, parent).sceneObject()->AddComponent<Engine::Label>();
    }
    // A flow template with a content module: header, subline, picture,
    // amount row and tap label.
    template <class T>
    T* MakeFlow(const std::string& name) {
        // The parts are built under a template object, and popups show flows made from it. Tests
        // therefore read the module from the popup's current flow and not from the one returned
        // here.
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate(name, std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<T>();
        auto* root = object->transform();
        auto* module = Element("Module", false, root).sceneObject()->AddComponent<CelebrationContentModule>();
        module->_headerLabel = Label("Header", module->transform());
        module->_sublineLabel.textLabel = Label("Subline", module->transform());
        module->_contentTransform = &Element("Content", false, module->transform());
        auto& row = Element("Amounts", false, module->transform());
        module->_amountLayout = row.sceneObject()->AddComponent<UI::Core::HorizontalLayout>();
        auto* amount = Element("Amount", false, &row).sceneObject()->AddComponent<CelebrationContentAmount>();
        amount->_label = Label("Label", amount->transform());
        module->_amountContent = amount;
        // The tap label needs a canvas group because it is faded by alpha, while the other parts
        // are revealed by scale.
        module->_tapLabelContainer =
            Element("Tap", true, module->transform()).sceneObject()->GetComponent<Engine::CanvasGroup>();
        flow->_celebrationContentModule = module;
        return flow;
    }
    // One axis is enough to tell a hidden part, at 0, from a revealed one, at 1.
    float ScaleOf(Engine::Transform* t) const { return t->localScale().x; }
    CelebrationContentModule* ModuleOf(AbstractCelebrationFlowBase* flow) {
        return static_cast<GeneralCelebrationFlow*>(flow)->_celebrationContentModule;
    }

    std::shared_ptr<FakeLeaderboard> leaderboard = std::make_shared<FakeLeaderboard>();
    std::vector<std::string> played;
    std::vector<std::string> ignored;
};

TEST_F(GeneralCelebrationFlowTest, TheRevealScalesEachPartInTurnAndOnlyATapAfterItEndsTheFlow) {
    auto* flowTemplate = MakeFlow<GeneralCelebrationFlow>("General");
    int dismissed = 0;
    auto entry = Entry(Kind("Coins", flowTemplate), 250);
    // Set before Open, since the header is expected to show this text as soon as the popup is
    // open.
    entry->overrideHeader = "Coins!";
    popup->Open(*ui, {{entry}, false, [&] { ++dismissed; }});
    auto* flow = static_cast<GeneralCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);
    CelebrationContentModule* module = flow->_celebrationContentModule;
    EXPECT_EQ(module->_headerLabel->text(), "Coins!");
    // The cast holds because MakeFlow put a CelebrationContentAmount in this field.
    EXPECT_EQ(static_cast<CelebrationContentAmount*>(module->_amountContent)->_label->text(), "250");
    Engine::Transform* header = module->_headerLabel->transform();
    Engine::Transform* subline = module->_sublineLabel.labelTransform();
    Engine::Transform* amounts = module->_amountLayout->transform();
    EXPECT_EQ(ScaleOf(header), 0.0f);
    EXPECT_EQ(module->_tapLabelContainer->alpha(), 0.0f);

    // 0.2 s wait, then header, subline, content and amounts at 0.2 s each.
    Frames(12);
    EXPECT_EQ(ScaleOf(header), 0.0f) << "still waiting";
    // The second dozen frames are the header's own 0.2 s. The subline is still at 0, which shows
    // that the parts follow each other and do not overlap.
    Frames(12);
    EXPECT_FLOAT_EQ(ScaleOf(header), 1.0f);
    EXPECT_EQ(ScaleOf(subline), 0.0f);
    // Sent to the flow in mid-reveal, where it may only change the pace.
    flow->Clicked();
    // The subline keeps its full 0.2 s, 12 frames, while content and amounts take 0.05 s, 3 frames
    // each. That is 18 frames in place of 36.
    Frames(12 + 3 + 3);
    EXPECT_FLOAT_EQ(ScaleOf(amounts), 1.0f) << "a tap quickens the later steps to 0.05 s";
    EXPECT_FALSE(flow->isClicked()) << "a tap during the reveal does not end the flow";
    // 18 frames are the 0.3 s of the fade; only after it does the next tap count as the one that
    // ends the flow.
    Frames(18);
    EXPECT_FLOAT_EQ(module->_tapLabelContainer->alpha(), 1.0f) << "faded in over 0.3 s";
    EXPECT_TRUE(popup->isOpen());
    popup->TapCurrentFlow();
    Frames(2);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FLOAT_EQ(ScaleOf(header), 1.0f) << "cleaned up at its end";
}

TEST_F(GeneralCelebrationFlowTest, HighScoreRanksPlayTheirSoundsFlyEachAsCoinsAndATapHalvesTheRest) {
    auto* flowTemplate = MakeFlow<HighscoreCelebrationFlow>("Highscore");
    // Two sounds for three ranks: the last one has to serve for each rank beyond the list, which
    // is why Rank1 is expected twice.
    flowTemplate->_rewardAudioDefinitions = {"Rank0", "Rank1"};
    Engine::TypeRegistry::Default();
    // Added in rising order, as the fake leaderboard expects, and all below the 350 of the entry,
    // so each one is gained.
    for (int score : {100, 200, 300}) {
        SinglePlayerLeaderboardEntry entry;
        entry.id = "Rank" + std::to_string(score);
        entry.score = score;
        leaderboard->entries.push_back(entry);
    }
    auto entry = std::make_shared<HighscorePresentationObject>(
        std::make_shared<const Economy::Loot>(Kind("Highscore", flowTemplate), 350), 1000, 5);
    popup->Open(*ui, {{entry}, true, nullptr});
    EXPECT_TRUE(leaderboard->unlocked);
    EXPECT_EQ(leaderboard->submitted, std::vector<int>{350}) << "submitted once, at the showing";
    auto* flow = static_cast<HighscoreCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->rewardsGained().size(), 3u);
    // By now the flow is under way, so the tap changes the speed of what remains and does not end
    // the popup.
    Frames(60);
    flow->Clicked();
    EXPECT_EQ(flow->currentSpeedUpModifier(), HighscoreCelebrationFlow::TappedSpeedUpModifier);
    // Long enough for all three ranks even at normal speed settings of this test; the sounds are
    // then compared as a whole, in order.
    Frames(600);
    EXPECT_EQ(played, (std::vector<std::string>{"Rank0", "Rank1", "Rank1"}));
    // Checked again at the end, because playing out the ranks must not submit the score a second
    // time.
    EXPECT_EQ(leaderboard->submitted.size(), 1u);
}

TEST_F(GeneralCelebrationFlowTest, TheFirstHighScoreUnlocksTheLeaderboardWithoutARankAndABadEntryIsDropped) {
    auto* flowTemplate = MakeFlow<HighscoreCelebrationFlow>("Highscore");
    CelebratedKind* kind = Kind("Highscore", flowTemplate);
    // Entry makes a plain presentation object, which lacks what the high-score flow needs,
    // although its kind names that flow. It comes first to show that a dropped entry does not stop
    // the one behind it.
    auto plain = Entry(kind, 40);
    auto highscore =
        std::make_shared<HighscorePresentationObject>(std::make_shared<const Economy::Loot>(kind, 40), 0, 0);
    popup->Open(*ui, {{plain, highscore}, false, nullptr});
    EXPECT_TRUE(leaderboard->unlocked);
    EXPECT_EQ(popup->celebrationFlows().size(), 1u) << "the entry of the wrong type is dropped";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("HighscorePresentationObject"), std::string::npos);
    // Both entries carry 40, so a single 40 in the list shows that the dropped one never reached
    // the service. With no leaderboard entries the submission gains no rank, and the unlock
    // happens all the same.
    EXPECT_EQ(leaderboard->submitted, std::vector<int>{40}) << "only the good entry submitted";
    popup->Dismiss();
}

} // namespace
