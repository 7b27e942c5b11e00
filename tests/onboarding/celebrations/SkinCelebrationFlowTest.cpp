// The skin flow on the real popup: the three payload errors (the popup
// drops the entry and shows the rest), what DoStart shows (rarity colours,
// the sprite for the points gained, the perk's nested tags), the reveal
// timing, the talent-point count-up that taps only speed up, and a point
// count outside the sprites.
#include "onboarding/celebrations/SkinCelebrationFlow.h"

#include "CelebrationFixture.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/IBonusEffect.h"
#include "crew/Perk.h"
#include "crew/SkinRarityData.h"
#include "economy/SkinUnlockLootParameters.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "onboarding/celebrations/SkinRewardLayout.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/UIResources.h"
#include "ui/menu/TalentPointSlideIn.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

// Runs the skin celebration inside the popup on hand-built assets and steps it frame by frame. The
// fixture's constructor joins perk, rarity and skin by pointer, registers the talent-point
// slide-in and hands the resources to the UI system before a flow exists. Template then assembles
// the flow's labels, model and reward layout, and Open attaches that template to the skin kind and
// returns the flow the popup is showing. The tests advance time with Frame or Frames and read the
// widgets. Errors logged under the Celebration tag collect in celebrationErrors, separately from
// the errors list that the payload test reads.
class TestPerk final : public Crew::Perk {
public:
    std::string_view classId() const override { return "TestPerk"; }
    // This text takes the place of {0} in the perk description, so "Score {0} more" ends up
    // containing +15%.
    std::optional<std::string> formattedEffectSize() const override { return "+15%"; }

protected:
    std::unique_ptr<Crew::IBonusEffect> CreateBonusEffect() override { return nullptr; }
};

// Stands in for the slide-in's own transition: the count-up starts once
// the view has arrived, and the view stays shown.
class ArrivingTransition final : public UI::Core::BaseTransition {
public:
    bool Validate(Engine::RectTransform&) override { return true; }
    // Going forward, the count-up starts within this same call, so no entrance frames have to be
    // added to the timings below. Going back, the object is hidden before ready runs, so whoever
    // waits on ready finds the view already inactive.
    void Animate(Engine::RectTransform& rect, std::function<void()> ready, std::function<void()>,
                 bool forward) override {
        if (forward) {
            if (auto* view = rect.sceneObject()->GetComponent<UI::Menu::TalentPointSlideIn>()) view->StartCountUp();
            return;
        }
        rect.sceneObject()->SetActive(false);
        if (ready) ready();
    }
    void SkipTransition(Engine::RectTransform&) override {}
    void GoToStart(Engine::RectTransform&) override {}
    void GoToEnd(Engine::RectTransform&) override {}
};

