// The free loot button: what it writes when it wakes, and what its presses
// pay: every press without a claim key; with one, only while the key is
// open, the key completed with the payout; a failing payout keeps the key
// open for the next press.
#include "ui/presentation/celebration/FreeLootButton.h"

#include "../../../run/MemorySaveGame.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/OnboardingSaveKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vellgate;
using UI::Presentation::FreeLootButton;

namespace {

// Records each payout with its source; throws while broken.
class PaidKind : public Economy::LootParameters {
public:
    // One entry for each payout that succeeds, as amount and source: "3 from Free Loot Button".
    std::vector<std::string> paid;
    // Checked before anything is recorded, so a press that fails leaves paid empty.
    bool broken = false;
    std::optional<Economy::Loot> Payout(const Economy::Loot& loot, std::string_view source) override {
        if (broken) throw std::runtime_error("no wallet");
        paid.push_back(std::to_string(loot.amount()) + " from " + std::string(source));
        return loot;
    }
};

// The button is built inactive with its parts assigned, and each test activates it, so a test can
// still set the claim key before the button wakes.
class FreeLootButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives the save keys a save game in memory. The pointer's deleter does nothing because
        // save is a member of the fixture and must not be deleted through it.
        Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::shared_ptr<Persistence::Save::ISaveGame>(&save, [](auto*) {}); });
        key.setName("DeliveryClaimed");
        kind._icon = "Icons/Hammers";
        root = Engine::RectTransform::Create("Delivery");
        root->SetActive(false);
        button = root->AddComponent<FreeLootButton>();
        button->_loot = Economy::Loot(&kind, 3);
        button->_button = root->AddComponent<Engine::Button>();
        button->_collectLabel =
            Engine::RectTransform::Create("Collect", root->transform())->AddComponent<Engine::Label>();
        button->_amountLabel =
            Engine::RectTransform::Create("Amount", root->transform())->AddComponent<Engine::Label>();
        button->_icon = Engine::RectTransform::Create("Icon", root->transform())->AddComponent<Engine::Image>();
    }
    // The registered function captures this fixture, so it has to be dropped before the fixture is
    // destroyed.
    void TearDown() override { Onboarding::OnboardingSaveKey::ResetTypeForTests(); }

    Engine::Runtime runtime;
    Tests::MemorySaveGame save;
    Onboarding::OnboardingSaveKey key;
    PaidKind kind;
    Engine::SceneObject* root = nullptr;
    FreeLootButton* button = nullptr;
};

TEST_F(FreeLootButtonTest, ItShowsItsRewardAndPaysEveryPressWithoutAClaimKey) {
    root->SetActive(true);
    EXPECT_EQ(button->_collectLabel->text(), "FreeLootCollect") << "the key itself without a text table";
    EXPECT_EQ(button->_amountLabel->text(), "3");
    EXPECT_EQ(button->_icon->sprite(), "Icons/Hammers");
    button->_button->Click();
    button->_button->Click();
    EXPECT_EQ(kind.paid, (std::vector<std::string>{"3 from Free Loot Button", "3 from Free Loot Button"}));
}

TEST_F(FreeLootButtonTest, WithAClaimKeyItPaysOnceWhileTheKeyIsOpenAndCompletesIt) {
    // Set before the activation; the first test leaves it unset, which makes every press pay.
    button->_claimKey = &key;
    struct Row {
        const char* name;
        bool broken;
        bool paid;
        bool completed;
    };
    // The rows are one sequence on the same button and key, so their order matters. The first
    // throws and leaves the key open, the second pays and completes it, and the third finds it
    // completed and pays nothing.
    const std::vector<Row> rows = {
        {"a payout that fails keeps the key open", true, false, false},
        {"the first press that pays completes the key", false, true, true},
        {"a second press pays nothing", false, false, true},
    };
    root->SetActive(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Leaves only this press in the list, so that its size tells whether the press paid.
        kind.paid.clear();
        kind.broken = row.broken;
        // In the first row the payout throws inside this call. The exception must not come out of
        // Click, or the test would end there.
        button->_button->Click();
        EXPECT_EQ(kind.paid.size(), row.paid ? 1u : 0u);
        EXPECT_EQ(key.completed(), row.completed);
    }

    // A copy (the guide shows one) shares the key: nothing more to pay.
    Engine::SceneObject* copy = Engine::SceneManager::active()->Instantiate(*root);
    kind.paid.clear();
    // Payout is called directly here, without a click, so its result can be checked: false when
    // nothing was paid.
    EXPECT_FALSE(copy->GetComponent<FreeLootButton>()->Payout());
    EXPECT_TRUE(kind.paid.empty());
}

} // namespace
