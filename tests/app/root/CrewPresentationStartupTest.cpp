// The crew page's presentation module over the real services: the model
// follows the selected card, locked characters show the locked overlay
// with its texts, a level-up spends once and ends with the score-token
// sound whatever the player selects meanwhile, the last level plays the
// unlock effect, and off the crew page the count-up is skipped.

#include "../../hideout/AssignmentStandIns.h"
#include "PageStandIn.h"
#include "StartupHarness.h"
#include "crew/CharacterData.h"
#include "crew/CharacterEvolutionLevel.h"
#include "crew/CharacterState.h"
#include "crew/CharacterUnlockOrigin.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/IScoreMultiplierTokens.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/ui/RectTransform.h"
#include "hideout/assignments/AssignmentService.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "persistence/save/ISaveGame.h"
#include "rendering/CharacterUIAnimation.h"
#include "run/IMultiplierService.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/CharacterElements.h"
#include "ui/presentation/assignees/CharacterPresentationModule.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using namespace UI::Presentation;

// Runs the character presentation module on a page built by hand, over the services of a started
// game. SetUp reaches the menu and fills the payload; each test then calls Make, after setting any
// character state the module should start with, and drives the module through the card panel and
// the purchase tap. The sounds and the level-up callback write to one shared journal, so its order
// is the order in which the presentation ran. A purchase takes effect at once, while its
// presentation needs stepping until isLevelingUp turns false.
class JournalSound final : public UI::Core::IUISound {
public:
    // Keeps a bare pointer to the journal, so the journal must outlive the sound. The fixture
    // declares its journal after the module, which means it would be destroyed first; TearDown
    // resets the module before that.
    JournalSound(std::vector<std::string>& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}
    void Play() override { _journal->push_back(_name); }

private:
    std::vector<std::string>* _journal;
    std::string _name;
};

class CrewPresentationStartupTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, but TearDown still runs, so it has to cope with a
    // fixture that is only partly built.
    void SetUp() override {
        harness.Start();
        ASSERT_GT(harness.StepUntilMenu(600), 0);
        root = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()).root();
        ASSERT_NE(root, nullptr);
        characters = Service::Get<Crew::ICharacterDataService>().get();
        wallet = Service::Get<Economy::Wallet>().get();
        page = Engine::RectTransform::Create("CrewPageStandIn", root->screens());
        // Set before the first Place or Part call, so that the parts have their page.
        stand.page = page;
        payload.selectionCardPanel = stand.Place<AssigneeSelectionCardsPanel>("UI/Crew/AssigneeSelectionCardsPanel");
        payload.levelUpElement = stand.Place<LevelUpElementAssignee>("UI/Crew/LevelUpElementAssignee");
        payload.titleWithLevelElement = stand.Place<TitleWithLevelElement>("UI/Crew/TitleWithLevelElement");
        payload.powerElement = stand.Place<PowerElement>("UI/Crew/PowerElement");
        payload.levelUpElement->_unlockEffect = stand.Part<UnlockEffect>("UnlockEffect");
        payload.scoreTokenCelebration = stand.Part<ScoreTokenCelebrationModule>("ScoreTokens");
        // Short and known, because the frame limits of the tests without the wait build on it: 0.5
        // s is 30 frames.
        payload.scoreTokenCelebration->_duration = 0.5f;
        auto* overlay = stand.Part<CharacterLockedOverlay>("LockedOverlay");
        overlay->_characterNameText = Label("Name", overlay);
        overlay->_lockedText = Label("Locked", overlay);
        overlay->_howToUnlockText = Label("HowTo", overlay);
        overlay->_buttonText = Label("Button", overlay);
        payload.lockedOverlay = overlay;
        // Two separate anchors let the tests tell from the model's parent whether it is shown as
        // unlocked or locked.
        unlockedAnchor = Engine::RectTransform::Create("Unlocked", page->transform())->transform();
        lockedAnchor = Engine::RectTransform::Create("Locked", page->transform())->transform();
    }
    void TearDown() override {
        // The module goes first, while the page parts in its payload still exist.
        module.reset();
        // Null when SetUp stopped before creating the page, or when a test has already destroyed
        // it.
        if (page) Engine::Object::Destroy(page);
        harness.Step(1);
    }

    // Within the fixture the name Label means this helper, so the component type has to be written
    // out as Engine::Label.
    static Engine::Label* Label(const char* name, Engine::Behaviour* parent) {
        return Engine::RectTransform::Create(name, parent->transform())->AddComponent<Engine::Label>();
    }

    // Builds the module over the running game's services and activates it last, once sounds and
    // anchors are in place. The services are passed as bare pointers, so the module must be
    // dropped before the game restarts. Pass false to have the host report that another page is
    // current.
    void Make(bool onCrewPage = true) {
        CharacterPresentationModule::Services services;
        services.characters = characters;
        services.assignments = Service::Get<Hideout::Assignments::AssignmentService>().get();
        services.uiSystem = Service::Get<UI::Core::IUISystem>().get();
        services.strings = Service::Get<Localization::IStrings>().get();
        services.multiplier = Service::Get<Run::IMultiplierService>().get();
        services.skins = Service::Get<Crew::ICharactersSkinService>().get();
        services.wallet = wallet;
        services.piggyBank = Service::Get<LiveOps::Progression::IPiggyBankService>().get();
        services.saveGame = Service::Get<Persistence::Save::ISaveGame>().get();
        CharacterPresentationModule::Host host;
        host.onCharacterLevelUp = [this] { journal.push_back("level-up started"); };
        host.isPageCurrent = [onCrewPage] { return onCrewPage; };
        module = std::make_unique<CharacterPresentationModule>(payload, services, host);
        module->SetSoundsForTests(std::make_unique<JournalSound>(journal, "level-up sound"),
                                  std::make_unique<JournalSound>(journal, "token sound"));
        module->unlockedCharacterAnchor = unlockedAnchor;
        module->lockedCharacterAnchor = lockedAnchor;
        module->SetActive(true);
    }
    Crew::CharacterData& Character(const char* id) { return characters->Get(id); }
    // A character without a state starts from locked, not celebrated, level 1. The one flag is
    // passed for both unlocked and celebrated, so a character unlocked here has no reveal pending.
    static void SetState(Crew::CharacterData& character, std::optional<bool> unlocked, std::optional<int> level) {
        const Crew::CharacterState state =
            character.characterState() ? *character.characterState() : Crew::CharacterState(false, false, 1);
        character.setCharacterState(state.With(unlocked, unlocked, level));
    }
    // Adds the full price on top of what the wallet holds, so the purchase succeeds whatever the
    // balance was. The character must have a next level, as its price is read without a check.
    void AffordNextLevel(Crew::CharacterData& character) {
        for (const Economy::CurrencyItem& item : character.nextLevel()->levelUpPrice())
            wallet->Earn("Test", {Economy::CurrencyItem(item.type(), item.count())});
    }
    // Counts the steps until the level-up ends. The cap of 600 keeps a presentation that never
    // ends from hanging the test; the callers' limit of 60 then fails on the returned 600.
    int FramesWhileLevelingUp() {
        int frames = 0;
        for (; module->isLevelingUp() && frames < 600; ++frames)
            harness.Step(1);
        return frames;
    }
    bool StepWhileLevelingUp(int limit = 600) {
        return harness.StepUntil([this] { return !module->isLevelingUp(); }, limit);
    }

    StartupHarness harness{"crew-presentation"};
    UI::Core::UIRoot* root = nullptr;
    Crew::ICharacterDataService* characters = nullptr;
    Economy::Wallet* wallet = nullptr;
    Engine::SceneObject* page = nullptr;
    PageStandIn stand;
    Engine::Transform* unlockedAnchor = nullptr;
    Engine::Transform* lockedAnchor = nullptr;
    CharacterPresentationModule::Payload payload;
    std::unique_ptr<CharacterPresentationModule> module;
    std::vector<std::string> journal;
};

