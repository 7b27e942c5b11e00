// The shop's cells and headers over a real label font: what a key pack
// shows (amounts, the price or its fallback, the most-popular marker),
// what its tap asks of the purchase service, and the group header's parts.

#include "SourceTree.h"
#include "TestStrings.h"
#include "economy/LootParameters.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppItem.h"
#include "shop/views/GroupHeader.h"
#include "shop/views/InAppCurrencyCell.h"
#include "shop/views/ShopPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Shop::Services::InAppItem;
using Shop::Views::GroupHeader;
using Shop::Views::InAppCurrencyCell;

// Records the purchases asked for; answers as told.
class RecordingPurchases : public Shop::Services::IInAppPurchaseService {
public:
    std::vector<std::pair<std::string, std::string>> started;
    bool accepts = true;

    Engine::EventView<const std::string&> purchaseSucceeded() override { return _succeeded.view(); }
    Engine::EventView<const std::string&> purchaseFailed() override { return _failed.view(); }
    Engine::EventView<const std::string&> purchaseRestored() override { return _restored.view(); }
    Engine::EventView<> productsUpdated() override { return _updated.view(); }
    Shop::Services::PurchaseServiceState state() const override {
        return Shop::Services::PurchaseServiceState::CanPurchase;
    }
    void Reinitialize() override {}
    bool ReinitializeOrStartPurchase(const std::optional<std::string>& productId,
                                     const std::optional<std::string>& source) override {
        // An absent product id or source is written down as "?", so a test can tell it from an
        // empty string. The pair goes into the list before the answer is given, so a refused start
        // is recorded as well.
        started.emplace_back(productId.value_or("?"), source.value_or("?"));
        return accepts;
    }
    void RestorePurchases() override {}
    void RefreshProducts() override {}

private:
    // Nothing in this class publishes these events: a listener can subscribe, but no purchase
    // result ever reaches it.
    Engine::Event<const std::string&> _succeeded, _failed, _restored;
    Engine::Event<> _updated;
};

// The label sits on its own child object under parent, and the returned pointer is not for the
// caller to delete. The font may be null where only the text and the active flags are checked.
Engine::Label* AddLabel(Engine::SceneObject& parent, const char* name, const std::shared_ptr<Engine::Font>& font) {
    Engine::SceneObject* o = Engine::RectTransform::Create(name, parent.transform());
    auto* label = o->AddComponent<Engine::Label>();
    label->setFont(font);
    return label;
}

// SetUp wires the cell's parts by hand but does not call Init, so each test decides what the item
// holds before the cell first sees it, and a test can tap a cell that has no item.
class ShopCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Engine::RectTransform::Create("KeyPackCell");
        cell = root->AddComponent<InAppCurrencyCell>();
        cell->_amountLabel = AddLabel(*root, "Amount", font);
        cell->_priceLabel = AddLabel(*root, "Price", font);
        cell->_mostPopularMarker = Engine::RectTransform::Create("MostPopular", root->transform());
        strings.texts["UnknownPrice"] = "Price unknown";
        item.productId = "vellgate.keys.small";
        // The loot is built on the address of the keys member, which is declared before item and
        // therefore destroyed after it.
        item.loot = {Economy::Loot(&keys, 20)};
    }

    // Declared first, so it exists before the other members and before SetUp creates scene
    // objects, and is destroyed after the other members.
    Engine::Runtime runtime;
    // A real font is needed because the price cases depend on which signs it can draw.
    std::shared_ptr<Engine::Font> font = Engine::Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));
    Economy::LootParameters keys;
    TestStrings strings;
    std::shared_ptr<RecordingPurchases> purchases = std::make_shared<RecordingPurchases>();
    InAppItem item;
    Engine::SceneObject* root = nullptr;
    InAppCurrencyCell* cell = nullptr;
};

TEST_F(ShopCellsTest, AKeyPackShowsItsAmountGroupedFromTenThousandAndThePriceTheFontCanDraw) {
    constexpr const char* Thin = "\xE2\x80\x89"; // U+2009
    struct Row {
        int amount;
        std::string shownAmount;
    } amounts[] = {{20, "20"},
                   {9999, "9999"},
                   {10000, std::string("10") + Thin + "000"},
                   {1234567, std::string("1") + Thin + "234" + Thin + "567"}};
    for (const Row& row : amounts) {
        item.loot = {Economy::Loot(&keys, row.amount)};
        // Calling Init again with the same item must read its loot afresh. Grouping starts at five
        // digits: 9999 stays whole, while 10000 becomes 10, a thin space and 000.
        cell->Init(&item, purchases, &strings);
        EXPECT_EQ(cell->_amountLabel->text(), row.shownAmount) << row.amount;
    }

    // In the rows below, the sign's bytes and "120" are separate literals because a hex escape
    // takes in every hex digit after it; joined, the last byte would swallow the 120.
    struct PriceRow {
        bool validated;
        const char* storeText;
        std::optional<std::string> price;
        std::optional<std::string> currency;
        std::string shown;
    } prices[] = {
        {false, "", std::nullopt, std::nullopt, "Price unknown"},               // before the store answers
        {true, "$4.99", "4.99", "USD", "$4.99"},                                // drawable: the store's text
        {true, "4,99\xC2\xA0\xE2\x82\xAC", "4.99", "EUR", "4,99 \xE2\x82\xAC"}, // its no-break space stored plain
        {true,
         "\xE5\x86\x86"
         "120",
         "120.00", "JPY", "120.00 JPY"}, // a sign the font lacks
        {true,
         "\xE5\x86\x86"
         "120",
         std::nullopt, std::nullopt,
         "\xE5\x86\x86"
         "120"}, // nothing to fall back on
    };
    // The cell keeps the item from the last Init, so changing that item and calling RefreshUI is
    // enough. When the font lacks a sign, price and currency are joined, 120.00 and JPY giving
    // "120.00 JPY"; with both absent the store's text stays.
    for (const PriceRow& row : prices) {
        item.setIsValidated(row.validated);
        item.setLocalizedPrice(row.storeText);
        item.setPrice(row.price);
        item.setCurrency(row.currency);
        cell->RefreshUI();
        EXPECT_EQ(cell->_priceLabel->text(), row.shown) << row.storeText;
    }
}

