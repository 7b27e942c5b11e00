// The season pass list's cells over stand-in services: the tier row's
// number and sprite, what each reward cell shows by kind and state, the
// claim that pays once and reports only what the service paid, the
// tooltips that open only for rewards not yet claimable, and the bank
// cell's amounts, texts, lock and glitter.

#include "SeasonPassViewsFixture.h"
#include "economy/InfinitePowerupLootParameter.h"
#include "economy/Loot.h"
#include "economy/LootPackParameter.h"
#include "economy/LootParameters.h"
#include "economy/SeasonOutfitLootParameters.h"
#include "economy/SeasonPassXpMultiplierLootParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/VaultLootParameters.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "liveops/views/SeasonBankRewardCell.h"
#include "liveops/views/SeasonPassFreeRewardCell.h"
#include "liveops/views/SeasonPassPremiumRewardCell.h"
#include "liveops/views/SeasonPassTierCell.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/VerticalLayout.h"
#include "ui/menu/SetTextTooltipText.h"
#include "ui/menu/ToolTipSpeechBubble.h"
#include "ui/menu/ToolTipSpeechBubbleList.h"

namespace Vellgate::Tests {
namespace {

using LiveOps::Progression::SeasonPassReward;
using LiveOps::Progression::TrackType;
using LiveOps::Views::SeasonBankRewardCell;
using LiveOps::Views::SeasonPassFreeRewardCell;
using LiveOps::Views::SeasonPassPremiumRewardCell;
using LiveOps::Views::SeasonPassTierCell;
using Status = SeasonPassReward::RewardStatus;

Engine::SceneObject* Child(Engine::SceneObject& parent, const char* name) {
    return Engine::RectTransform::Create(name, parent.transform());
}
// Returns the component and not its object, so the result can go straight into a cell's field. To
// nest a part below another one, pass that part's sceneObject as the parent.
template <class T>
T* Part(Engine::SceneObject& parent, const char* name) {
    return Child(parent, name)->AddComponent<T>();
}
// Singular and plural get the same key, so the expected names do not depend on the amount. The
// kind comes back by reference, which lets the caller set further fields on the same object.
template <class T>
T& Named(T& kind, const char* icon, const char* nameKey) {
    kind._icon = icon;
    kind._stringIds.single = Localization::StringIDKey(nameKey);
    kind._stringIds.plural = Localization::StringIDKey(nameKey);
    return kind;
}

class RewardCellsTest : public SeasonPassViewsFixture {
protected:
    void SetUp() override {
        SeasonPassViewsFixture::SetUp();
        // The provider belongs to the type and not to a test, and it captures this fixture. It has
        // to be replaced or reset before the fixture is destroyed.
        Economy::LootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Localization::IStrings>(strings); });
        strings->texts = {{"CoinsName", "Coins"},       {"KeysName", "Keys"},       {"XpBoostName", "Season XP"},
                          {"VaultName", "Gold vault"},  {"SingleTip", "A reward"},  {"PowerupTip", "{0} for {1} hours"},
                          {"PowerupRow", "{0}: {1} h"}, {"VaultTip", "Opens a {0}"}};
        // Coins are the one kind here with a big icon. Later checks use that: coins must show the
        // big one, while keys fall back to their normal icon.
        Named(coins, "Icons/Coins", "CoinsName")._iconBig = "Icons/CoinsBig";
        Named(keysKind, "Icons/Keys", "KeysName");
        Named(xpBoost, "Icons/XpBoost", "XpBoostName");
        Named(vault, "Icons/Vault", "VaultName");
        // The magnet borrows the coins' name, so a powerup's tooltip that says "Coins" took its
        // name from the loot inside the powerup.
        Named(magnet, "Icons/Magnet", "CoinsName");
        powerup._powerupLoot = Economy::Loot(&magnet, 1);
    }
    void TearDown() override {
        // This goes before the base TearDown, because the provider still reaches into this fixture
        // for its strings.
        Economy::LootParameters::ResetTypeForTests();
        SeasonPassViewsFixture::TearDown();
    }
    // The id is fixed because the service's journal line repeats it, as in "paid Season_1_Reward".
    // The status is set separately after construction.
    static SeasonPassReward Reward(Economy::LootParameters* kind, int amount, Status status,
                                   TrackType track = TrackType::Free) {
        SeasonPassReward reward("Season_1_Reward", Economy::Loot(kind, amount), track, 3, 300, "Season_1", false);
        reward.setIsClaimable(status);
        return reward;
    }