// The selected character's model stands under the unlocked anchor; a
// locked card puts the locked model and the overlay with its texts up and
// leaves the runner as it was; another unlocked card makes it the runner.
TEST_F(CrewPresentationStartupTest, TheModelAndTheLockedOverlayFollowTheSelectedCard) {
    Make();
    Crew::CharacterData& runner = characters->GetSelected();
    // Activation alone selects the runner; no card has been tapped yet.
    ASSERT_EQ(module->selectedCharacterData(), &runner);
    ASSERT_NE(module->characterInstance(), nullptr);
    EXPECT_EQ(module->characterInstanceTransform()->parent(), unlockedAnchor);
    EXPECT_FALSE(payload.lockedOverlay->sceneObject()->activeSelf());
    EXPECT_TRUE(payload.levelUpElement->sceneObject()->activeSelf());

    struct Row {
        const char* id;
        const char* howToUnlock;
        bool stroked;
    };
    const auto styles = Engine::Resources::current().Load<Engine::TextStyleSheet>("UI/TextStyleSheet");
    ASSERT_NE(styles, nullptr);
    // Nilo is a story character, his text in the stroked material; Vesna's
    // daily surprise pays her on no day.
    for (const Row& row : {Row{"CharNilo", "Unlocks along the players' journey", true},
                           Row{"CharVesna", "Unlocks on day -1 of the daily surprise", false}}) {
        SCOPED_TRACE(row.id);
        payload.selectionCardPanel->SetSelectedAssignee(Character(row.id), true);
        EXPECT_EQ(module->selectedCharacterData(), &Character(row.id));
        ASSERT_NE(module->characterInstance(), nullptr);
        EXPECT_EQ(module->characterInstanceTransform()->parent(), lockedAnchor);
        EXPECT_EQ(module->appearanceState(), AssigneeUIAppearanceState::Locked);
        EXPECT_TRUE(payload.lockedOverlay->sceneObject()->activeSelf());
        EXPECT_FALSE(payload.levelUpElement->sceneObject()->activeSelf());
        EXPECT_EQ(payload.lockedOverlay->_lockedText->text(), "Locked");
        EXPECT_EQ(payload.lockedOverlay->_buttonText->text(), "How to unlock");
        // Read as the UI's labels read it: the stroked material's tag is
        // markup, not text.
        const std::string howTo = payload.lockedOverlay->_howToUnlockText->text();
        Engine::RichTextParser::Result shown;
        Engine::RichTextParser::Parse(howTo, 20, styles.get(), nullptr, shown);
        std::string shownText;
        // The cast keeps one byte per character, which is enough for the plain ASCII texts in the
        // rows.
        for (const Engine::RichTextParser::Element& e : shown.elements)
            shownText += static_cast<char>(e.character);
        EXPECT_EQ(shownText, row.howToUnlock) << howTo;
        ASSERT_FALSE(shown.elements.empty());
        EXPECT_EQ(shown.elements.front().material != nullptr, row.stroked) << howTo;
        if (row.stroked) EXPECT_EQ(shown.elements.front().material->name, "ui_text_regular_stroked");
        EXPECT_EQ(&characters->GetSelected(), &runner) << "a locked character never becomes the runner";
    }
    // The overlay still shows the last row's character, hence Vesna's name.
    EXPECT_EQ(payload.lockedOverlay->_characterNameText->text(), Character("CharVesna").displayName());
    EXPECT_EQ(Character("CharNilo").unlockOrigin(), Crew::CharacterUnlockOrigin::Story);

    Crew::CharacterData& nilo = Character("CharNilo");
    // Nilo is unlocked while Vesna's card is selected, so choosing his card again is a real switch
    // and has to read his new state.
    SetState(nilo, true, std::nullopt);
    payload.selectionCardPanel->SetSelectedAssignee(nilo, true);
    EXPECT_EQ(&characters->GetSelected(), &nilo);
    EXPECT_EQ(module->characterInstanceTransform()->parent(), unlockedAnchor);
    EXPECT_FALSE(payload.lockedOverlay->sceneObject()->activeSelf());
}