TEST_F(ShopCellsTest, TheMostPopularMarkerFollowsTheItemAtEachRedraw) {
    item.isMostPopular = true;
    cell->Init(&item, purchases, &strings);
    EXPECT_TRUE(cell->_mostPopularMarker->activeSelf());
    item.isMostPopular = false;
    // There is no second Init, so the marker can only go out if the redraw reads the flag from the
    // item again.
    cell->RefreshUI();
    EXPECT_FALSE(cell->_mostPopularMarker->activeSelf()) << "the cell keeps no state of its own";
}

TEST_F(ShopCellsTest, ATapStartsThePurchaseOfItsProductWithTheCellsOriginAndARefusalChangesNothing) {
    // Before Init the cell has neither an item nor a purchase service, so the tap must end without
    // asking for anything.
    cell->OnClick();
    EXPECT_TRUE(purchases->started.empty()) << "no item yet";
    // The origin is set before Init and must survive it, since it is expected as the source of
    // both purchases.
    cell->SetOrigin("ShopContent");
    cell->Init(&item, purchases, &strings);
    // The first tap is refused and the second accepted, yet both are recorded, hence two equal
    // pairs. A cell that locked itself after a refusal would leave only one.
    purchases->accepts = false;
    cell->OnClick();
    purchases->accepts = true;
    cell->OnClick();
    const std::vector<std::pair<std::string, std::string>> expected = {{"vellgate.keys.small", "ShopContent"},
                                                                       {"vellgate.keys.small", "ShopContent"}};
    EXPECT_EQ(purchases->started, expected) << "a refused start leaves the cell tappable";
    EXPECT_EQ(cell->_amountLabel->text(), "20");
}

TEST(GroupHeader, ShowsTheSubtitleAndItsSpacerOnlyWhenThereIsOneAndTheClockOnlyWithAnEndTime) {
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::RectTransform::Create("GroupHeader");
    auto* header = root->AddComponent<GroupHeader>();
    header->_title = AddLabel(*root, "Title", nullptr);
    header->_subTitle = AddLabel(*root, "SubTitle", nullptr);
    header->_clock = Engine::RectTransform::Create("Clock", root->transform());
    header->_spacer = Engine::RectTransform::Create("Spacer", root->transform());

    header->SetText("Vault deals", "Vaults opened on the spot");
    EXPECT_EQ(header->_title->text(), "Vault deals");
    EXPECT_EQ(header->_subTitle->text(), "Vaults opened on the spot");
    EXPECT_TRUE(header->_subTitle->sceneObject()->activeSelf());
    EXPECT_TRUE(header->_spacer->activeSelf());
    EXPECT_FALSE(header->_clock->activeSelf()) << "no end time, no clock";

    // The end time is the Unix epoch, long past, and the clock still shows: having an end time
    // function is what counts here. Reusing the header also checks that the subtitle and spacer
    // shown before are switched off again.
    header->SetText("Keys", "", [] { return Engine::DateTime::FromUnixTimeMilliseconds(0); });
    EXPECT_FALSE(header->_subTitle->sceneObject()->activeSelf());
    EXPECT_FALSE(header->_spacer->activeSelf());
    EXPECT_TRUE(header->_clock->activeSelf());
}

TEST(ShopPopupPayload, RefusesToScrollToBothGroups) {
    try {
        Shop::ShopPopupPayload(false, true, true);
        // Reached only if the constructor did not throw; FAIL also leaves the test, so the valid
        // payload below is then not checked.
        FAIL() << "both scrolls were taken";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid setup, both scrollToCoins and scrollToKeys cannot be true");
    }
    // The arguments run close after purchase, scroll to keys, scroll to coins; swapping the last
    // two would break this expectation.
    const Shop::ShopPopupPayload keys(true, true, false);
    EXPECT_TRUE(keys.shouldCloseAfterPurchase() && keys.scrollToKeys() && !keys.scrollToCoins());
}

} // namespace
} // namespace Vellgate::Tests
