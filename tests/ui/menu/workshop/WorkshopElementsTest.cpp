// The workshop's cards, their order, the value and power blocks and the
// infinite-powerup popup's layout, over hand-made providers, tiers and
// windows (texts read as their keys).

#include "../../core/UIFixture.h"
#include "InfinitePowerupWindows.h"
#include "KeyStrings.h"
#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/upgrades/TierValueIconData.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "interactables/IInfinitePowerupService.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/menu/workshop/IWorkshopCellContentProvider.h"
#include "ui/menu/workshop/InfinitePowerupPopup.h"
#include "ui/menu/workshop/PowerupUpgradeCell.h"
#include "ui/menu/workshop/WorkshopRules.h"
#include "ui/menu/workshop/WorkshopUpgradeElement.h"
#include "ui/menu/workshop/WorkshopUpgradeValueElement.h"
#include "ui/presentation/CardModule.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::UI::Menu::Workshop::Testing {
namespace {

using Hideout::Upgrades::Upgrade;
using Hideout::Upgrades::UpgradeTier;
using Rules = WorkshopRules;

// Answers a card's questions from public fields that a test can change between refreshes. The
// answers depend on each other: without a next tier, neither the tier nor its room requirement is
// reported as met, whatever the other fields say.
class Provider final : public IWorkshopCellContentProvider {
public:
    std::string unlockKey() const override { return "Key"; }
    Engine::Color iconColor() const override { return Engine::Color::White; }
    int unlockRequirement() const override { return -1; }
    bool hasNextTier() const override { return hasNext; }
    bool nextTierAvailable() const override { return unlocked && hasNext; }
    bool canAffordNextTier() const override {
        // Counts the question itself, so a test can show that the card did not ask for a price at
        // all. The counter is mutable because the interface makes this call const.
        ++walletAsked;
        return affordable;
    }
    bool isRoomRequirementsMet() const override { return hasNext && roomMet; }
    int currentValue() const override { return 0; }
    int maxValue() const override { return 3; }
    void OnElementSeen() override {}
    void OnClicked(WorkshopUpgradeElement&) override {}
    const Localization::StringIDKey& incrementKey() const override { return increment; }
    float currentTierValue() const override { return value; }
    bool isBonusEffectActive() const override { return false; }
    bool isUnlockedByPlayersJourney() const override { return false; }
    UnlockOrigin unlockOrigin() const override { return origin; }
    bool isUnlocked() const override { return unlocked; }