    // Each call builds a new object with new parts, so no state shown for one table row can leak
    // into the next.
    SeasonPassFreeRewardCell* FreeCell() {
        Engine::SceneObject* o = Engine::RectTransform::Create("FreeCell");
        auto* cell = o->AddComponent<SeasonPassFreeRewardCell>();
        cell->_rewardIcon = Part<Engine::Image>(*o, "Icon");
        cell->_amountLabel = Part<Engine::Label>(*o, "Amount");
        cell->_normalState = Child(*o, "Normal");
        cell->_completedOverlay = Child(*o, "Completed");
        cell->_claimStateButton = Part<UI::Core::ButtonEffect>(*o, "Claim");
        // The effect and the button it wraps sit on the same object. Hiding that object removes
        // the whole claim button, and tests click through _button.
        cell->_claimStateButton->_button = cell->_claimStateButton->sceneObject()->AddComponent<Engine::Button>();
        cell->_toolTip = Part<UI::Menu::ToolTipSpeechBubble>(*o, "Tooltip");
        cell->_toolTip->sceneObject()->SetActive(false);
        return cell;
    }

    SeasonPassPremiumRewardCell* PremiumCell() {
        Engine::SceneObject* o = Engine::RectTransform::Create("PremiumCell");
        auto* cell = o->AddComponent<SeasonPassPremiumRewardCell>();
        cell->_singleRewardLayout = Part<UI::Core::VerticalLayout>(*o, "Single");
        cell->_singleRewardIcon = Part<Engine::Image>(*cell->_singleRewardLayout->sceneObject(), "Icon");
        cell->_amountLabel = Part<Engine::Label>(*cell->_singleRewardLayout->sceneObject(), "Amount");
        // The three spacings and the spacing for pairs are all different, so a check on the layout
        // shows which field was used.
        cell->_defaultRewardSpacing = 4;
        cell->_timerRewardSpacing = 10;
        cell->_timerRewardClaimSpacing = 14;
        cell->_timerContainer = Child(*o, "Timer");
        cell->_timeAmountLabel = Part<Engine::Label>(*cell->_timerContainer, "Time");
        cell->_timerBackgroundColorSetter = Part<UI::Core::SetGraphicColor>(*cell->_timerContainer, "Background");
        cell->_normalTimerBackgroundAlpha = 0.5f;
        cell->_claimableTimerBackgroundAlpha = 1.0f;
        cell->_multiRewardLayout = Part<UI::Core::HorizontalLayout>(*o, "Multi");
        cell->_multiRewardBaseLarge = Part<Engine::Image>(*o, "BaseLarge");
        cell->_multiRewardBaseSmall = Part<Engine::Image>(*o, "BaseSmall");
        // Both base images start hidden, so one that is active later was switched on by the cell.
        cell->_multiRewardBaseLarge->sceneObject()->SetActive(false);
        cell->_multiRewardBaseSmall->sceneObject()->SetActive(false);
        cell->_2RewardSpacing = 12.0f;
        cell->_outfitRewardContainer = Child(*o, "Outfit");
        cell->_outfitRewardIcon = Part<Engine::Image>(*cell->_outfitRewardContainer, "OutfitIcon");
        cell->_normalState = Child(*o, "Normal");
        cell->_lockIcon = Child(*o, "Lock");
        cell->_completedOverlay = Child(*o, "Completed");
        cell->_claimLabel = Child(*o, "ClaimLabel");
        cell->_claimStateButton = Part<UI::Core::ButtonEffect>(*o, "Claim");
        cell->_claimStateButton->_button = cell->_claimStateButton->sceneObject()->AddComponent<Engine::Button>();
        cell->_tooltip = Part<UI::Menu::ToolTipSpeechBubble>(*o, "Tooltip");
        cell->_tooltipTextProvider = Part<UI::Menu::SetTextTooltipText>(*o, "TooltipText");
        // The text provider and the cell share one bubble. A text set through the provider
        // therefore lands in the label of the bubble that the cell opens.
        cell->_tooltipTextProvider->_speechBubble = cell->_tooltip;
        cell->_tooltip->_label = Part<Engine::Label>(*cell->_tooltip->sceneObject(), "Text");
        cell->_listTooltip = Part<UI::Menu::ToolTipSpeechBubbleList>(*o, "ListTooltip");
        cell->_tooltip->sceneObject()->SetActive(false);
        cell->_listTooltip->sceneObject()->SetActive(false);
        cell->_singleRewardTooltipStringKey = Localization::StringIDKey("SingleTip");
        cell->_powerupTooltipFormatStringKey = Localization::StringIDKey("PowerupTip");
        cell->_powerupTooltipLineBreakFormatStringKey = Localization::StringIDKey("PowerupRow");
        cell->_vaultTooltipFormatStringKey = Localization::StringIDKey("VaultTip");
        return cell;
    }

