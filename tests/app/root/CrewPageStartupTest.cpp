// The crew page as the running game shows it: paged to from the menu's
// crew button, its level-up bought once and kept across a kill only once
// it is saved, the level-up onboarding entering on the character that can
// level up and ending on the purchase, the reveal of a newly unlocked
// character at the effect's apex, the crew button's badges consumed on
// focus, one runner-change event on leaving, and the centring error
// without a background scene.

#include "AnalyticsJournal.h"
#include "FailingFileOperations.h"
#include "StartupHarness.h"
#include "core/injection/Resolver.h"
#include "crew/CharacterData.h"
#include "crew/CharacterEvolutionLevel.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterState.h"
#include "crew/ICharacterDataService.h"
#include "crew/UnlockCelebrationState.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Console.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForChangeSequence.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/storage/SafeFileSystem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/menu/crew/CrewPageBackground.h"
#include "ui/presentation/ModelAnchor.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Crew::UnlockCelebrationState;
using OnboardingState = UI::Core::OnboardingHandle::PlaybackState;

constexpr int CrewButton = 0;
constexpr int MainButton = 2;

class CrewPageStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.settings.analyticsJournal = journal;
        game.settings.adjustBindings = [this](Core::Injection::Resolver& r) {
            // The root file system, with writes that can be made to die.
            r.Unbind<Persistence::Storage::SafeFileSystem>();
            r.ResultOf([this] {
                 return std::make_shared<Persistence::Storage::SafeFileSystem>(game.dataFolder.string(), std::nullopt,
                                                                               2, operations);
             }).ResolvesOwnType();
        };
        ASSERT_TRUE(StartToMenu());
    }

    bool StartToMenu(bool restart = false) {
        if (restart) game.Restart();
        else game.Start();
        if (game.StepUntilMenu(600) <= 0) return false;
        characters = Service::Get<Crew::ICharacterDataService>().get();
        wallet = Service::Get<Economy::Wallet>().get();
        main = &dynamic_cast<UI::Core::IUISystemInternal&>(*Service::Get<UI::Core::IUISystem>()).mainScreen();
        page = main->GetPage<UI::Menu::CrewPage>();
        auto ui = Service::Get<UI::Core::IUISystem>();
        const bool inFront = page != nullptr && game.StepUntil(
                                                    [this, ui] {
                                                        return ui->currentScreen() == main && !ui->IsPopupActive() &&
                                                               main->hasFocus() && main->inForeground() &&
                                                               main->showed();
                                                    },
                                                    300);
        game.Step(5);
        return inFront;
    }

    bool PageTo(int index) {
        main->navigationButtons()[static_cast<std::size_t>(index)]->_button->Click();
        const bool arrived = game.StepUntil(
            [this, index] {
                return main->currentPage() == index && main->_screenHorizontalScroll->settled() &&
                       !main->_screenHorizontalScroll->moving();
            },
            300);
        EXPECT_TRUE(arrived) << "on page " << main->currentPage();
        return arrived;
    }

    static Onboarding::OnboardingSaveKey& LevelUpKey() {
        return *Engine::Resources::current().Load<Onboarding::OnboardingSaveKey>("Onboarding/CrewLevelUpOnboarding");
    }
    Crew::CharacterData& Character(const char* id) { return characters->Get(id); }
    static void SetState(Crew::CharacterData& character, bool unlocked, bool celebrated, int level) {
        character.setCharacterState(Crew::CharacterState(unlocked, celebrated, level));
    }
    void AffordNextLevel(Crew::CharacterData& character) {
        for (const Economy::CurrencyItem& item : character.nextLevel()->levelUpPrice())
            wallet->Earn("Test", {Economy::CurrencyItem(item.type(), item.count())});
    }
    std::map<std::string, int> Balances() const {
        std::map<std::string, int> balances;
        for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
            balances[id] = wallet->GetCurrencyAmount(*currency);
        return balances;
    }
    UI::Presentation::LevelUpElementAssignee& LevelUpElement() const {
        return *page->_presentationModulePayload.levelUpElement;
    }
    bool StepWhileLevelingUp() {
        return game.StepUntil([this] { return !page->presentationModule()->isLevelingUp(); }, 600);
    }
    int CharacterChanges() const {
        int count = 0;
        for (const TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
            if (event.eventId == "CharacterActivated") ++count;
        return count;
    }

    std::shared_ptr<Engine::PlatformJournal> journal = std::make_shared<Engine::PlatformJournal>();
    std::shared_ptr<TestSupport::FailingFileOperations> operations =
        std::make_shared<TestSupport::FailingFileOperations>();
    StartupHarness game{"crew-page"};
    Crew::ICharacterDataService* characters = nullptr;
    Economy::Wallet* wallet = nullptr;
    UI::Menu::MainScreen* main = nullptr;
    UI::Menu::CrewPage* page = nullptr;
};

