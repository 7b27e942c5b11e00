// The expired payout popup's list: rewards merged by kind and sorted by
// amount, packs by their contents without season-specific items, the bank
// apart; the amount texts by kind; the list's and the popup's heights on
// both sides of 378 and 800.

#include "SeasonPassViewsFixture.h"
#include "economy/InfinitePowerupLootParameter.h"
#include "economy/Loot.h"
#include "economy/LootPackParameter.h"
#include "economy/SeasonPassXpMultiplierLootParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"
#include "liveops/views/SeasonPassExpiredPayoutPopupCell.h"
#include "ui/core/VerticalLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using LiveOps::Progression::SeasonPassReward;
using LiveOps::Progression::TrackType;
using LiveOps::Views::SeasonPassExpiredPayoutPopup;

// Checks the expired payout popup in two halves: the static functions that turn rewards into list
// entries and amount texts, and the layout that SetupContent gives a hand-built popup. The reward
// helper varies the kind, the amount and the bank flag and keeps everything else fixed, so
// differences in the results come from those three. Entries refer to a kind by its address, which
// is why the fixture owns the kinds and the tests compare pointers.
SeasonPassReward Reward(Economy::LootParameters& kind, int amount, bool bank = false) {
    return SeasonPassReward("r" + kind.name(), Economy::Loot(&kind, amount), TrackType::Free, 1, 100, "Tokyo", bank);
}

class ExpiredPayoutTest : public SeasonPassViewsFixture {
protected:
    void SetUp() override {
        SeasonPassViewsFixture::SetUp();
        coins.setName("Coins");
        keys.setName("Keys");
        xpBoost.setName("XpBoost");
        pack.setName("Pack");
        powerup.setName("Magnet");
        skin.setName("Skin");
        // The pack holds kinds that also occur as rewards of their own, so its contents have to be
        // added to existing sums, plus an XP boost that must drop out of the list.
        pack._containedLoot = {Economy::Loot(&keys, 7), Economy::Loot(&xpBoost, 3), Economy::Loot(&coins, 50)};
    }
    Economy::LootParameters coins, keys;
    Economy::SeasonPassXpMultiplierLootParameters xpBoost;
    Economy::LootPackParameter pack;
    Economy::InfinitePowerupLootParameter powerup;
    Economy::SkinUnlockLootParameters skin;
};

TEST_F(ExpiredPayoutTest, RewardsMergeByKindSortByAmountAndLeaveTheBankApart) {
    const std::vector<SeasonPassReward> rewards{Reward(coins, 100), Reward(pack, 1), Reward(keys, 20),
                                                Reward(coins, 200), Reward(coins, 900, true)};
    const auto entries = SeasonPassExpiredPayoutPopup::CollateAndSortRewards(rewards);
    ASSERT_EQ(entries.size(), 2u) << "the pack's contents are listed, its XP boost and the pack itself are not";
    EXPECT_EQ(entries[0].first, &coins);
    // Two coin rewards and the pack's coins give 100 + 200 + 50 = 350. The 900 coins flagged as
    // bank stay out of this sum and come back through GetSeasonBankRewardAmount.
    EXPECT_EQ(entries[0].second, 350);
    EXPECT_EQ(entries[1].first, &keys);
    // The separate keys and those in the pack give 20 + 7 = 27, which puts keys behind coins.
    EXPECT_EQ(entries[1].second, 27);
    EXPECT_EQ(SeasonPassExpiredPayoutPopup::GetSeasonBankRewardAmount(rewards), 900);
    EXPECT_EQ(SeasonPassExpiredPayoutPopup::GetSeasonBankRewardAmount({Reward(coins, 5)}), 0);
    EXPECT_TRUE(SeasonPassExpiredPayoutPopup::CollateAndSortRewards({}).empty());
}

