// The reveal flows on the real popup: when taps count (a package reveal
// from 1.9 s, taps before it lost; the journey reveal once its parts are
// in), what each package kind writes (keys, the capacity before and after,
// the multiplier with its percent sign), the new item's headline override,
// the blueprint variant's spinning copies, and the picture shown for a
// reward with and without a model.
#include "CelebrationFixture.h"
#include "economy/records/IEnergyAmounts.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "onboarding/celebrations/NewItemCelebrationFlow.h"
#include "onboarding/celebrations/PackageCelebrationFlow.h"
#include "onboarding/celebrations/PlayersJourneyUnlockCelebrationFlow.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

// Opens reveal flows of several types through the popup and checks their texts, pictures, growth
// timing and the moment from which taps count. A shared template builder fills the parts common to
// the reveal flows, and each test adds what its own type needs. Open forces the given flow onto
// one shared kind and returns the running copy, whose state is then read at chosen frames. The
// energy stub supplies the capacity through a static registration that the fixture must undo.
class Energy final : public Economy::IEnergyAmounts {
public:
    int maximum = 0;
    int energyAmount() const override { return 0; }
    int maxEnergyAmount() override { return maximum; }
    Engine::EventView<> capacityChanged() override { return changed.view(); }
    Engine::Event<> changed;
};

// A kind with an unlocked description ("Unlocked x<amount>").
class UnlockKind final : public Economy::LootParameters {
public:
    // Ignores its flag and gives the same text as the kind's own name, so a headline of "Gadget"
    // does not depend on which of the two is read.
    std::string GetName(bool) const override { return "Gadget"; }
    std::optional<std::string> GetDescriptionForUnlocked(int amount) const override {
        return "Unlocked x" + std::to_string(amount);
    }
};

class RevealCelebrationFlowsTest : public CelebrationFixture {
protected:
    RevealCelebrationFlowsTest() {
        // The provider returns the shared stub at the time of the call, so a test can set the
        // maximum after the fixture is built.
        EnergyCapacityCelebrationFlow::InitializeType([this] { return energy; });
        kind.setName("Gadget");
        // The kind starts with an icon and no model. Tests that need a model set _uiTemplate or a
        // flow override themselves.
        kind._iconBig = "Icons/GadgetBig";
        Engine::SceneObject* model =
            Engine::SceneManager::active()->CreateTemplate("Model", std::make_unique<Engine::RectTransform>());
        modelTemplate = model;
    }
    // The provider captures this fixture and would dangle in later tests if it stayed registered.
    ~RevealCelebrationFlowsTest() override { EnergyCapacityCelebrationFlow::ResetForTests(); }