// Paged to from the menu, the page shows the runner's model in its
// background scene; a level bought there is one wallet spend, written at
// once: after a kill the level is there and its price paid once. When the
// write dies (a kill before the level reached the disk), the next start
// has neither the level nor the spend.
TEST_F(CrewPageStartupTest, ABoughtLevelIsOneSpendAndSurvivesAKillOnceItReachedTheDisk) {
    for (const bool writeDies : {false, true}) {
        SCOPED_TRACE(writeDies ? "the write dies" : "the write lands");
        LevelUpKey().setCompleted(true);
        Crew::CharacterData& runner = characters->GetSelected();
        const std::string id = runner.id();
        const int level = runner.level();
        AffordNextLevel(runner);
        ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
        const std::map<std::string, int> before = Balances();
        std::map<std::string, int> after = before;
        const auto price = runner.nextLevel()->levelUpPrice();
        for (const Economy::CurrencyItem& item : price)
            after[item.type()->serializableId()] -= item.count();

        ASSERT_TRUE(PageTo(CrewButton));
        ASSERT_TRUE(page->isFocused());
        ASSERT_NE(page->backgroundInstance(), nullptr);
        ASSERT_NE(page->presentationModule()->characterInstance(), nullptr);
        EXPECT_EQ(page->presentationModule()->characterInstanceTransform()->parent(),
                  page->backgroundInstance()->unlockedCharacterModelAnchor()->transform());
        EXPECT_EQ(page->onboardingHandle(), nullptr) << "a completed onboarding is not queued";
        int spends = 0;
        auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
        if (writeDies) operations->FailFromNow(1);
        LevelUpElement().OnPurchaseTapped();
        EXPECT_EQ(spends, static_cast<int>(price.size()));
        EXPECT_EQ(runner.level(), level + 1);
        ASSERT_TRUE(StepWhileLevelingUp());
        spent = {};

        operations->Heal(); // the next process writes again
        ASSERT_TRUE(StartToMenu(true));
        EXPECT_EQ(characters->Get(id).level(), writeDies ? level : level + 1);
        EXPECT_EQ(Balances(), writeDies ? before : after);
    }
}

// The level-up onboarding: the runner cannot level up, so entering the
// page selects the first character that can and hides the level-up
// button; the guide waits for the purchase, which completes the key, and
// the sequence ends. Leaving logs no runner change: the page's own
// selection came before the focus.
TEST_F(CrewPageStartupTest, TheLevelUpOnboardingEntersOnTheUpgradableCharacterAndEndsOnThePurchase) {
    ASSERT_FALSE(LevelUpKey().completed());
    Crew::CharacterData& runner = characters->GetSelected();
    SetState(runner, true, true, runner.maxLevel());
    Crew::CharacterData* upgradable = nullptr;
    for (Crew::CharacterData* character : characters->GetCharacters())
        if (character != &runner) {
            SetState(*character, true, true, 1);
            if (!upgradable) upgradable = character;
        }
    ASSERT_NE(upgradable, nullptr);
    AffordNextLevel(*upgradable);
    ASSERT_TRUE(upgradable->canLevelUp());
    ASSERT_FALSE(runner.canLevelUp());
    const int level = upgradable->level();

    ASSERT_TRUE(PageTo(CrewButton));
    EXPECT_EQ(&characters->GetSelected(), upgradable);
    ASSERT_NE(page->onboardingHandle(), nullptr);
    ASSERT_TRUE(game.StepUntil(
        [this] {
            return dynamic_cast<Onboarding::WaitForChangeSequence*>(
                       page->levelUpOnboardingSequence()->activeSequence()) != nullptr;
        },
        300))
        << "the guide waits for the purchase";
    EXPECT_EQ(page->levelUpOnboardingSequence()->sequences().size(), 15u);
    // The guide names the character selected when the sequence was built
    // by its inline token.
    std::string message;
    for (const auto& step : page->levelUpOnboardingSequence()->sequences())
        if (auto* guide = dynamic_cast<Onboarding::ShowGuideSequence*>(step.get())) message = guide->message();
    EXPECT_EQ(message, "Level up " + upgradable->characterParameters()._inlineToken +
                           ": a stronger crew brings more from every mission!");
    EXPECT_TRUE(page->_levelUpButton->sceneObject()->activeInHierarchy());
    int spends = 0;
    auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    const int items = static_cast<int>(upgradable->nextLevel()->levelUpPrice().size());
    LevelUpElement().OnPurchaseTapped();
    EXPECT_TRUE(LevelUpKey().completed());
    ASSERT_TRUE(game.StepUntil([this] { return page->onboardingHandle()->state() == OnboardingState::Done; }, 600));
    EXPECT_EQ(upgradable->level(), level + 1);
    EXPECT_EQ(spends, items);

    // The page remembers the runner it found on focus, after its own
    // selection: leaving logs no change.
    ASSERT_TRUE(PageTo(MainButton));
    EXPECT_EQ(CharacterChanges(), 0);

    // Back on the page without a change, and away again: nothing more.
    ASSERT_TRUE(PageTo(CrewButton));
    EXPECT_EQ(page->onboardingHandle()->state(), OnboardingState::Done) << "queued once per page";
    ASSERT_TRUE(PageTo(MainButton));
    EXPECT_EQ(CharacterChanges(), 0);
}