    bool unlocked = true;
    bool hasNext = true;
    bool affordable = true;
    bool roomMet = true;
    float value = 12.5f;
    UnlockOrigin origin = UnlockOrigin::Default;
    Localization::StringIDKey increment{"UpgradeIncrementSeconds"};
    mutable int walletAsked = 0;
};

Engine::SceneObject* Child(const char* name, Engine::SceneObject* parent) {
    return Engine::RectTransform::Create(name, parent->transform());
}

class WorkshopViews : public Core::Testing::UIFixture {};

// A card with just the parts the tests commonly read. The card module and the icon backdrop stay
// unset unless a test adds them, so the card also has to work without both.
struct Card {
    Card() {
        root = Engine::RectTransform::Create("Card");
        card = root->AddComponent<WorkshopUpgradeElement>();
        card->_lockedContainer = Child("Locked", root);
        card->_unlockedContainer = Child("Unlocked", root);
        card->_upgradeArrow = Child("Arrow", root);
        card->_lockedLabel = Child("LockedLabel", root)->AddComponent<Engine::Label>();
        card->_valueLabel = Child("Value", root)->AddComponent<Engine::Label>();
    }
    Engine::SceneObject* root;
    WorkshopUpgradeElement* card;
};

// Trailing zeros are dropped, so 12.0 reads 12. 0.125 is an exact tie at two decimals and becomes
// 0.13, so halves are not rounded to even here, which would give 0.12.
TEST(WorkshopRules, ValuesAreWrittenWithAtMostTwoDecimals) {
    const std::pair<float, const char*> rows[] = {{12.5f, "12.5"},   {12.0f, "12"},    {12.25f, "12.25"},
                                                  {18.15f, "18.15"}, {0.125f, "0.13"}, {0.0f, "0"}};
    for (const auto& [value, written] : rows)
        EXPECT_EQ(Rules::FormatValue(value), written) << value;
}

TEST(WorkshopRules, CardsAreOrderedUnlockedReadyJourneyThenOtherLocked) {
    using Entry = Rules::CardOrderEntry;
    // The values are, in order: ready to unlock, locked, from the journey, chapter, priority. A
    // ready card is still marked as locked, so the ready flag has to be looked at before the
    // locked one. Cards outside the journey pass -1 as their chapter.
    auto unlocked = [](int priority) { return Entry{false, false, false, -1, priority}; };
    auto journey = [](int priority, int chapter) { return Entry{false, true, true, chapter, priority}; };
    auto locked = [](int priority) { return Entry{false, true, false, -1, priority}; };
    auto ready = [](int priority) { return Entry{true, true, false, -1, priority}; };
    struct Row {
        const char* what;
        std::vector<Entry> cards;
        std::vector<int> order;
    };
    std::vector<Entry> allUnlocked;
    for (int i = 0; i < 10; ++i)
        allUnlocked.push_back(unlocked(i));
    // In the second row the unlocked cards 0 and 5 lead, then the journey cards 3 (chapter 2) and
    // 1 (chapter 5), then the locked 2 and 4. The last row passes equal chapters as 2, 0, 1 and
    // expects 0, 1, 2, so ties are settled by priority and not by position in the input.
    const Row rows[] = {
        {"all unlocked: creation order", allUnlocked, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"journey chapters 5 and 2: chapter 2 first, other locked last",
         {unlocked(0), journey(1, 5), locked(2), journey(3, 2), locked(4), unlocked(5)},
         {0, 5, 3, 1, 2, 4}},
        {"ready to unlock between unlocked and journey",
         {journey(0, 1), ready(1), unlocked(2), ready(3)},
         {2, 1, 3, 0}},
        {"equal chapters: creation order", {journey(2, 3), journey(0, 3), journey(1, 3)}, {0, 1, 2}},
    };
    for (const Row& row : rows) {
        // The result holds indices into the input, not priorities, so it is translated before it
        // is compared with the expected row.
        std::vector<int> order = Rules::OrderCards(row.cards);
        std::vector<int> priorities;
        for (int index : order)
            priorities.push_back(row.cards[static_cast<std::size_t>(index)].uiPriority);
        EXPECT_EQ(priorities, row.order) << row.what;
    }
}

TEST(WorkshopRules, TheReachableMaximumIsTheLastTierTheRoomLevelAllows) {
    // Given its full size at once, because the upgrade keeps pointers to the elements and growing
    // the vector could move them.
    std::vector<UpgradeTier> tiers(4);
    const int required[] = {0, 0, 2, 3};
    std::vector<UpgradeTier*> pointers;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        tiers[i]._requiredRoomLevel = required[i];
        pointers.push_back(&tiers[i]);
    }
    Upgrade upgrade(pointers, nullptr, nullptr);
    // The answer is a tier index, not a count. The tiers ask for room levels 0, 0, 2 and 3, so
    // level 0 already reaches index 1 and level 1 adds nothing. Level 9 stops at the last index,
    // 3, and level -1 reaches no tier and gives -1.
    const std::pair<int, int> rows[] = {{-1, -1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}};
    for (const auto& [level, maximum] : rows)
        EXPECT_EQ(Rules::FindMaxLevelForUpgrade(upgrade, level), maximum) << "room level " << level;
    EXPECT_EQ(Rules::FindMaxLevelForUpgrade(Upgrade(), 3), -1) << "no tiers";
}