    // F must have the headline, flavor, picture and stats members set below. The result is a
    // template: change it before Open, because the shown flow is a copy.
    template <class F>
    F* Template() {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("Reveal", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<F>();
        // Captures object by reference and is used only inside this function, while that local is
        // still alive.
        auto label = [&](const char* name) {
            return Element(name, false, object->transform()).sceneObject()->AddComponent<Engine::Label>();
        };
        flow->_headlineText = label("Headline");
        flow->_flavorText = label("Flavor");
        flow->_renderedImage =
            Element("Model", false, object->transform()).sceneObject()->AddComponent<UI::Presentation::RenderedImage>();
        flow->_image = Element("Icon", false, object->transform()).sceneObject()->AddComponent<Engine::Image>();
        flow->_statsGroup =
            Element("Stats", false, object->transform()).sceneObject()->AddComponent<Engine::CanvasGroup>();
        return flow;
    }
    // The kind names no flow of its own, so forceFlow decides which one runs. The result is null
    // if the current flow is not a reveal flow, which the tests assert on first.
    RevealCelebrationFlowBase* Open(AbstractCelebrationFlowBase* flow, int amount = 1) {
        CelebrationPopup::Payload payload{{Entry(&kind, amount)}, false, [this] { ++dismissed; }};
        payload.forceFlow = flow;
        popup->Open(*ui, payload);
        return dynamic_cast<RevealCelebrationFlowBase*>(popup->currentFlow());
    }
    static float ScaleOf(Engine::Component* part) { return part->transform()->localScale().x; }

    UnlockKind kind;
    Engine::SceneObject* modelTemplate = nullptr;
    std::shared_ptr<Energy> energy = std::make_shared<Energy>();
    int dismissed = 0;
};

TEST_F(RevealCelebrationFlowsTest, APackageRevealLosesTapsBeforeTheStartSequenceEnds) {
    // Frame at which a tap lands (60 Hz from the flow's start) and whether it ends the flow.
    struct Row {
        int tapFrame;
        bool ends;
    };
    // The limit of 1.9 s is frame 114 at 60 Hz. Frames 60 and 108 lie before it, 116 and 150 after
    // it, with 108 and 116 close enough to catch a shifted limit.
    for (const Row& row : {Row{60, false}, Row{108, false}, Row{116, true}, Row{150, true}}) {
        SCOPED_TRACE(row.tapFrame);
        // All rows run in one fixture, so the count from the row before must be cleared.
        dismissed = 0;
        auto* flow = Template<BonusXpCelebrationFlow>();
        RevealCelebrationFlowBase* shown = Open(flow);
        ASSERT_NE(shown, nullptr);
        Frames(row.tapFrame);
        shown->OnTapped();
        Frames(1);
        EXPECT_EQ(shown->tapped(), row.ends) << "a tap before 1.9 s is lost";
        // Serves both outcomes: it gives an accepted tap time to close the popup, and carries an
        // early row past the limit. The row at 60 is then at frame 121, about 2.02 s.
        Frames(60);
        EXPECT_EQ(dismissed, row.ends ? 1 : 0);
        if (!row.ends) {
            shown->OnTapped(); // counted now
            Frames(60);
            EXPECT_EQ(dismissed, 1) << "an earlier tap was not remembered, a later one ends it";
        }
    }
}

TEST_F(RevealCelebrationFlowsTest, ThePackageRevealGrowsItsPartsInTurnAndFadesTheStatsIn) {
    auto* flow = Open(Template<BonusXpCelebrationFlow>());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(ScaleOf(flow->_headlineText), 0.0f);
    EXPECT_EQ(flow->_statsGroup->alpha(), 0.0f);
    Frames(18 + 13); // 0.3 s, then the headline's 0.2 s
    EXPECT_NEAR(ScaleOf(flow->_headlineText), 1.0f, 1e-3f);
    // The flavor text starts only as the headline finishes, so at frame 31 it has barely begun to
    // grow.
    EXPECT_LT(ScaleOf(flow->_flavorText), 0.5f);
    Frames(26); // 0.95 s
    EXPECT_NEAR(ScaleOf(flow->_flavorText), 1.0f, 1e-3f);
    EXPECT_EQ(flow->_statsGroup->alpha(), 0.0f) << "the block waits for its delay of 1 s";
    EXPECT_TRUE(flow->_image->enabled()) << "a kind without a model: its big icon";
    EXPECT_EQ(flow->_image->sprite(), "Icons/GadgetBig");
    Frames(13);
    EXPECT_NEAR(ScaleOf(flow->_image), 1.0f, 1e-3f) << "the third step";
    // The total is now 18 + 13 + 26 + 13 + 8 = 78 frames. The stats began to fade in at 1 s and
    // are already more than half visible, yet taps must still be refused.
    Frames(8); // 1.3 s
    EXPECT_GT(flow->_statsGroup->alpha(), 0.5f);
    EXPECT_FALSE(flow->canTap());
    // 118 frames in all, just past the 1.9 s at which the start sequence ends.
    Frames(40); // 1.97 s
    EXPECT_EQ(flow->_statsGroup->alpha(), 1.0f);
    EXPECT_TRUE(flow->canTap());
    popup->Dismiss();
}

TEST_F(RevealCelebrationFlowsTest, EachPackageKindWritesItsTexts) {
    auto* keys = Template<KeysPackageCelebrationFlow>();
    // The keys in this test are expected back as their own text, so a plain phrase or a format
    // such as "{0} to {1}" can stand directly in the key.
    keys->_keysIdKey._key = "KeysTitle";
    keys->_amountLabel = Element("Amount", false, keys->transform()).sceneObject()->AddComponent<Engine::Label>();
    keys->_rewardIcon = Element("KeyIcon", false, keys->transform()).sceneObject()->AddComponent<Engine::Image>();
    keys->_rewardContainer =
        Element("Container", false, keys->transform()).sceneObject()->AddComponent<UI::Core::HorizontalLayout>();
    auto* capacity = Template<EnergyCapacityCelebrationFlow>();
    capacity->_moreEnergyIdKey._key = "More energy";
    capacity->_moreEnergyDescriptionFormatIdKey._key = "{0} to {1}";
    auto* multiplier = Template<XpMultiplierCelebrationFlow>();
    multiplier->_xpMultiplierIdKey._key = "XP boost";
    multiplier->_xpMultiplierDescriptionFormatIdKey._key = "{0} more XP";
    // This is the capacity after the reward. With an amount of 5 the flow has to work out the
    // earlier one as 25 - 5 = 20, giving "20 to 25".
    energy->maximum = 25;
    struct Row {
        AbstractCelebrationFlowBase* flow;
        int amount;
        std::string headline;
        std::string flavor;
    };
    for (const Row& row : {Row{keys, 40, "KeysTitle", ""}, Row{capacity, 5, "More energy", "20 to 25"},
                           Row{multiplier, 50, "XP boost", "50% more XP"}}) {
        SCOPED_TRACE(row.headline);
        RevealCelebrationFlowBase* shown = Open(row.flow, row.amount);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->_headlineText->text(), row.headline);
        EXPECT_EQ(shown->_flavorText->text(), row.flavor);
        // The cast succeeds for the keys row alone; the other two flows have no amount label or
        // reward container to check.
        if (auto* keysShown = dynamic_cast<KeysPackageCelebrationFlow*>(shown)) {
            EXPECT_EQ(keysShown->_amountLabel->text(), "40");
            EXPECT_EQ(keysShown->_rewardIcon->sprite(), "Icons/GadgetBig");
            EXPECT_FALSE(keysShown->_statsGroup->sceneObject()->activeSelf());
            EXPECT_EQ(ScaleOf(keysShown->_rewardContainer), 0.0f);
            // 0.3 s of waiting, three growth steps of 0.2 s with a spare frame each, then a fourth
            // step for the container: 71 frames, about 1.18 s.
            Frames(18 + 3 * 13 + 14);
            EXPECT_NEAR(ScaleOf(keysShown->_rewardContainer), 1.0f, 1e-3f) << "grown in after the picture";
        }
        popup->Dismiss();
        Frames(30);
    }
}

