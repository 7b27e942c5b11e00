// The season bank's tooltip: the XP its entry asks beyond the season's end
// and the entry's amount, and no text without a bank entry or a service.

#include "SeasonPassViewsFixture.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "liveops/views/SeasonBankToolTipText.h"
#include "localization/StringIDKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Vellgate::Tests {
namespace {

using LiveOps::Progression::SeasonTrackEntry;
using LiveOps::Progression::TrackType;
using LiveOps::Views::SeasonBankToolTipText;

TEST(SeasonBankToolTipTest, TheTextGivesTheXpBeyondTheSeasonAndTheBanksAmount) {
    Engine::Runtime runtime;
    Journal journal;
    KeysWallet wallet(journal);
    auto pass = std::make_shared<StandInSeasonPass>(journal, wallet, Economy::CurrencyItem());
    auto strings = std::make_shared<TestStrings>();
    strings->texts = {{"Bank", "{0} XP for {1}"}};
    UI::Menu::ToolTipText::InitializeType([strings] { return std::shared_ptr<Localization::IStrings>(strings); });
    std::shared_ptr<LiveOps::Progression::ISeasonPassService> service = pass;
    // The provider captures the variable by reference, so setting service to null further down
    // changes what it returns without registering it again.
    SeasonBankToolTipText::InitializeType([&service] { return service; });
    Economy::LootParameters keys;
    SeasonBankToolTipText text;
    text._seasonBankToolTipTextFormat = Localization::StringIDKey("Bank");

    struct Row {
        const char* name;
        bool running;
        std::optional<int> bankXp;
        int toComplete;
        const char* expected;
    };
    // The first row gives 12000 - 10000 = 2000 XP. With no season running nothing is subtracted,
    // so the last row keeps 12000 although 10000 is set.
    const Row rows[] = {
        {"the bank beyond the last tier", true, 12000, 10000, "2000 XP for 25"},
        {"the bank at the last tier", true, 10000, 10000, "0 XP for 25"},
        {"no bank entry", true, std::nullopt, 10000, ""},
        {"no season to complete", false, 12000, 10000, "12000 XP for 25"},
    };
    for (const Row& row : rows) {
        pass->seasonRunning = row.running;
        pass->xpToCompleteSeason = row.toComplete;
        // The pass is shared by the rows, so the old entry is removed first; otherwise the row
        // without a bank would still see the 10000 XP entry before it.
        pass->bankEntry.reset();
        if (row.bankXp) pass->bankEntry.emplace(*row.bankXp, Economy::Loot(&keys, 25), TrackType::Free);
        EXPECT_EQ(text.GetText(), row.expected) << row.name;
    }
    service = nullptr;
    EXPECT_EQ(text.GetText(), "") << "no season pass service";

    // The registered provider refers to a local variable, so it must be gone before this function
    // returns.
    SeasonBankToolTipText::ResetTypeForTests();
    UI::Menu::ToolTipText::ResetTypeForTests();
}

} // namespace
} // namespace Vellgate::Tests