class SkinCelebrationFlowTest : public CelebrationFixture {
protected:
    SkinCelebrationFlowTest() {
        // The provider captures this and reads ui when it is called. It is registered on the
        // class, not on one flow, which is why the destructor has to reset it.
        SkinCelebrationFlow::InitializeType([this] { return std::static_pointer_cast<UI::Core::IUISystem>(ui); });
        rare._rarityNameKey = "Rare";
        rare._talentPointsGainedWhenUnlocked = 1;
        perk._description = "Score {0} more";
        skin.setName("AriaStreet");
        skin._displayName = "Street Aria";
        skin._rarityData = &rare;
        skin._playerPerk = &perk;
        skinKind._skinParameters = &skin;
        label._value = Color(0.2f, 0.6f, 1.0f, 1.0f);

        // The talent-point slide-in, counting 1 s from one amount to the next.
        Engine::RectTransform& layer = Element("SlideIns", false);
        Engine::RectTransform& view = Element("TalentPointSlideIn", true, &layer);
        auto* slideIn = view.sceneObject()->AddComponent<UI::Menu::TalentPointSlideIn>();
        slideIn->_transition = &arriving;
        slideIn->_countUpNoFlashDuration = 1.0f;
        slideIn->_endDelay = 0.0f;
        view.sceneObject()->SetActive(false);
        slideIns.SetTemplateCache(slideInCache);
        slideIns._talentPointSlideInTemplate = slideIn;
        // The key has to match the one the reveal test passes to TryGetBound. The binding is made
        // before Init receives the resources.
        slideIns.Bind<UI::Menu::TalentPointSlideIn>("talentPointSlideIn");
        uiResources.slideIns = &slideIns;
        ui->Init(&uiResources, nullptr);
        // The returned subscription is kept in a member declared after celebrationErrors. Members
        // are destroyed in reverse order, so the vector outlives the subscription whose callback
        // writes to it.
        celebrationLogged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error && tag == "Celebration")
                    celebrationErrors.push_back(std::string(message));
            });
    }
    // The body of a destructor runs before the members go, so the type-wide provider is reset
    // while the fixture it captured is still whole.
    ~SkinCelebrationFlowTest() override { SkinCelebrationFlow::ResetForTests(); }

    // Builds a fresh template on each call, with the parts as children of the template's root, so
    // tests can give different kinds their own flow.
    SkinCelebrationFlow* Template() {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("Skin", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<SkinCelebrationFlow>();
        flow->_rarityLabel = Element("Rarity", false, object->transform()).sceneObject()->AddComponent<Engine::Label>();
        flow->_header = Element("Header", false, object->transform()).sceneObject()->AddComponent<Engine::Label>();
        flow->_characterRenderedImage =
            Element("Model", false, object->transform()).sceneObject()->AddComponent<UI::Presentation::RenderedImage>();
        auto& reward = Element("Reward", false, object->transform());
        auto* layout = reward.sceneObject()->AddComponent<SkinRewardLayout>();
        // The list is zero-based while gains start at one, so a gain of 1 shows entry 0 and a gain
        // of 3 shows entry 2.
        layout->_talentPointSprites = {"Points1", "Points2", "Points3"};
        layout->_talentIcon = Element("Icon", false, &reward).sceneObject()->AddComponent<Engine::Image>();
        layout->_perkDescription = Element("Perk", false, &reward).sceneObject()->AddComponent<Engine::Label>();
        flow->_rewardLayout = layout;
        // The lookup holds this single row, for the rare rarity. A skin with another rarity
        // therefore finds no settings, which the epic skin in the payload test relies on.
        SkinRarityCelebrationSettings row;
        row.rarity = &rare;
        row.colorSet.labelColor = &label;
        flow->_rarityLookup.push_back(row);
        return flow;
    }
    // The points gained are the difference between after and before, so 4 and 5 mean one point.
    // The loot amount stays 1 and plays no part in that difference.
    std::shared_ptr<SkinPresentationObject> SkinEntry(Economy::LootParameters* kind, int before, int after) {
        return std::make_shared<SkinPresentationObject>(std::make_shared<const Economy::Loot>(kind, 1), before, after);
    }
    // Replaces the template on the shared skin kind and opens the popup with one entry. The cast
    // gives nullptr when there is no current flow or it has another type, so callers assert on the
    // result first.
    SkinCelebrationFlow* Open(int before, int after) {
        skinKind._celebrationFlow = Template();
        popup->Open(*ui, {{SkinEntry(&skinKind, before, after)}, false, [this] { ++dismissed; }});
        return dynamic_cast<SkinCelebrationFlow*>(popup->currentFlow());
    }
    static float ScaleOf(Engine::Component* part) { return part->transform()->localScale().x; }

    Crew::SkinRarityData rare;
    TestPerk perk;
    Crew::CharacterSkinParameters skin;
    Economy::SkinUnlockLootParameters skinKind;
    UI::Core::ColorAsset label;
    ArrivingTransition arriving;
    UI::Core::SlideInResources slideIns;
    UI::Core::UIResources uiResources;
    std::vector<std::string> celebrationErrors;
    Engine::Subscription celebrationLogged;
    int dismissed = 0;
};

TEST_F(SkinCelebrationFlowTest, EachPayloadErrorIsRaisedAndThePopupShowsTheRest) {
    Crew::SkinRarityData epic;
    Crew::CharacterSkinParameters epicSkin;
    epicSkin._rarityData = &epic;
    Economy::SkinUnlockLootParameters epicKind;
    epicKind._skinParameters = &epicSkin;
    struct Row {
        const char* message;
        std::shared_ptr<PresentationObject> entry;
    };
    // This kind gets a proper skin flow too, so its row fails on the kind of reward and not for
    // want of a flow.
    CelebratedKind* other = Kind("Coins", Template());
    // Each row breaks one thing: a plain entry instead of a skin entry, a skin entry around a kind
    // that is no skin, and a real skin whose rarity has no row in the lookup.
    const std::vector<Row> rows{
        {"Invalid presentation", Entry(&skinKind)},
        {"Invalid Reward", SkinEntry(other, 0, 1)},
        {"Invalid skin being celebrated. Settings not found in rarity lookup.", SkinEntry(&epicKind, 0, 1)},
    };
    skinKind._celebrationFlow = Template();
    epicKind._celebrationFlow = Template();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        errors.clear();
        // The faulty entry comes first and the good one second, so a skin flow on screen shows
        // that the popup went past the fault.
        popup->Open(*ui, {{row.entry, SkinEntry(&skinKind, 0, 1)}, false, nullptr});
        ASSERT_EQ(popup->celebrationFlows().size(), 1u) << "only the good entry is kept";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(row.message), std::string::npos) << errors[0];
        EXPECT_NE(dynamic_cast<SkinCelebrationFlow*>(popup->currentFlow()), nullptr);
        popup->Dismiss();
        Frames(2);
    }
}

