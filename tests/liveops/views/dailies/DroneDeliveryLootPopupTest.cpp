// The drone delivery's loot list: kinds counted in the order they first
// occur in crate order, the empty crates last and only when there are
// any; the rows' texts and icon placement; rows reused between showings;
// the popup's height up to its maximum.
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"

#include "TestStrings.h"
#include "economy/CoinLootParameters.h"
#include "economy/LootParameters.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/dailies/DroneDeliveryLootPopupCell.h"
#include "ui/core/VerticalLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using LiveOps::Views::Dailies::DroneDeliveryLootPopup;
using LiveOps::Views::Dailies::DroneDeliveryLootPopupCell;

class DroneDeliveryLootPopupTest : public ::testing::Test {
protected:
    DroneDeliveryLootPopupTest() {
        Economy::LootParameters::InitializeType([this] { return strings; });
        coins._icon = "Icons/Coins";
        coins._detailedName = Localization::StringIDKey("DroneDeliveryLootCoins");
        keys.setName("Keys");
        keys._icon = "Icons/Keys";
        keys._stringIds.single = Localization::StringIDKey("CurrencyKeys");
        keys._stringIds.plural = Localization::StringIDKey("CurrencyKeys");
        strings->texts = {{"DroneDeliveryLootCoins", "Coin stack"},
                          {"CurrencyKeys", "Keys"},
                          {"DroneDeliveryLootPopupEmptyCellDescription", "Empty crate"}};
    }
    ~DroneDeliveryLootPopupTest() override { Economy::LootParameters::InitializeType({}); }

    // A popup whose scroll view sits 40 above the panel's bottom and 150
    // below its top (margins of 190), with rows of 90 and spacing 8.
    DroneDeliveryLootPopup* MakePopup() {
        Engine::SceneObject* root = Engine::RectTransform::Create("LootPopup");
        root->SetActive(false);
        auto* popup = root->AddComponent<DroneDeliveryLootPopup>();
        Engine::SceneObject* panel = Engine::RectTransform::Create("Panel", root->transform());
        popup->_popupRectTransform = Engine::RectTransform::Of(panel);
        Engine::SceneObject* list = Engine::RectTransform::Create("List", panel->transform());
        auto* listRect = Engine::RectTransform::Of(list);
        listRect->setAnchorMin({0.0f, 0.0f});
        listRect->setAnchorMax({1.0f, 1.0f});
        listRect->setOffsetMin({0.0f, 40.0f});
        listRect->setOffsetMax({0.0f, -150.0f});
        popup->_scrollViewRectTransform = listRect;
        Engine::SceneObject* rows = Engine::RectTransform::Create("Rows", list->transform());
        popup->_cellLayout = rows->AddComponent<UI::Core::VerticalLayout>();
        popup->_cellLayout->_spacing = 8.0f;
        Engine::SceneObject* cell =
            Engine::SceneManager::active()->CreateTemplate("Row", std::make_unique<Engine::RectTransform>());
        auto* rect = Engine::RectTransform::Of(cell);
        rect->setAnchorMin({0.0f, 1.0f});
        rect->setAnchorMax({1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 90.0f});
        auto* visuals = cell->AddComponent<DroneDeliveryLootPopupCell>();
        Engine::SceneObject* icon = Engine::RectTransform::Create("Icon", cell->transform());
        visuals->_lootIcon = icon->AddComponent<Engine::Image>();
        visuals->_lootDescription =
            Engine::RectTransform::Create("Description", cell->transform())->AddComponent<Engine::Label>();
        visuals->_amount = Engine::RectTransform::Create("Amount", cell->transform())->AddComponent<Engine::Label>();
        visuals->_emptyDescriptionStringID = Localization::StringIDKey("DroneDeliveryLootPopupEmptyCellDescription");
        visuals->_emptySprite = "Icons/Close";
        popup->_cellTemplate = cell;
        return popup;
    }
    struct Shown {
        std::string icon, description, amount;
        float x, scale;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> ActiveRows(const DroneDeliveryLootPopup& popup) {
        std::vector<Shown> shown;
        for (DroneDeliveryLootPopupCell* cell : popup.cells())
            if (cell->sceneObject()->activeSelf())
                shown.push_back({cell->_lootIcon->sprite(), cell->_lootDescription->text(), cell->_amount->text(),
                                 Engine::RectTransform::Of(cell->_lootIcon->sceneObject())->anchoredPosition().x,
                                 cell->_lootIcon->transform()->localScale().x});
        return shown;
    }