TEST_F(WorkshopViews, TheArrowNeedsAnAvailableAffordableTierTheRoomAllows) {
    TestSupport::KeyStrings strings;
    struct Row {
        bool hasNext, affordable, roomMet, selected;
        bool arrow;
        WorkshopUpgradeElement::Style style;
    };
    using S = WorkshopUpgradeElement::Style;
    // Taking away the next tier, the money or the room level is enough to lose the arrow.
    // Selection does not affect the arrow, and the Upgrade style wins over it: a selected card
    // that can be upgraded stays Upgrade, and Selected appears only where Regular would.
    const Row rows[] = {
        {true, true, true, false, true, S::Upgrade},   {true, true, true, true, true, S::Upgrade},
        {true, false, true, false, false, S::Regular}, {true, true, false, false, false, S::Regular},
        {true, true, false, true, false, S::Selected}, {false, true, true, false, false, S::Regular},
    };
    for (const Row& row : rows) {
        // A fresh card and provider for each row, so the wallet counter starts at 0 and no style
        // carries over.
        Card c;
        Provider p;
        p.hasNext = row.hasNext;
        p.affordable = row.affordable;
        p.roomMet = row.roomMet;
        c.card->Initialize(p, strings, 0);
        c.card->SetSelected(row.selected);
        EXPECT_EQ(c.card->_upgradeArrow->activeSelf(), row.arrow)
            << row.hasNext << row.affordable << row.roomMet << row.selected;
        EXPECT_EQ(c.card->style(), row.style) << row.hasNext << row.affordable << row.roomMet << row.selected;
        EXPECT_EQ(c.card->_valueLabel->text(), "UpgradeIncrementSeconds") << "the key's text, its format applied";
        if (!row.hasNext) {
            EXPECT_EQ(p.walletAsked, 0) << "no price asked without a next tier";
        }
    }
}

