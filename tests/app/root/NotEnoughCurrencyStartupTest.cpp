// The not-enough-currency popup's places to earn more, through the real
// composition root: the missing kind's list kept to the open places,
// sorted and cut to three, each showing replacing the cells of the last;
// and the game's own answer for the players' journey, open while a
// payable reward lies above the player's score. Coins and keys belong to
// the shop: the popup shown for them says so and stays unfilled.

#include "DrawnLabels.h"
#include "StartupHarness.h"
#include "app/root/Service.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/loop/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "shop/INotEnoughCurrencyPlaces.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace NotEnoughCurrencyStartup {

using App::Root::Service;
using Economy::CurrencyItem;
using Shop::CurrencyLocation;

// Scans all currencies for the name and returns a raw pointer that the currency table still owns.
// An unknown name records a failure without ending the test and gives null, so callers must assert
// on the result before they build a cost from it.
Economy::CurrencyParameters* Currency(const std::string& name) {
    for (const auto& [id, kind] : Economy::CurrencyParameters::allCurrencies())
        if (kind->name() == name) return kind.get();
    ADD_FAILURE() << "no currency " << name;
    return nullptr;
}

// Answers from a set that the test rewrites between showings. The popup's factory hands out this
// same object, so a new set takes effect without registering again.
class StubPlaces final : public Shop::INotEnoughCurrencyPlaces {
public:
    std::set<CurrencyLocation> open;
    bool IsOpen(CurrencyLocation location) const override { return open.count(location) > 0; }
};

// Cells are named after their prefab with a suffix, so "VaultsCell(Clone)" becomes "VaultsCell".
// Everything from the suffix on is dropped, and the order of the cells is kept because the rows
// compare order as well as content.
std::vector<std::string> CellNames(const Shop::NotEnoughCurrencyPopup& popup) {
    std::vector<std::string> names;
    for (const Engine::SceneObject* cell : popup.locationCells()) {
        std::string name = cell->name();
        const auto clone = name.find("(Clone)");
        if (clone != std::string::npos) name.erase(clone);
        names.push_back(name);
    }
    return names;
}