    Economy::LootParameters coins, keysKind, magnet;
    Economy::SeasonPassXpMultiplierLootParameters xpBoost;
    Economy::VaultLootParameters vault;
    Economy::InfinitePowerupLootParameter powerup;
};

TEST_F(RewardCellsTest, TheTierRowShowsNoNumberOnTierZeroAndTheNextTiersSprite) {
    Engine::SceneObject* o = Engine::RectTransform::Create("TierCell");
    auto* tier = o->AddComponent<SeasonPassTierCell>();
    tier->_tierLabel = Part<Engine::Label>(*o, "Tier");
    tier->_tierImage = Part<Engine::Image>(*o, "TierImage");
    tier->_freeTierSprite = "Free";
    tier->_regularTierSprite = "Regular";
    tier->_nextTierSprite = "Next";
    // Tier zero wins over the next-tier flag: it keeps the free sprite and an empty label even
    // when it is the next one.
    struct Row {
        int index;
        bool next;
        const char* label;
        const char* sprite;
    } rows[] = {{0, false, "", "Free"},
                {0, true, "", "Free"},
                {1, false, "1", "Regular"},
                {7, true, "7", "Next"},
                {12, false, "12", "Regular"}};
    for (const Row& row : rows) {
        tier->SetTierLabel(row.index, false, row.next);
        EXPECT_EQ(tier->_tierLabel->text(), row.label) << row.index;
        EXPECT_EQ(tier->_tierImage->sprite(), row.sprite) << row.index;
    }
}

TEST_F(RewardCellsTest, TheTierRowsBuyButtonDoesNothingWithoutAPriceAndKeepsTheLastPriceWhenHidden) {
    Engine::SceneObject* o = Engine::RectTransform::Create("TierCell");
    auto* tier = o->AddComponent<SeasonPassTierCell>();
    tier->_buyNextTierContainer = Child(*o, "Buy");
    tier->_costAmountLabel = Part<Engine::Label>(*tier->_buyNextTierContainer, "Cost");
    tier->Init(
        ui.get(), [] {}, nullptr);
    // No cost has been set yet, so the tap must find nothing to buy and must not invent a price.
    tier->OnBuyNextTierClicked();
    EXPECT_FALSE(tier->costToBuy());
    tier->SetNextTierCost(price);
    EXPECT_TRUE(tier->_buyNextTierContainer->activeSelf());
    EXPECT_EQ(tier->_costAmountLabel->text(), "150");
    // An empty cost hides the container but does not erase the stored price, so costToBuy still
    // gives 150 afterwards.
    tier->SetNextTierCost(std::nullopt);
    EXPECT_FALSE(tier->_buyNextTierContainer->activeSelf());
    ASSERT_TRUE(tier->costToBuy());
    EXPECT_EQ(tier->costToBuy()->count(), 150);
}