TEST_F(SkinCelebrationFlowTest, ItShowsTheSkinRevealsItThenCountsUpAndTapsOnlySpeedTheCountUp) {
    SkinCelebrationFlow* flow = Open(4, 5);
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->_rarityLabel->text(), "Rare");
    EXPECT_EQ(flow->_rarityLabel->color(), label.value());
    EXPECT_EQ(flow->_header->text(), "Street Aria");
    EXPECT_EQ(flow->_rewardLayout->talentIcon()->sprite(), "Points1") << "one point shows the first sprite";
    EXPECT_EQ(flow->_rewardLayout->_perkDescription->text(),
              "Score <size=\"36px\"><style=InlineBonusEffect>+15%</style></size> more");

    Frame();
    EXPECT_LT(ScaleOf(flow->_header), 1.0f);
    EXPECT_EQ(ScaleOf(flow->_characterRenderedImage), 0.0f) << "the model waits for the header";
    // Together with the frame above this makes 14 frames, about 0.23 s at 60 frames a second. The
    // labels are full size by then while the model is still growing.
    Frames(13);
    EXPECT_FLOAT_EQ(ScaleOf(flow->_rarityLabel), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(flow->_header), 1.0f);
    EXPECT_LT(ScaleOf(flow->_characterRenderedImage), 1.0f);
    // After 27 frames, about 0.45 s, the model is full size as well and the slide-in has begun.
    Frames(13);
    EXPECT_FLOAT_EQ(ScaleOf(flow->_characterRenderedImage), 1.0f);

    ASSERT_TRUE(flow->slideInIsAnimating());
    auto* slideIn = dynamic_cast<UI::Menu::TalentPointSlideIn*>(slideIns.TryGetBound("talentPointSlideIn"));
    ASSERT_NE(slideIn, nullptr);
    EXPECT_EQ(slideIn->payload().startPointAmount, 4);
    EXPECT_EQ(slideIn->payload().newPointAmount, 5);
    EXPECT_EQ(slideIn->payload().talentSprite, "Points1");
    // Two taps take the speed from 1 to 2 and then to 4.
    popup->TapCurrentFlow();
    popup->TapCurrentFlow();
    EXPECT_EQ(slideIn->playSpeed(), 4.0f) << "each tap doubles the count-up's speed";
    EXPECT_TRUE(flow->slideInIsAnimating()) << "taps during the count-up never end the flow";
    EXPECT_TRUE(slideIn->isCountingUp());
    // At speed 4 the 1 s count-up lasts 0.25 s, or 15 frames, so 20 leaves a small margin.
    Frames(20); // a 1 s count-up at four times the speed
    EXPECT_FALSE(flow->slideInIsAnimating());
    EXPECT_TRUE(flow->canTap());
    EXPECT_EQ(dismissed, 0);
    // With the count-up over, the same tap that used to speed it up now closes the celebration.
    popup->TapCurrentFlow();
    Frames(3);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(celebrationErrors.empty());
}

TEST_F(SkinCelebrationFlowTest, APointCountBeyondTheSpritesIsClampedIntoRange) {
    struct Row {
        int gained;
        const char* sprite;
    };
    // Three points fit exactly. Seven would index past the end and falls back to the last sprite,
    // and zero would index before the start and falls back to the first.
    for (const Row& row : {Row{3, "Points3"}, Row{7, "Points3"}, Row{0, "Points1"}}) {
        SCOPED_TRACE(row.gained);
        celebrationErrors.clear();
        SkinCelebrationFlow* flow = Open(10, 10 + row.gained);
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(flow->_rewardLayout->talentIcon()->sprite(), row.sprite);
        // Clamping is reported as well as applied: both out-of-range rows log one error, and the
        // gain of 3 logs none.
        EXPECT_EQ(celebrationErrors.size(), row.gained == 3 ? 0u : 1u);
        popup->Dismiss();
        Frames(2);
    }
}

} // namespace