// One tap, one spend: the level-up presentation runs (sound, celebration,
// bounce, the 1 s wait, the count-up) and ends with the token sound.
TEST_F(CrewPresentationStartupTest, ALevelUpSpendsOnceAndEndsWithTheTokenSound) {
    Make();
    Crew::CharacterData& runner = characters->GetSelected();
    const int level = runner.level();
    // Read before the purchase, because afterwards nextLevel() refers to the level after the one
    // bought. The same holds for the item count below.
    const int nextPower = runner.nextLevel()->missionPower();
    AffordNextLevel(runner);
    int spends = 0;
    // The wallet reports each currency item by itself, so a price of two items makes two events.
    // That is why the count is compared with the number of items and not with 1. The subscription
    // lasts as long as the variable holding it.
    auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    const int items = static_cast<int>(runner.nextLevel()->levelUpPrice().size());

    payload.levelUpElement->OnPurchaseTapped();
    // No frame has been stepped yet: the level and the spend are complete when the tap returns,
    // and only the presentation is still running.
    EXPECT_TRUE(module->isLevelingUp());
    EXPECT_EQ(runner.level(), level + 1);
    EXPECT_EQ(spends, items);
    ASSERT_TRUE(StepWhileLevelingUp());
    // Comparing the whole journal checks the order and also that nothing was played twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"level-up started", "level-up sound", "token sound"}));
    EXPECT_EQ(payload.powerElement->currentPower(), nextPower);
    ASSERT_TRUE(payload.scoreTokenCelebration->lastShown().has_value());
}

// A kill right after the purchase: the level bought is there after the
// restart and its price was paid once.
TEST_F(CrewPresentationStartupTest, AKillRightAfterAPurchaseKeepsTheLevelPaidOnce) {
    Make();
    Crew::CharacterData& runner = characters->GetSelected();
    const std::string id = runner.id();
    const int level = runner.level();
    AffordNextLevel(runner);
    // Puts the earned money on disk before the kill, so the balances after the restart do not
    // depend on when Earn is written.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    std::map<std::string, int> expected;
    for (const auto& [currencyId, currency] : Economy::CurrencyParameters::allCurrencies())
        expected[currencyId] = wallet->GetCurrencyAmount(*currency);
    // With 500 held and a price of 200, 300 is expected after the restart: 100 would mean it was
    // paid twice, 500 that the level came free.
    for (const Economy::CurrencyItem& item : runner.nextLevel()->levelUpPrice())
        expected[item.type()->serializableId()] -= item.count();

    payload.levelUpElement->OnPurchaseTapped();
    // No frame is stepped between the purchase and the restart, so the purchase itself must have
    // been written. The module and the page go first because they belong to the game that is about
    // to end.
    module.reset();
    Engine::Object::Destroy(page);
    // Keeps TearDown from destroying the page a second time.
    page = nullptr;
    harness.Restart();
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    // The pointers from SetUp belong to the game before the restart and must be fetched again.
    characters = Service::Get<Crew::ICharacterDataService>().get();
    wallet = Service::Get<Economy::Wallet>().get();
    EXPECT_EQ(characters->Get(id).level(), level + 1);
    for (const auto& [currencyId, currency] : Economy::CurrencyParameters::allCurrencies())
        EXPECT_EQ(wallet->GetCurrencyAmount(*currency), expected[currencyId]) << currencyId;
}