TEST_F(RewardCellsTest, AFreeRewardShowsItsStateAndOffersTheClaimOnlyWhileClaimable) {
    // The claim button replaces the normal state, while the completed overlay lies on top of it. A
    // free cell draws a reward that waits for premium just like one not earned.
    struct Row {
        Status status;
        bool normal, claim, completed;
    } rows[] = {{Status::NotEarned, true, false, false},
                {Status::PremiumNotUnlocked, true, false, false},
                {Status::Claimable, false, true, false},
                {Status::Claimed, true, false, true}};
    for (const Row& row : rows) {
        SeasonPassFreeRewardCell* cell = FreeCell();
        cell->Init(Reward(&coins, 250, row.status), pass.get(), nullptr);
        cell->UpdateVisuals();
        const int s = static_cast<int>(row.status);
        EXPECT_EQ(cell->_rewardIcon->sprite(), "Icons/CoinsBig") << s;
        EXPECT_EQ(cell->_amountLabel->text(), "250") << s;
        EXPECT_EQ(cell->_normalState->activeSelf(), row.normal) << s;
        EXPECT_EQ(cell->_claimStateButton->sceneObject()->activeSelf(), row.claim) << s;
        EXPECT_EQ(cell->_completedOverlay->activeSelf(), row.completed) << s;
        // A tooltip only for what is neither claimed nor claimable.
        cell->TryTriggerTooltip();
        EXPECT_EQ(cell->_toolTip->tooltipActive(), !row.claim && !row.completed) << s;
    }
    SeasonPassFreeRewardCell* vaultCell = FreeCell();
    vaultCell->Init(Reward(&vault, 1, Status::NotEarned), pass.get(), nullptr);
    vaultCell->UpdateVisuals();
    // A vault shows no amount, although its loot counts 1.
    EXPECT_EQ(vaultCell->_amountLabel->text(), "");
}

TEST_F(RewardCellsTest, AClaimTappedTwicePaysOnceAndReportsOnlyThePaidClaim) {
    // The free and the premium cell run through the same checks, and the journal is emptied for
    // each so that one payment is expected per cell.
    for (bool premiumCell : {false, true}) {
        journal.clear();
        std::vector<std::string> reported;
        auto onClaimed = [&reported](const Economy::Loot& loot, Engine::RectTransform* rect) {
            // The text joins the paid amount with whether a transform came along, so "250 from the
            // icon" needs both the right loot and a non-null rect.
            reported.push_back(std::to_string(loot.amount()) + (rect ? " from the icon" : " from nowhere"));
        };
        Engine::Button* claim = nullptr;
        if (premiumCell) {
            auto* cell = PremiumCell();
            cell->Init(Reward(&coins, 250, Status::Claimable, TrackType::Premium), pass.get(), onClaimed,
                       strings.get());
            cell->UpdateVisuals();
            claim = cell->_claimStateButton->_button;
        } else {
            auto* cell = FreeCell();
            cell->Init(Reward(&coins, 250, Status::Claimable), pass.get(), onClaimed);
            cell->UpdateVisuals();
            claim = cell->_claimStateButton->_button;
        }
        claim->Click();
        // The second tap comes without a rebind in between. It must neither pay nor report again,
        // so both records stay at one entry.
        claim->Click();
        EXPECT_EQ(journal, (Journal{"paid Season_1_Reward"})) << premiumCell;
        EXPECT_EQ(reported, (std::vector<std::string>{"250 from the icon"})) << premiumCell;
    }
    // Not claimable: the service refuses and nothing is reported.
    journal.clear();
    int reports = 0;
    auto* locked = FreeCell();
    locked->Init(Reward(&coins, 250, Status::NotEarned), pass.get(), [&reports](auto&, auto*) { ++reports; });
    // The handler is called directly, since the claim button is not offered in this state. The
    // claim path itself has to cope with a refusal.
    locked->OnClaimClicked();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(reports, 0);
}