// A style reaches the card's parts through its card module (each setter
// keeping its opacity, a preset applied once) and the icon backdrop; the
// "new" marker is the module's.
TEST_F(WorkshopViews, TheCardsStyleColoursItsModuleAndBackdrop) {
    TestSupport::KeyStrings strings;
    Card c;
    auto* body = Child("Body", c.root)->AddComponent<Engine::Image>();
    auto* volume = body->sceneObject()->AddComponent<Core::SetGraphicColor>();
    volume->_graphic = body;
    // Half opacity differs from the colour assets' full alpha, so the checks below can tell whose
    // opacity reached the image.
    volume->_opacity = 0.5f;
    auto* backdropImage = Child("Backdrop", c.root)->AddComponent<Engine::Image>();
    auto* backdrop = backdropImage->sceneObject()->AddComponent<Core::SetGraphicColor>();
    backdrop->_graphic = backdropImage;
    auto* module = c.root->AddComponent<Presentation::CardModule>();
    module->_volumeColorSetter = volume;
    Engine::SceneObject* marker = Child("New", c.root);
    // The empty entry is deliberate: switching the marker has to skip missing objects in the list.
    module->_newStatusObjects = {marker, nullptr};
    c.card->_cardModule = module;
    c.card->_iconBackdrop = backdrop;

    Core::ColorAsset red, blue, grey;
    red._value = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    blue._value = Engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    grey._value = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    Presentation::CardModuleColors regular, upgrade;
    regular.volume = &red;
    upgrade.volume = &blue;
    c.card->_regularStyle.cardColors = &regular;
    c.card->_upgradeStyle.cardColors = &upgrade;
    // The regular style gets no backdrop colour, which lets the first check show an untouched
    // backdrop and the second a coloured one.
    c.card->_upgradeStyle.iconBackdropColor = &grey;
    c.card->_upgradeStyle.iconBackdropOpacity = 0.25f;

    Provider p;
    // Not affordable means the card starts in the regular style; turning this on later moves it to
    // the upgrade style.
    p.affordable = false;
    c.card->Initialize(p, strings, 0);
    EXPECT_EQ(module->preset(), &regular);
    EXPECT_EQ(body->color(), Engine::Color(1.0f, 0.0f, 0.0f, 0.5f)) << "the setter's own opacity";
    EXPECT_EQ(backdrop->color(), nullptr) << "a style without a backdrop colour leaves it";

    p.affordable = true;
    // Refresh takes no provider and yet sees the changed field, so the card keeps the one given to
    // Initialize. That provider must live as long as the card is refreshed.
    c.card->Refresh();
    EXPECT_EQ(c.card->style(), WorkshopUpgradeElement::Style::Upgrade);
    EXPECT_EQ(body->color(), Engine::Color(0.0f, 0.0f, 1.0f, 0.5f));
    EXPECT_EQ(backdropImage->color(), Engine::Color(0.5f, 0.5f, 0.5f, 0.25f));

    // Painted over by hand to make a repeated application visible: the volume would turn blue
    // again if Refresh applied the unchanged preset.
    body->setColor(Engine::Color::White);
    c.card->Refresh();
    EXPECT_EQ(body->color(), Engine::Color::White) << "the same preset is not applied again";

    c.card->SetNewActive(false);
    EXPECT_FALSE(marker->activeSelf());
    c.card->SetNewActive(true);
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(WorkshopViews, ALockedCardNamesItsOriginAndUnlocksAtTheAnimationsApex) {
    TestSupport::KeyStrings strings;
    const std::pair<UnlockOrigin, const char*> rows[] = {{UnlockOrigin::Story, "UnlockOriginStory"},
                                                         {UnlockOrigin::InRun, "UnlockOriginInRun"},
                                                         {UnlockOrigin::DailySurprise, "UnlockOriginDailySurprise"},
                                                         {UnlockOrigin::Default, "NotAssigned"}};
    // The origin picks the text of the locked label. Default has no text of its own and falls back
    // to NotAssigned.
    for (const auto& [origin, key] : rows) {
        Card c;
        Provider p;
        p.unlocked = false;
        p.origin = origin;
        c.card->Initialize(p, strings, 0);
        EXPECT_TRUE(c.card->isLocked().value());
        EXPECT_FALSE(c.card->readyToUnlock()) << "locked with a next tier it cannot buy";
        EXPECT_EQ(c.card->_lockedLabel->text(), key);
        EXPECT_TRUE(c.card->_lockedContainer->activeSelf());
        EXPECT_EQ(c.card->style(), WorkshopUpgradeElement::Style::Locked);
    }

    // Unlocked while the screen was closed: still locked until its animation.
    Card c;
    Provider p;
    p.unlocked = false;
    c.card->Initialize(p, strings, 0);
    p.unlocked = true;
    // Refresh alone must not open the card. It leaves the locked state as it was at Initialize and
    // reports the card as ready, so the change can be shown by the animation.
    c.card->Refresh();
    EXPECT_TRUE(c.card->isLocked().value());
    EXPECT_TRUE(c.card->readyToUnlock());
    bool finished = false;
    // This card has no animation parts, and the callback has already run when the call returns.
    // The checks that follow rely on that, as does capturing a local by reference.
    c.card->PlayUnlockAnimation([&finished] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_FALSE(c.card->isLocked().value());
    EXPECT_TRUE(c.card->_unlockedContainer->activeSelf());
    EXPECT_TRUE(c.card->_upgradeArrow->activeSelf()) << "affordable and allowed";

    // Every tier owned: ready to unlock whatever the unlock says.
    Card full;
    Provider owned;
    owned.unlocked = false;
    // Without a next tier the provider can never report one as available, so readiness cannot come
    // from that answer here. The card has to treat a missing next tier as ready by itself.
    owned.hasNext = false;
    full.card->Initialize(owned, strings, 0);
    EXPECT_TRUE(full.card->readyToUnlock());
}

TEST_F(WorkshopViews, TheNextValueShowsOnlyWithANextTierAndTheTooltipMovesWhenMaxed) {
    TestSupport::KeyStrings strings;
    std::vector<UpgradeTier> tiers(2);
    tiers[0]._tierValue = 12.25f;
    tiers[1]._tierValue = 14.5f;
    Upgrade two({&tiers[0], &tiers[1]}, nullptr, nullptr);
    Upgrade one({&tiers[0]}, nullptr, nullptr);
    WorkshopUpgradePresentation presentation;
    presentation.titleKey = Localization::StringIDKey("PowerUpNameMagnet");
    // Strings read as their keys, so this key serves as the format: the value 12.25 becomes
    // 12.25s.
    presentation.incrementKey = Localization::StringIDKey("{0}s");

    Engine::SceneObject* root = Engine::RectTransform::Create("Values");
    auto* values = root->AddComponent<WorkshopUpgradeValueElement>();
    values->_durationContainer = Child("Duration", root);
    values->_nextDurationContainer = Child("Next", root);
    values->_currentValueLabel = Child("Current", root)->AddComponent<Engine::Label>();
    values->_nextValueLabel = Child("NextValue", root)->AddComponent<Engine::Label>();
    values->_durationTooltip = Engine::RectTransform::Of(Child("Tooltip", root));
    // The x of 7 is there to be kept: the tooltip moves only vertically, so both later checks
    // expect it unchanged.
    values->_durationTooltip->setAnchoredPosition(Engine::Vector2(7.0f, 0.0f));
    Core::ColorAsset next;
    next._value = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    values->_nextTextColor = &next;
    values->Init(strings, nullptr);

    PowerupUpgradeCell::Parts parts;
    parts.upgrade = &two;
    parts.presentation = &presentation;
    // The cell is a temporary that ends with this statement. The tooltip's title and value are
    // read afterwards, so the element cannot rely on a reference to the cell for them.
    values->SetUpgrade(PowerupUpgradeCell(parts), false);
    EXPECT_EQ(values->_currentValueLabel->text(), "12.25s");
    EXPECT_TRUE(values->_nextDurationContainer->activeSelf());
    EXPECT_EQ(values->_nextValueLabel->text(), "ColoredNextFormat") << "the next format's text (its key here)";
    EXPECT_EQ(values->_durationTooltip->anchoredPosition(), Engine::Vector2(7.0f, 2.0f));
    EXPECT_EQ(values->tooltipTitleKey(), "PowerUpNameMagnet");
    EXPECT_EQ(values->tooltipValue(), "12.25");

    // An upgrade with a single tier is already at its end, so the same element must now hide the
    // next value and move the tooltip to its other height.
    parts.upgrade = &one;
    values->SetUpgrade(PowerupUpgradeCell(parts), false);
    EXPECT_FALSE(values->_nextDurationContainer->activeSelf()) << "fully upgraded";
    EXPECT_EQ(values->_durationTooltip->anchoredPosition(), Engine::Vector2(7.0f, 55.0f));
}

// The power block: shown under the same next-tier rule, its icon the
// tier icon for the next value's integer part, else the upgrade's icon.
TEST_F(WorkshopViews, ThePowerBlockShowsTheNextTiersIcon) {
    TestSupport::KeyStrings strings;
    std::vector<UpgradeTier> tiers(2);
    tiers[0]._tierValue = 2.0f;
    // The integer part of 3.75 picks sprite 3, the last of the four. Rounding would ask for sprite
    // 4, which the list does not have.
    tiers[1]._tierValue = 3.75f;
    Upgrade power({&tiers[0], &tiers[1]}, nullptr, nullptr);
    Upgrade maxed({&tiers[0]}, nullptr, nullptr);
    Hideout::Upgrades::TierValueIconData icons;
    icons._sprites = {"Tier0", "Tier1", "Tier2", "Tier3"};
    WorkshopUpgradePresentation presentation;
    // This flag selects the power block over the duration block, so the duration container is
    // expected hidden in every row.
    presentation.useDurationUI = false;

    Engine::SceneObject* root = Engine::RectTransform::Create("Values");
    auto* values = root->AddComponent<WorkshopUpgradeValueElement>();
    values->_durationContainer = Child("Duration", root);
    values->_powerContainer = Child("Power", root);
    values->_nextPowerIcon = Child("PowerIcon", root)->AddComponent<Engine::Image>();
    values->Init(strings, nullptr);
    PowerupUpgradeCell::Parts parts;
    parts.presentation = &presentation;

    const struct {
        Upgrade* upgrade;
        Hideout::Upgrades::TierValueIconData* tierIcons;
        bool shown;
        std::string sprite;
    } rows[] = {
        {&power, &icons, true, "Tier3"}, {&power, nullptr, true, "Icons/ScoreBoost"}, {&maxed, &icons, false, ""}};
    for (const auto& row : rows) {
        row.upgrade->presentation.icon = "Icons/ScoreBoost";
        row.upgrade->presentation.tierIconData = row.tierIcons;
        // Cleared so that no icon remains from the row before. The fully upgraded row expects it
        // still empty, which shows that a hidden block leaves its icon alone.
        values->_nextPowerIcon->setSprite("");
        parts.upgrade = row.upgrade;
        values->SetUpgrade(PowerupUpgradeCell(parts), false);
        EXPECT_FALSE(values->_durationContainer->activeSelf());
        EXPECT_EQ(values->_powerContainer->activeSelf(), row.shown);
        EXPECT_EQ(values->_nextPowerIcon->sprite(), row.sprite);
    }
}

using Windows = Vellgate::Tests::InfinitePowerupWindows;

// Builds a popup with three cells and feeds it time windows that a test can replace at will. The
// popup type reads them through a hook that captures the fixture, so the destructor has to remove
// it.
class InfinitePowerupPopupTest : public Core::Testing::UIFixture {
protected:
    InfinitePowerupPopupTest() {
        InfinitePowerupPopup::InitializeType([this] { return windows; }, {});
        root = Engine::RectTransform::Create("Popup");
        popup = root->AddComponent<InfinitePowerupPopup>();
        for (const char* name : {"CoinMagnetPowerup", "ShieldPowerup", "SlowFallPowerup"}) {
            Engine::SceneObject* o = Child(name, root);
            auto* cell = o->AddComponent<InfinitePowerupCell>();
            cell->_powerupName = name;
            cell->_timerLabel = Child("Timer", o)->AddComponent<Engine::Label>();
            cell->_watchIcon = Engine::RectTransform::Of(Child("Watch", o));
            // The y of 4 must survive: the popup sets only the watch icon's x, to the negative of
            // one of the two offsets below.
            cell->_watchIcon->setAnchoredPosition(Engine::Vector2(0.0f, 4.0f));
            cell->_watchMaxOffset = 250.0f;
            cell->_watchMinOffset = 230.0f;
            popup->_powerupCells.push_back(cell);
        }
    }
    ~InfinitePowerupPopupTest() override { InfinitePowerupPopup::ResetTypeForTests(); }
    // Counts cells in the order they were created, not in the order the popup lists them: 0 is the
    // coin magnet and 1 the shield throughout.
    InfinitePowerupCell* cell(int i) { return popup->_powerupCells[static_cast<std::size_t>(i)]; }
    Engine::Vector2 at(int i) { return Engine::RectTransform::Of(cell(i)->sceneObject())->anchoredPosition(); }

    std::shared_ptr<Windows> windows = std::make_shared<Windows>();
    Engine::SceneObject* root;
    InfinitePowerupPopup* popup;
};

TEST_F(InfinitePowerupPopupTest, WindowsAreListedByTimeLeftWithTheirRowsHeightAndWatchOffsets) {
    // Given longest first, while the list is expected shortest first, so the popup has to sort.
    // The names are in lower case and the cells' are not, so the match must ignore case.
    windows->ordered = {{"shieldpowerup", 5 * 3600.0}, {"coinmagnetpowerup", 30 * 60.0}};
    popup->UpdatePowerupList();
    // Two rows give 402 and one row gives 330 further down. The difference of 72 is also the step
    // between the two positions, 166 and 238.
    EXPECT_EQ(Engine::RectTransform::Of(root)->sizeDelta().y, 402.0f);
    EXPECT_EQ(at(0), Engine::Vector2(0.0f, 166.0f)) << "30 minutes: index 0";
    EXPECT_EQ(at(1), Engine::Vector2(0.0f, 238.0f)) << "5 hours: index 1";
    EXPECT_FALSE(cell(2)->sceneObject()->activeSelf()) << "no window: hidden";
    EXPECT_EQ(cell(0)->_timerLabel->text(), "30m");
    EXPECT_EQ(cell(0)->_watchIcon->anchoredPosition(), Engine::Vector2(-230.0f, 4.0f)) << "short offset";
    EXPECT_EQ(cell(1)->_watchIcon->anchoredPosition(), Engine::Vector2(-250.0f, 4.0f)) << "long offset";

    // The offset's boundary.
    const std::pair<float, float> rows[] = {{3600.0f, -230.0f}, {3601.0f, -250.0f}, {59.0f, -230.0f}};
    // Exactly one hour still takes the short offset, and one second more takes the long one.
    for (const auto& [left, x] : rows) {
        cell(0)->SetTimer(left);
        EXPECT_EQ(cell(0)->_watchIcon->anchoredPosition().x, x) << left;
    }

    // A window ends: its cell goes that frame and the other moves up.
    windows->ordered = {{"shieldpowerup", 5 * 3600.0}, {"coinmagnetpowerup", 0.0}};
    // RefreshTimers has to notice the ended window by itself, without another call to
    // UpdatePowerupList. With 0 seconds left the coin magnet is hidden, the shield takes the place
    // of index 0 at 166, and the popup shrinks by one row.
    popup->RefreshTimers();
    EXPECT_FALSE(cell(0)->sceneObject()->activeSelf());
    EXPECT_EQ(at(1), Engine::Vector2(0.0f, 166.0f));
    EXPECT_EQ(Engine::RectTransform::Of(root)->sizeDelta().y, 330.0f);
}

} // namespace
} // namespace Vellgate::UI::Menu::Workshop::Testing