TEST(NotEnoughCurrencyStartupTest, ThePopupListsAtMostThreeOpenPlacesInTheirOrder) {
    StartupHarness game("not-enough-places");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto popup = Service::Get<Shop::NotEnoughCurrencyPopup>();
    auto ui = Service::Get<UI::Core::IUISystem>();
    auto wallet = Service::Get<Economy::Wallet>();
    auto stub = std::make_shared<StubPlaces>();
    // The lambda holds its own reference to the stub, so the stub lives for as long as the factory
    // is kept.
    Shop::NotEnoughCurrencyPopup::InitializeType([stub] { return stub; });
    // Runs on every way out, including the early return of a failed ASSERT, so the stub cannot
    // reach a later test. Being declared after the harness, it resets the popup type before the
    // game is torn down.
    struct ResetPlaces {
        ~ResetPlaces() { Shop::NotEnoughCurrencyPopup::ResetTypeForTests(); }
    } reset;

    using L = CurrencyLocation;
    // InRun is left out on purpose: the stub reports it closed, yet the token rows still expect
    // InRunCell, which shows that the run is listed without asking.
    const std::set<L> every{L::DroneDelivery,  L::Vaults,   L::SeasonPass,
                            L::PlayersJourney, L::Missions, L::MicroMissions};
    struct Row {
        const char* name;
        const char* currency;
        std::set<L> open;
        std::vector<std::string> cells;
    };
    // The open sets carry no display order; the order under test is that of the expected cells.
    // The research row with nothing open follows one with three cells, so it also fails if old
    // cells are left behind.
    const std::vector<Row> rows = {
        {"tokens, every place open: Missions is cut by the limit of three",
         "TokenBlue",
         every,
         {"InRunCell", "VaultsCell", "PlayersJourneyCell"}},
        {"blueprints with the vault room locked",
         "RobotBlueprints",
         {L::PlayersJourney, L::Missions},
         {"PlayersJourneyCell", "MissionsCell"}},
        {"skin tokens before the drone delivery tab was seen",
         "SkinTokens",
         {L::SeasonPass, L::Missions},
         {"SeasonPassCell", "MissionsCell"}},
        {"research tokens with every place open",
         "ResearchTokens",
         every,
         {"VaultsCell", "PlayersJourneyCell", "MissionsCell"}},
        {"research tokens with nothing open: no cells", "ResearchTokens", {}, {}},
        {"tokens with nothing open: the run is always there", "TokenBlue", {}, {"InRunCell"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Economy::CurrencyParameters* kind = Currency(row.currency);
        ASSERT_NE(kind, nullptr);
        // With nothing in the wallet, the cost of 5 below is short by the full 5.
        wallet->SetCurrencyAmount({kind, 0});
        // Set before the popup is asked for, so that the showing sees this row's places.
        stub->open = row.open;
        const std::vector<CurrencyItem> cost{{kind, 5}};
        ui->HandleNotEnoughCurrency(cost, nullptr);
        game.Step(2);
        ASSERT_EQ(ui->currentPopup(), popup.get());
        EXPECT_EQ(CellNames(*popup), row.cells);
        ui->CloseAllPopups();
        // Frames for the popup to close, so that the next row opens it afresh.
        game.Step(60);
    }
}

TEST(NotEnoughCurrencyStartupTest, TheJourneyIsOfferedOnlyWhileAPayableRewardLiesAhead) {
    StartupHarness game("not-enough-journey");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto places = Service::Get<Shop::INotEnoughCurrencyPlaces>();
    auto journey = Service::Get<LiveOps::Progression::PlayersJourneyService>();
    ASSERT_FALSE(journey->chapters().empty());
    EXPECT_TRUE(places->IsOpen(CurrencyLocation::InRun));
    EXPECT_TRUE(places->IsOpen(CurrencyLocation::PlayersJourney)) << "a new player";
    // A new player is taken to start at score 0. If the last chapter ended at 1000, adding 999
    // would leave one reward ahead and the next point would land exactly on it, where the journey
    // must already count as closed.
    const std::uint64_t end = journey->chapters().back().globalEndScore();
    journey->AccumulateScore(static_cast<int>(end - 1));
    EXPECT_TRUE(places->IsOpen(CurrencyLocation::PlayersJourney)) << "one point before the last reward";
    journey->AccumulateScore(1);
    EXPECT_FALSE(places->IsOpen(CurrencyLocation::PlayersJourney)) << "exactly on the last reward";
}

TEST(NotEnoughCurrencyStartupTest, ACoinOrKeyShortageShownHereIsLoggedAndLeavesThePopupUnfilled) {
    StartupHarness game("not-enough-coins");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto popup = Service::Get<Shop::NotEnoughCurrencyPopup>();
    auto ui = Service::Get<UI::Core::IUISystem>();
    auto wallet = Service::Get<Economy::Wallet>();
    std::vector<std::string> errors;
    // Declared after the vector its handler writes to, so it is destroyed first.
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&errors](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    for (const char* name : {"Coins", "Keys"}) {
        SCOPED_TRACE(name);
        Economy::CurrencyParameters* kind = Currency(name);
        ASSERT_NE(kind, nullptr);
        wallet->SetCurrencyAmount({kind, 0});
        // Without this the errors logged for Coins would satisfy the checks for Keys.
        errors.clear();
        // Shows the popup directly instead of going through HandleNotEnoughCurrency, which is the
        // call the second expected error points to.
        popup->ShowForCost({{kind, 500}});
        game.Step(2);
        ASSERT_EQ(ui->currentPopup(), popup.get());
        // Matches part of a message, so text around the expected sentence does not matter.
        const auto logged = [&errors](const std::string& line) {
            return std::find_if(errors.begin(), errors.end(), [&line](const std::string& e) {
                       return e.find(line) != std::string::npos;
                   }) != errors.end();
        };
        EXPECT_TRUE(logged("A supported missing currency was not found (Blueprint, Research Token, Token)."));
        EXPECT_TRUE(logged("Call HandleNotEnoughCurrency in IUISystem instead"));
        // The popup is current by now, so the errors do not stop it from opening; only its amounts
        // and cells stay empty.
        EXPECT_EQ(popup->_currentAmountLabel->text(), "");
        EXPECT_EQ(popup->_targetAmountLabel->text(), "");
        EXPECT_TRUE(popup->locationCells().empty());
        ui->CloseAllPopups();
        game.Step(60);
    }
}

} // namespace NotEnoughCurrencyStartup
} // namespace Vellgate::Tests