// A character on an assignment shows the away state and the unavailable
// appearance, and its card does not make it the runner.
TEST_F(CrewPresentationStartupTest, ABusyCharacterShowsTheAwayStateAndNeverBecomesTheRunner) {
    Crew::CharacterData& nilo = Character("CharNilo");
    // Both the unlock and the assignment come before Make, so the module meets Nilo already away.
    SetState(nilo, true, std::nullopt);
    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    NamedAssignment mission("MissionTest");
    assignments->Register(&mission);
    ASSERT_TRUE(assignments->TryAssign<Hideout::IMissionAssignee>(nilo, mission, 0));
    Make();
    Crew::CharacterData& runner = characters->GetSelected();
    // If Nilo were the runner already, the check that his card does not change the runner would
    // prove nothing.
    ASSERT_NE(&runner, &nilo);
    payload.selectionCardPanel->SetSelectedAssignee(nilo, true);
    EXPECT_EQ(module->selectedCharacterData(), &nilo);
    EXPECT_EQ(&characters->GetSelected(), &runner);
    EXPECT_EQ(module->appearanceState(), AssigneeUIAppearanceState::Unavailable);
    EXPECT_TRUE(payload.levelUpElement->_awayStateContainer->activeSelf());
    EXPECT_FALSE(payload.levelUpElement->_levelUpContainer->activeSelf());
    // The mission is a local registered by its address, so it has to be taken out before the test
    // returns.
    assignments->Deregister<Hideout::IMissionAssignee>(&mission);
}

// A level that crosses a multiplier threshold shows the tokens needed
// before plus the current tokens as the tokens after.
TEST_F(CrewPresentationStartupTest, CrossingAMultiplierThresholdCountsPastTheOldThreshold) {
    Make();
    auto multiplier = Service::Get<Run::IMultiplierService>();
    Crew::CharacterData& runner = characters->GetSelected();
    const int awarded = runner.nextLevel()->multiplierTokensAwarded();
    ASSERT_GT(awarded, 0);
    const int missing = multiplier->scoreMultiplierTokensForNextLevel() - multiplier->scoreMultiplierTokens();
    ASSERT_GT(missing, 0);
    // Brings the count to where this one level just reaches the threshold. With 10 needed, 2 held
    // and 3 awarded, 8 are missing, so 5 are added and the level's 3 complete the 10. If the award
    // already covers what is missing, nothing is added.
    if (missing > awarded) Service::Get<Crew::IScoreMultiplierTokens>()->AddScoreMultiplierTokens(missing - awarded);
    // These three are read after the top-up and before the purchase, as crossing the threshold
    // changes them.
    const int before = multiplier->scoreMultiplierTokens();
    const int neededBefore = multiplier->scoreMultiplierTokensForNextLevel();
    const int multiplierBefore = multiplier->scoreMultiplierCharacters();
    AffordNextLevel(runner);
    payload.levelUpElement->OnPurchaseTapped();
    ASSERT_NE(multiplier->scoreMultiplierCharacters(), multiplierBefore) << "the level crossed the threshold";
    ASSERT_TRUE(payload.scoreTokenCelebration->lastShown().has_value());
    const ScoreTokenCelebrationModule::Shown shown = *payload.scoreTokenCelebration->lastShown();
    EXPECT_EQ(shown.tokensBefore, before);
    EXPECT_EQ(shown.tokenCap, neededBefore);
    EXPECT_TRUE(shown.gainedMultiplier);
    // The service counts afresh past the threshold, so the old requirement is added back: with 10
    // needed before and 1 token left over, the celebration counts up to 11 and not down to 1.
    EXPECT_EQ(shown.tokensAfter, neededBefore + multiplier->scoreMultiplierTokens());
    ASSERT_TRUE(StepWhileLevelingUp());
}