TEST_F(RewardCellsTest, APremiumRewardsPictureAndAmountFollowItsKind) {
    // Packs: fewer than 3 on the large base and its spacing, 3 on the small base and -20.
    Economy::LootPackParameter pairPack, triplePack;
    pairPack._containedLoot = {Economy::Loot(&coins, 500), Economy::Loot(&keysKind, 5)};
    triplePack._containedLoot = {Economy::Loot(&coins, 500), Economy::Loot(&keysKind, 5), Economy::Loot(&xpBoost, 10)};
    // The pair takes the 12 set in _2RewardSpacing. The fixture sets no spacing for three, so the
    // -20 comes from the cell itself.
    struct PackRow {
        Economy::LootPackParameter* pack;
        std::size_t images;
        float spacing;
    } packs[] = {{&pairPack, 2, 12.0f}, {&triplePack, 3, -20.0f}};
    for (const PackRow& row : packs) {
        auto* cell = PremiumCell();
        cell->Init(Reward(row.pack, 1, Status::NotEarned, TrackType::Premium), pass.get(), nullptr, strings.get());
        cell->UpdateVisuals();
        EXPECT_EQ(cell->multiRewardInstances().size(), row.images);
        EXPECT_FLOAT_EQ(cell->_multiRewardLayout->spacing(), row.spacing);
        EXPECT_TRUE(cell->_multiRewardLayout->sceneObject()->activeSelf());
        EXPECT_FALSE(cell->_singleRewardLayout->sceneObject()->activeSelf());
        EXPECT_EQ(cell->multiRewardInstances()[0]->sprite(), "Icons/CoinsBig");
        EXPECT_EQ(cell->multiRewardInstances()[1]->sprite(), "Icons/Keys");
        // Binding again rebuilds the images, never adds to them.
        cell->SetRewardSprites();
        EXPECT_EQ(cell->multiRewardInstances().size(), row.images);
    }

    // An infinite powerup shows its hours in the timer; claimable changes the spacing and the alpha.
    for (Status status : {Status::NotEarned, Status::Claimable}) {
        auto* cell = PremiumCell();
        cell->Init(Reward(&powerup, 24, status, TrackType::Premium), pass.get(), nullptr, strings.get());
        cell->UpdateVisuals();
        const bool claimable = status == Status::Claimable;
        EXPECT_EQ(cell->_timeAmountLabel->text(), "24h");
        EXPECT_TRUE(cell->_timerContainer->activeSelf());
        EXPECT_FALSE(cell->_amountLabel->sceneObject()->activeSelf());
        EXPECT_FLOAT_EQ(cell->_singleRewardLayout->spacing(), claimable ? 14.0f : 10.0f);
        EXPECT_FLOAT_EQ(cell->_timerBackgroundColorSetter->opacity(), claimable ? 1.0f : 0.5f);
    }

    // Plain kinds: the icon override first, the amount shown; the lock while premium is missing.
    auto* cell = PremiumCell();
    // The override is added before the cell is bound. It must win over the kind's own
    // "Icons/Keys", so the two names differ.
    cell->_iconOverrides._iconOverrideData.push_back({&keysKind, "Icons/KeysPile"});
    cell->Init(Reward(&keysKind, 30, Status::PremiumNotUnlocked, TrackType::Premium), pass.get(), nullptr,
               strings.get());
    cell->UpdateVisuals();
    EXPECT_EQ(cell->_singleRewardIcon->sprite(), "Icons/KeysPile");
    EXPECT_EQ(cell->_amountLabel->text(), "30");
    EXPECT_TRUE(cell->_lockIcon->activeSelf());
    EXPECT_TRUE(cell->_singleRewardLayout->sceneObject()->activeSelf());
}

TEST_F(RewardCellsTest, AnOutfitShowsOutfitForItsSkinAndTheFallbackWithItsAmountOnceOwned) {
    Economy::SkinUnlockLootParameters skin;
    skin._icon = "Icons/Skin";
    Economy::SeasonOutfitLootParameters outfit;
    // An outfit carries two loots, and the cell shows one of them. The skin has an icon but no
    // skin to unlock, which makes it unpayable and brings the fallback into play.
    outfit._mainLoot = Economy::Loot(&skin, 1);
    outfit._fallbackLoot = Economy::Loot(&coins, 2000);
    // Claimed: the main loot in the outfit picture, "Outfit" for a skin.
    auto* claimed = PremiumCell();
    // A claimed outfit keeps its main loot even though the skin cannot be paid now. The label says
    // "Outfit" in place of the loot's amount of 1.
    claimed->Init(Reward(&outfit, 1, Status::Claimed, TrackType::Premium), pass.get(), nullptr, strings.get());
    claimed->UpdateVisuals();
    EXPECT_TRUE(claimed->_outfitRewardContainer->activeSelf());
    EXPECT_EQ(claimed->_outfitRewardIcon->sprite(), "Icons/Skin");
    EXPECT_EQ(claimed->_amountLabel->text(), "Outfit");
    // Not claimed, and the skin cannot be paid (here: no skin to unlock, as
    // for one owned): the fallback in the single layout with its amount.
    auto* owned = PremiumCell();
    // The same reward, not yet claimed, changes picture, layout and amount together: 2000 coins in
    // the single layout, with the coins' big icon.
    owned->Init(Reward(&outfit, 1, Status::NotEarned, TrackType::Premium), pass.get(), nullptr, strings.get());
    owned->UpdateVisuals();
    EXPECT_FALSE(owned->_outfitRewardContainer->activeSelf());
    EXPECT_TRUE(owned->_singleRewardLayout->sceneObject()->activeSelf());
    EXPECT_EQ(owned->_singleRewardIcon->sprite(), "Icons/CoinsBig");
    EXPECT_EQ(owned->_amountLabel->text(), "2000");
}