TEST_F(ExpiredPayoutTest, AmountsReadByKindWithSeparatorsOnlyAboveNineThousandNineHundredNinetyNine) {
    // The kind decides before the size does: a powerup reads as hours and a skin has no text at
    // all. For coins, 9999 stays in one piece and 10000 is the first amount split, with a thin
    // space (U+2009) between groups of three digits.
    struct Row {
        const Economy::LootParameters* kind;
        int amount;
        const char* text;
    } rows[] = {{&powerup, 3, "3h"},
                {&skin, 1, ""},
                {&coins, 9999, "9999"},
                {&coins, 10000, "10\u2009000"},
                {&coins, 1234567, "1\u2009234\u2009567"}};
    for (const Row& row : rows)
        EXPECT_EQ(SeasonPassExpiredPayoutPopup::AmountText(row.kind, row.amount), row.text) << row.amount;
}

TEST_F(ExpiredPayoutTest, TheListScrollsOnlyAbove378AndThePopupStaysWithin800) {
    Engine::SceneObject* root = Engine::RectTransform::Create("Payout");
    root->SetActive(false);
    auto* popup = root->AddComponent<SeasonPassExpiredPayoutPopup>();
    popup->_popupRectTransform = Engine::RectTransform::Of(root);
    Engine::SceneObject* list = Engine::RectTransform::Create("List", root->transform());
    popup->_scrollRect = list->AddComponent<Engine::ScrollRect>();
    Engine::SceneObject* rows = Engine::RectTransform::Create("Rows", list->transform());
    popup->_cellRootLayout = rows->AddComponent<UI::Core::VerticalLayout>();
    popup->_seasonBank = Engine::RectTransform::Create("Bank", root->transform());
    popup->_seasonBankAmount = popup->_seasonBank->AddComponent<Engine::Label>();
    Engine::SceneObject* cell = Engine::RectTransform::Create("Cell");
    auto* rect = Engine::RectTransform::Of(cell);
    // Both anchors lie on the top edge, so the height comes from the size delta alone and a row is
    // 126 high whatever its parent measures. The table below is built on that number.
    rect->setAnchorMin({0.0f, 1.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setSizeDelta({0.0f, 126.0f});
    cell->AddComponent<LiveOps::Views::SeasonPassExpiredPayoutPopupCell>();
    popup->_cellTemplate = cell;

    // The popup is 224 higher than its list: 2 cells give 252 + 224 = 476. Three cells fill 378
    // exactly and do not scroll yet; four would need 504, so the list stays at 378 and scrolls.
    // With the bank shown, the popup stops at 800.
    struct Row {
        int cells;
        int bank;
        float listHeight, popupHeight;
        bool scrolls;
    } table[] = {{0, 0, 0.0f, 224.0f, false},       {2, 0, 252.0f, 476.0f, false}, {3, 0, 378.0f, 602.0f, false},
                 {3, 10000, 378.0f, 800.0f, false}, {4, 0, 378.0f, 602.0f, true},  {4, 50, 378.0f, 800.0f, true}};
    for (const Row& row : table) {
        std::vector<SeasonPassExpiredPayoutPopup::Entry> entries(row.cells, {&coins, 10});
        // The same popup is filled again for each row, so the child count below also proves that
        // the cells of the previous call were removed and not added to.
        popup->SetupContent(entries, row.bank);
        EXPECT_FLOAT_EQ(popup->cellsHeight(), row.listHeight) << row.cells;
        EXPECT_FLOAT_EQ(Engine::RectTransform::Of(list)->rect().height, row.listHeight) << row.cells;
        EXPECT_FLOAT_EQ(popup->_popupRectTransform->rect().height, row.popupHeight) << row.cells << " " << row.bank;
        EXPECT_EQ(popup->_scrollRect->vertical(), row.scrolls) << row.cells;
        EXPECT_EQ(popup->_seasonBank->activeSelf(), row.bank > 0) << row.bank;
        EXPECT_EQ(rows->transform()->childCount(), row.cells) << "the old cells are gone";
    }
    // The label holds the amount of the last row, not the 10000 set two rows earlier.
    EXPECT_EQ(popup->_seasonBankAmount->text(), "50");
}

} // namespace
} // namespace Vellgate::Tests