    Engine::Runtime runtime;
    std::shared_ptr<TestStrings> strings = std::make_shared<TestStrings>();
    Economy::CoinLootParameters coins;
    Economy::LootParameters keys;
};

TEST_F(DroneDeliveryLootPopupTest, KindsCountInFirstSeenOrderWithTheEmptyCratesLast) {
    const Economy::LootParameters* c = &coins;
    const Economy::LootParameters* k = &keys;
    using Rows = std::vector<DroneDeliveryLootPopup::Row>;
    struct Case {
        const char* name;
        std::vector<const Economy::LootParameters*> crates;
        Rows rows;
    } cases[] = {
        {"nine crates, a coin crate first",
         {c, nullptr, k, c, nullptr, c, k, nullptr, c},
         Rows{{c, 4}, {k, 2}, {nullptr, 3}}},
        {"an empty crate first still lists the empty crates last", {nullptr, k, c}, Rows{{k, 1}, {c, 1}, {nullptr, 1}}},
        {"no empty crate, no empty row", {k, k, c}, Rows{{k, 2}, {c, 1}}},
        {"only empty crates", {nullptr, nullptr}, Rows{{nullptr, 2}}},
        {"no crates", {}, Rows{}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DroneDeliveryLootPopup::CountLoot(test.crates), test.rows) << test.name;
}

// The rows of a showing: the coins by their drone delivery name, keys by
// their singular name, the empty crates by the empty text and sprite, each
// icon at its own x and scale. A second showing with fewer kinds reuses
// the rows and switches the rest off; the popup grows up to 500 only.
TEST_F(DroneDeliveryLootPopupTest, RowsShowEachKindAreReusedAndThePopupGrowsUpToItsMaximum) {
    DroneDeliveryLootPopup* popup = MakePopup();
    popup->SetupRows({{&coins, 4}, {&keys, 2}, {nullptr, 3}}, *strings);
    EXPECT_EQ(ActiveRows(*popup), (std::vector<Shown>{{"Icons/Coins", "Coin stack", "x4", -4.0f, 1.0f},
                                                      {"Icons/Keys", "Keys", "x2", -4.0f, 1.0f},
                                                      {"Icons/Close", "Empty crate", "x3", 4.0f, 0.8f}}));
    const std::vector<DroneDeliveryLootPopupCell*> made = popup->cells();

    // The popup is the margins plus the rows, up to 500: two rows fit, three do not.
    struct Row {
        int kinds;
        bool capped;
    } table[] = {{1, false}, {3, true}, {6, true}, {2, false}};
    for (const Row& row : table) {
        std::vector<DroneDeliveryLootPopup::Row> rows(row.kinds, {&keys, 1});
        popup->SetupRows(rows, *strings);
        EXPECT_EQ(ActiveRows(*popup).size(), static_cast<std::size_t>(row.kinds));
        const float content = popup->_cellLayout->calculatedHeight();
        EXPECT_EQ(190.0f + content > 500.0f, row.capped) << row.kinds;
        EXPECT_FLOAT_EQ(popup->_popupRectTransform->rect().height, row.capped ? 500.0f : 190.0f + content) << row.kinds;
    }
    ASSERT_EQ(popup->cells().size(), 6u);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(popup->cells()[i], made[i]) << "the first rows are the ones made first";
}

} // namespace
} // namespace Vellgate::Tests