TEST_F(RewardCellsTest, TooltipsAreMadeOnceByKindAndOpenOnlyBeforeTheRewardIsClaimable) {
    Economy::LootPackParameter pack;
    // Four kinds in one pack, each with its own row format. The rows keep the order of the pack,
    // so the list below can be compared as a whole.
    pack._containedLoot = {Economy::Loot(&xpBoost, 10), Economy::Loot(&keysKind, 5), Economy::Loot(&powerup, 12),
                           Economy::Loot(&vault, 1)};
    auto* packCell = PremiumCell();
    packCell->Init(Reward(&pack, 1, Status::NotEarned, TrackType::Premium), pass.get(), nullptr, strings.get());
    using RowT = UI::Menu::ToolTipSpeechBubbleList::Row;
    // The boost's amount turns into a percentage and the keys' amount stays a number. The powerup
    // row fills "{0}: {1} h" with its inner loot's name and 12 hours; its icon is empty because
    // the powerup got none in SetUp and the magnet's is not used. The vault row needs no amount.
    EXPECT_EQ(packCell->tooltipRows(),
              (std::vector<RowT>{{"Icons/XpBoost", "<style=InlineCurrencyName>10%</style> Season XP"},
                                 {"Icons/Keys", "<style=InlineCurrencyName>5</style> Keys"},
                                 {"", "Coins: 12 h"},
                                 {"Icons/Vault", "Opens a Gold vault"}}));
    // A pack fills the list and leaves the plain text empty, so the toggle below opens the list
    // bubble and not the single one.
    EXPECT_EQ(packCell->tooltipText(), "");
    packCell->TryToggleTooltip();
    EXPECT_TRUE(packCell->_listTooltip->tooltipActive());
    EXPECT_FALSE(packCell->_tooltip->tooltipActive());

    struct Row {
        Economy::LootParameters* kind;
        int amount;
        const char* text;
    } rows[] = {{&coins, 100, "A reward"}, {&powerup, 6, "Coins for 6 hours"}};
    for (const Row& row : rows) {
        auto* cell = PremiumCell();
        cell->Init(Reward(row.kind, row.amount, Status::NotEarned, TrackType::Premium), pass.get(), nullptr,
                   strings.get());
        EXPECT_EQ(cell->tooltipText(), row.text);
        EXPECT_EQ(cell->_tooltip->_label->text(), row.text);
        // Made once: a later binding keeps the first text.
        cell->Init(Reward(&keysKind, 1, Status::NotEarned, TrackType::Premium), pass.get(), nullptr, strings.get());
        EXPECT_EQ(cell->tooltipText(), row.text);
    }

    // Once a reward can be claimed, or has been, the toggle must leave the bubble closed.
    for (Status status : {Status::Claimable, Status::Claimed}) {
        auto* cell = PremiumCell();
        cell->Init(Reward(&coins, 100, status, TrackType::Premium), pass.get(), nullptr, strings.get());
        cell->TryToggleTooltip();
        EXPECT_FALSE(cell->_tooltip->tooltipActive()) << static_cast<int>(status);
    }
}