TEST_F(RevealCelebrationFlowsTest, TheNewItemHeadlineOverrideIgnoresTheRewardsName) {
    struct Row {
        bool overrideHeadline;
        std::string headline;
    };
    // The flavor text is the same in both rows, which shows that the override replaces the
    // headline and leaves the description for amount 3 alone.
    for (const Row& row : {Row{false, "Gadget"}, Row{true, "Brand new"}}) {
        auto* flow = Template<NewItemCelebrationFlow>();
        flow->_overrideHeadline = row.overrideHeadline;
        flow->_overrideHeadlineKey._key = "Brand new";
        RevealCelebrationFlowBase* shown = Open(flow, 3);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->_headlineText->text(), row.headline);
        EXPECT_EQ(shown->_flavorText->text(), "Unlocked x3");
        popup->Dismiss();
        Frames(30);
    }
}

TEST_F(RevealCelebrationFlowsTest, TheBlueprintVariantSpinsOneCopyPerPlacement) {
    auto* flow = Template<NewItemBlueprintCelebrationFlow>();
    // The kind has no model here, so the copies must come from the flow's own override setup.
    flow->_overridePayloadTemplate = true;
    flow->_overrideTemplateTransformSetup.modelTemplate = modelTemplate;
    flow->_rotationTween._endOffset = Engine::Vector3(0.0f, 90.0f, 0.0f);
    // One placement per x value; the copies are expected in this order, so index i must sit at
    // -100 + 100 * i.
    for (float x : {-100.0f, 0.0f, 100.0f}) {
        UI::Presentation::TransformSetup placement;
        placement.position = Engine::Vector3(x, 0.0f, 0.0f);
        placement.scale = Engine::Vector3(0.5f);
        flow->_blueprintTransformSetups.push_back(placement);
    }
    auto* shown = dynamic_cast<NewItemBlueprintCelebrationFlow*>(Open(flow));
    ASSERT_NE(shown, nullptr);
    const auto& copies = shown->copies();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(shown->_renderedImage->addedCount(), 3);
    EXPECT_FALSE(shown->_image->enabled());
    // Starting angles are recorded instead of assumed. The later check asks just for a difference,
    // so it does not fix the speed or easing of the turn.
    std::vector<float> before;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->transform()->localPosition().x, -100.0f + 100.0f * static_cast<float>(i));
        EXPECT_EQ(copies[i]->transform()->localScale().x, 0.5f);
        before.push_back(copies[i]->transform()->localEulerAngles().y);
    }
    Frames(60);
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_NE(copies[i]->transform()->localEulerAngles().y, before[i]) << "copy " << i << " spins";
    popup->Dismiss();
}

TEST_F(RevealCelebrationFlowsTest, TheJourneyRevealCountsTapsOnceItsPartsAreIn) {
    auto* flow = Template<PlayersJourneyUnlockCelebrationFlow>();
    kind._uiTemplate = modelTemplate;
    RevealCelebrationFlowBase* shown = Open(flow);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_renderedImage->addedCount(), 1) << "the kind's model";
    // 54 frames are 0.9 s, when the third growth step is due to end but the reveal is not yet
    // done. Four more make 58, about 0.97 s, far ahead of the 1.9 s a package reveal needs.
    Frames(18 + 3 * 13 - 3);
    EXPECT_FALSE(shown->canTap());
    Frames(4);
    EXPECT_TRUE(shown->canTap()) << "at the end of the reveal, before the start sequence ends";
    shown->OnTapped();
    Frames(30);
    EXPECT_EQ(dismissed, 1);
    kind._uiTemplate = nullptr;
}

} // namespace