// A card switch during the celebration cuts the count-up, and the
// presentation still ends with the token sound.
TEST_F(CrewPresentationStartupTest, ACardSwitchDuringTheCelebrationStillEndsWithTheTokenSound) {
    // Level 5 sets Nilo's power apart from the runner's, which the checks at the end depend on. He
    // stays locked, so his card changes what is shown but not who runs.
    SetState(Character("CharNilo"), false, 5);
    Make();
    Crew::CharacterData& runner = characters->GetSelected();
    const int powerBefore = payload.powerElement->currentPower();
    AffordNextLevel(runner);
    payload.levelUpElement->OnPurchaseTapped();
    // Five frames are well inside the 30 of the celebration, so the switch falls in the middle of
    // it.
    harness.Step(5);
    ASSERT_TRUE(payload.scoreTokenCelebration->isCelebrationPlaying());
    Crew::CharacterData& nilo = Character("CharNilo");
    payload.selectionCardPanel->SetSelectedAssignee(nilo, true);
    ASSERT_TRUE(StepWhileLevelingUp());
    EXPECT_EQ(journal.back(), "token sound");
    // The count-up for the runner never ran: the power shown is Nilo's.
    ASSERT_NE(runner.missionPowerProvided(), nilo.missionPowerProvided());
    EXPECT_EQ(payload.powerElement->currentPower(), nilo.missionPowerProvided());
    // Without this the power shown could match Nilo's merely because it had never changed.
    EXPECT_NE(powerBefore, nilo.missionPowerProvided());
}

// Buying the last level plays the unlock effect and hides the next power.
TEST_F(CrewPresentationStartupTest, TheLastLevelPlaysTheUnlockEffectAndHidesTheNextPower) {
    Crew::CharacterData& runner = characters->GetSelected();
    // One level below the maximum, so a single purchase reaches it while there is still a next
    // level to pay for: with a maximum of 10 the runner starts at 9.
    SetState(runner, true, runner.maxLevel() - 1);
    Make();
    AffordNextLevel(runner);
    payload.levelUpElement->OnPurchaseTapped();
    ASSERT_TRUE(StepWhileLevelingUp());
    EXPECT_FALSE(runner.hasNextLevel());
    EXPECT_EQ(payload.levelUpElement->_unlockEffect->playCount(), 1);
    EXPECT_FALSE(payload.powerElement->_nextPowerContainer->activeSelf());
}

// Off the crew page there is no 1 s wait and no count-up.
TEST_F(CrewPresentationStartupTest, OffTheCrewPageTheCountUpIsSkipped) {
    Make(false);
    Crew::CharacterData& runner = characters->GetSelected();
    const int powerBefore = payload.powerElement->currentPower();
    AffordNextLevel(runner);
    payload.levelUpElement->OnPurchaseTapped();
    const int frames = FramesWhileLevelingUp();
    // The celebration lasts 0.5 s; with the wait the presentation would
    // last more than 1.5 s (90 frames).
    EXPECT_LT(frames, 60);
    // The level has been bought, yet the old power is still shown, since the count-up is what
    // brings the new value up.
    EXPECT_EQ(payload.powerElement->currentPower(), powerBefore);
    EXPECT_EQ(journal.back(), "token sound");
}

// A popup over the crew page skips the wait and the count-up too.
TEST_F(CrewPresentationStartupTest, APopupOverThePageSkipsTheWait) {
    // The host still reports the crew page as current, so only the popup can be the reason for the
    // skipped wait.
    Make();
    Crew::CharacterData& runner = characters->GetSelected();
    const int powerBefore = payload.powerElement->currentPower();
    auto ui = Service::Get<UI::Core::IUISystem>();
    ui->HandleNotEnoughCurrency(runner.nextLevel()->levelUpPrice(), nullptr);
    ASSERT_TRUE(harness.StepUntil([&ui] { return ui->IsPopupActive(); }, 120));
    // Earned only once the popup for the missing currency is up; the purchase is then tapped
    // underneath it.
    AffordNextLevel(runner);
    payload.levelUpElement->OnPurchaseTapped();
    const int frames = FramesWhileLevelingUp();
    EXPECT_LT(frames, 60);
    EXPECT_EQ(payload.powerElement->currentPower(), powerBefore);
    EXPECT_EQ(journal.back(), "token sound");
}

} // namespace
} // namespace Vellgate::Tests