// Fixture for the bank cell. One cell is built per test and bound again for each table row, so
// every Init has to bring all its parts to the new state.
class BankCellTest : public SeasonPassViewsFixture {
protected:
    void SetUp() override {
        SeasonPassViewsFixture::SetUp();
        strings->texts = {{"SeasonPassBankMaxAmountFormat", "Up to {0}"},
                          {"SeasonPassBankPassText", "Paid at the end"},
                          {"SeasonPassBankNoPassText", "Get the pass"}};
        Engine::SceneObject* o = Engine::RectTransform::Create("Bank");
        cell = o->AddComponent<SeasonBankRewardCell>();
        cell->_lockedState = Child(*o, "Locked");
        cell->_unlockedState = Child(*o, "Unlocked");
        cell->_lockIcon = Child(*o, "Lock");
        cell->_subTextPointer = Child(*o, "Pointer");
        cell->_subText = Part<Engine::Label>(*o, "SubText");
        cell->_amountLabel = Part<Engine::Label>(*o, "Amount");
        cell->_maxAmountLabel = Part<Engine::Label>(*o, "Max");
        cell->_amountColorSetter = Part<UI::Core::SetGraphicColor>(*o, "AmountColor");
        // The fixture sets the opacity for an empty bank only; a filled one is expected at 1.
        cell->_amountOpacityEmpty = 0.4f;
        cell->_glitterEffect = Part<Engine::ParticleSystem>(*o, "Glitter");
        pass->maxBank = 1200;
    }
    SeasonBankRewardCell* cell = nullptr;
};

TEST_F(BankCellTest, ShowsTheBankedAndMaximumAmountsLockedWhileANextTierExists) {
    Economy::LootParameters bankKeys;
    // Three inputs drive separate parts. A coming tier alone decides locked or unlocked, missing
    // premium shows the lock icon and stops the glitter, and an empty bank dims the amount to 0.4.
    // The sub text appears on an unlocked cell, and its wording and the pointer depend on premium.
    struct Row {
        bool upcoming, premium;
        int banked;
        bool locked, lockIcon, pointer;
        const char* subText;
        float opacity;
        bool glitter;
    } rows[] = {
        {true, false, 0, true, true, false, "", 0.4f, false},
        {true, true, 40, true, false, false, "", 1.0f, true},
        {false, false, 40, false, true, false, "Get the pass", 1.0f, false},
        {false, true, 0, false, false, true, "Paid at the end", 0.4f, true},
    };
    for (const Row& row : rows) {
        pass->premium = row.premium;
        // A loot holds at least 1: an empty bank is no bank loot.
        if (row.banked > 0)
            pass->bank =
                SeasonPassReward("bank", Economy::Loot(&bankKeys, row.banked), TrackType::None, 0, 0, "Season_1", true);
        else pass->bank.reset();
        // The cell is reused, so the text is emptied first and a locked row cannot pass or fail on
        // words left by an earlier one.
        cell->_subText->setText("");
        cell->Init(row.upcoming, pass.get(), strings.get());
        // Two digits name the row in a failure message: "10" means a coming tier without premium.
        const std::string at = std::to_string(row.upcoming) + std::to_string(row.premium);
        EXPECT_EQ(cell->_lockedState->activeSelf(), row.locked) << at;
        EXPECT_EQ(cell->_unlockedState->activeSelf(), !row.locked) << at;
        EXPECT_EQ(cell->_lockIcon->activeSelf(), row.lockIcon) << at;
        EXPECT_EQ(cell->_amountLabel->text(), std::to_string(row.banked)) << at;
        EXPECT_EQ(cell->_maxAmountLabel->text(), "Up to 1200") << at;
        EXPECT_FLOAT_EQ(cell->_amountColorSetter->opacity(), row.opacity) << at;
        EXPECT_EQ(cell->_subText->text(), row.subText) << at;
        // The table promises nothing about the pointer while the cell is locked, so its flag is
        // read for unlocked rows alone.
        if (!row.locked) EXPECT_EQ(cell->_subTextPointer->activeSelf(), row.pointer) << at;
        EXPECT_EQ(cell->_glitterEffect->isPlaying(), row.glitter) << at;
    }
}

} // namespace
} // namespace Vellgate::Tests
