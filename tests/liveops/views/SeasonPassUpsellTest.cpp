// The gold pass upsell: which element a missing currency brings up, and
// the container hidden for coins, keys, no currency or while its condition
// fails; a repeated showing keeps one element.

#include "SeasonPassViewsFixture.h"
#include "economy/CoinParameters.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/KeyParameters.h"
#include "economy/ResearchTokenParameters.h"
#include "economy/RobotBlueprintParameters.h"
#include "economy/RoomTokenParameters.h"
#include "economy/TokenParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "economy/conditions/ICondition.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/SeasonPassUpsellContainer.h"
#include "liveops/views/SeasonPassUpsellElement.h"

#include <gtest/gtest.h>

#include <string>

namespace Vellgate::Tests {
namespace {

using LiveOps::Views::SeasonPassUpsellContainer;
using LiveOps::Views::SeasonPassUpsellElement;

// Condition whose answer a test can flip between two showings. It starts fulfilled, so a test that
// leaves it alone sees the currency decide by itself.
class SettableCondition final : public Economy::Conditions::ICondition {
public:
    bool isFulfilled() const override { return fulfilled; }
    std::string ToString() const override { return "Settable"; }
    bool fulfilled = true;
};

class UpsellTest : public SeasonPassViewsFixture {
protected:
    // The base SetUp runs first so the services are registered before the container component is
    // added. The slot is a child of the container's object, while the five elements are made
    // without a parent and so don't count as children of the slot.
    void SetUp() override {
        SeasonPassViewsFixture::SetUp();
        Engine::SceneObject* root = Engine::RectTransform::Create("Upsell");
        container = root->AddComponent<SeasonPassUpsellContainer>();
        container->_upsellContainer =
            Engine::RectTransform::Of(Engine::RectTransform::Create("Slot", root->transform()));
        container->_energyUpsell = Element("Energy");
        container->_vaultUpsell = Element("Vault");
        container->_researchTokenUpsell = Element("Research");
        container->_powerupTokenUpsell = Element("PowerupToken");
        container->_roomTokenUpsell = Element("RoomToken");
        // Shared with the test rather than copied, so setting condition->fulfilled later reaches
        // the container without a new assignment.
        container->_showCondition = condition;
    }
    static Engine::SceneObject* Element(const char* name) {
        Engine::SceneObject* o = Engine::RectTransform::Create(name);
        o->AddComponent<SeasonPassUpsellElement>();
        return o;
    }
    // Reduces the container's state to one word. The active flag is tested first, so an element
    // left under an inactive container still reads as hidden, while "none" means active but empty.
    // A name such as Energy(Clone) is cut at index 6 to Energy; without the suffix, find gives
    // npos and the whole name is kept.
    std::string Shown() const {
        if (!container->sceneObject()->activeSelf()) return "hidden";
        auto* element = container->upsellObject();
        if (!element) return "none";
        std::string name = element->sceneObject()->name();
        return name.substr(0, name.find("(Clone)"));
    }

    SeasonPassUpsellContainer* container = nullptr;
    std::shared_ptr<SettableCondition> condition = std::make_shared<SettableCondition>();
    Economy::EnergyCurrencyParameters energy;
    Economy::TokenParameters tokens;
    Economy::RobotBlueprintParameters blueprints;
    Economy::ResearchTokenParameters research;
    Economy::UpgradeTokenParameters upgrade;
    Economy::RoomTokenParameters room;
    Economy::CoinParameters coins;
    // Hides the fixture's member of the same name inside this class; the fixture's price still
    // points at its own keys.
    Economy::KeyParameters keys;
};

TEST_F(UpsellTest, EachMissingCurrencyBringsUpItsElementAndCoinsKeysOrNothingHideIt) {
    struct Row {
        const Economy::CurrencyParameters* currency;
        const char* shown;
    } rows[] = {{&energy, "Energy"},     {&tokens, "Vault"},         {&blueprints, "Vault"},
                {&research, "Research"}, {&upgrade, "PowerupToken"}, {&room, "RoomToken"},
                {&coins, "hidden"},      {&keys, "hidden"},          {nullptr, "hidden"}};
    // One container serves all nine rows, so each showing also has to cope with what the row
    // before left behind. Hid and one frame come between rows, ahead of the next child count.
    for (const Row& row : rows) {
        container->Showing(row.currency, strings.get());
        EXPECT_EQ(Shown(), row.shown) << row.shown;
        if (container->upsellObject())
            EXPECT_EQ(container->upsellObject()->transform()->parent(), container->_upsellContainer)
                << "made under the slot";
        EXPECT_LE(container->_upsellContainer->childCount(), 1) << "one element at a time";
        container->Hid();
        runtime.RunFrame();
    }
}

// Shows the same currency three times with no Hid between, so the container must go from hidden to
// Energy and back. In the last step the condition object is still fulfilled, so the missing
// pointer alone accounts for the hiding.
TEST_F(UpsellTest, AFailingConditionOrNoConditionHidesTheUpsell) {
    condition->fulfilled = false;
    container->Showing(&energy, strings.get());
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_FALSE(container->ShouldShow());
    condition->fulfilled = true;
    container->Showing(&energy, strings.get());
    EXPECT_EQ(Shown(), "Energy");
    container->_showCondition.reset();
    container->Showing(&energy, strings.get());
    EXPECT_EQ(Shown(), "hidden");
}

} // namespace
} // namespace Vellgate::Tests