// A tapped card makes its character the runner; leaving logs the change
// with both display names, once.
TEST_F(CrewPageStartupTest, SwitchingTheRunnerAndLeavingLogsOneCharacterChange) {
    LevelUpKey().setCompleted(true);
    Crew::CharacterData& runner = characters->GetSelected();
    Crew::CharacterData& nilo = Character("CharNilo");
    ASSERT_NE(&runner, &nilo);
    SetState(nilo, true, true, 1);
    ASSERT_TRUE(PageTo(CrewButton));
    page->_presentationModulePayload.selectionCardPanel->SetSelectedAssignee(nilo, true);
    EXPECT_EQ(&characters->GetSelected(), &nilo);
    EXPECT_EQ(CharacterChanges(), 0);
    ASSERT_TRUE(PageTo(MainButton));
    std::vector<TestSupport::LoggedEvent> changes;
    for (TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId == "CharacterActivated") changes.push_back(event);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"OldCharacterName", runner.displayName()},
                                                                {"NewCharacterName", nilo.displayName()}}));
}

// A character unlocked since the last visit: its card stays Locked until
// the reveal's apex, which marks it celebrated and shows it Normal; the
// crew button's new-character badge is consumed on focus. Paging away
// before the apex leaves the next one Pending, its card at full size.
TEST_F(CrewPageStartupTest, TheRevealCelebratesAtTheApexAndPagingAwayBeforeItLeavesThePending) {
    LevelUpKey().setCompleted(true);
    Crew::CharacterData& nilo = Character("CharNilo");
    Crew::CharacterData& vesna = Character("CharVesna");
    nilo.Unlock();
    ASSERT_EQ(nilo.unlockCelebrationState(), UnlockCelebrationState::Pending);
    auto badge =
        Engine::Resources::current().Load<UI::Menu::BreadcrumbAsset>("UI/Breadcrumbs/NewCharacterUnlockedBreadcrumb");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->enabled()) << "a new character shows the crew button's badge";

    ASSERT_TRUE(PageTo(CrewButton));
    EXPECT_FALSE(badge->enabled()) << "consumed on focus";
    auto* panel = page->_presentationModulePayload.selectionCardPanel;
    UI::Presentation::AssigneeSelectionCard* card = panel->GetCardForAssignee(nilo);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(
        game.StepUntil([&] { return nilo.unlockCelebrationState() == UnlockCelebrationState::Completed; }, 120));
    EXPECT_EQ(card->appearanceState().value(), UI::Presentation::AssigneeUIAppearanceState::Normal);
    EXPECT_GE(page->_unlockEffect->playCount(), 1);
    ASSERT_TRUE(game.StepUntil([this] { return !page->isRevealing(); }, 120));
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);

    ASSERT_TRUE(PageTo(MainButton));
    vesna.Unlock();
    ASSERT_TRUE(PageTo(CrewButton));
    UI::Presentation::AssigneeSelectionCard* vesnaCard = panel->GetCardForAssignee(vesna);
    ASSERT_NE(vesnaCard, nullptr);
    EXPECT_EQ(vesnaCard->appearanceState().value(), UI::Presentation::AssigneeUIAppearanceState::Locked);
    game.Step(3);
    ASSERT_TRUE(page->isRevealing());
    main->navigationButtons()[MainButton]->_button->Click();
    game.Step(1);
    EXPECT_FALSE(page->isRevealing());
    ASSERT_TRUE(game.StepUntil([this] { return main->_screenHorizontalScroll->settled(); }, 300));
    game.Step(60);
    EXPECT_EQ(vesna.unlockCelebrationState(), UnlockCelebrationState::Pending);
    EXPECT_FLOAT_EQ(vesnaCard->transform()->localScale().x, 1.0f);
}

// Centring while the page is not enabled (no background scene) only logs.
TEST_F(CrewPageStartupTest, CentringWithoutABackgroundOnlyLogs) {
    std::vector<std::string> errors;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    ASSERT_EQ(page->backgroundInstance(), nullptr) << "the page is not enabled at the menu's start";
    page->SetCharacterCentered(true);
    page->SetCharacterCentered(false, 0.3f);
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors)
        EXPECT_NE(error.find("CrewPage Background instance is null, cannot center character"), std::string::npos)
            << error;
}

} // namespace
} // namespace Vellgate::Tests
