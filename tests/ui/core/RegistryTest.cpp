// The view registries: views made once from their templates under their
// layer, the unassigned-template error, and preload in declaration order.
#include "UIFixture.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/UIResources.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Null means recording is off. A test points this at its own local vector and sets it back to null
// before that vector goes out of scope, because the Loaded overrides below write through it and
// would otherwise reach a dead vector.
std::vector<std::string>* loadedOrder = nullptr;

// The number makes each instantiation a class of its own, so Bind and Get can tell the popups
// apart by type, and the recorded name shows which of them was loaded.
template <int N>
class NumberedPopup : public Popup {
protected:
    void Loaded() override {
        if (loadedOrder) loadedOrder->push_back("popup" + std::to_string(N));
    }
};
using ShopPopup = NumberedPopup<0>;
class Effect : public InGameFeedbackBase {};
class MainLike : public Screen {
protected:
    void Loaded() override {
        if (loadedOrder) loadedOrder->push_back("screen");
    }
};
class Talent : public SlideInBase {};

class RegistryTest : public UIFixture {
protected:
    // Puts the component on a live scene object, not on a stored template, and returns the
    // component. The registry destroys such an object once the view is made from it, so the
    // returned pointer must not be used after the first Get.
    template <class T>
    T* Template(const std::string& name) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name);
        return object->AddComponent<T>();
    }
};

// The two long registries are checked by their size and a few positions, the two short ones name
// by name. A property added, removed or moved has to be matched here.
TEST_F(RegistryTest, TheRegistriesDeclareTheirPropertiesInOrder) {
    const auto popups = PopupResources().properties();
    // An assertion that stops the test, because the index 10 below would read past the end of a
    // shorter list.
    ASSERT_EQ(popups.size(), 52u);
    EXPECT_EQ(popups.front(), "playersJourneyPopup");
    EXPECT_EQ(popups[10], "shopPopup");
    EXPECT_EQ(popups.back(), "bonusEffectStatsPopup");
    const auto screens = ScreenResources().properties();
    ASSERT_EQ(screens.size(), 17u);
    EXPECT_EQ(screens[2], "main");
    EXPECT_EQ(screens.back(), "challengeIntroScreen");
    EXPECT_EQ(InGameFeedbackResources().properties(),
              (std::vector<std::string>{"slideInTest", "payoutFeedbackTemplate", "coinPayoutFeedbackTemplate",
                                        "fullscreenColorEffect"}));
    EXPECT_EQ(SlideInResources().properties(),
              (std::vector<std::string>{"debugSlideIn", "robotAddedRewardSlideIn", "purchaseFailedSlideIn",
                                        "dailyGoalCompletedSlideIn", "messageSlideIn", "piggyBankNoticeSlideIn",
                                        "bonusEventCompletedSlideIn", "talentPointSlideIn"}));
}

TEST_F(RegistryTest, TheFirstReadMakesTheViewUnderItsLayerAndLaterReadsReturnIt) {
    PopupResources popups;
    auto* templateView = Template<ShopPopup>("ShopPopup");
    // A handle rather than a raw pointer: it can still be tested after the object is destroyed,
    // which the check further down relies on.
    Engine::Handle<Engine::SceneObject> templateObject = templateView->sceneObject();
    popups.SetTemplate("shopPopup", templateView);

    ShopPopup& shop = popups.Get<ShopPopup>("shopPopup");
    EXPECT_EQ(shop.transform()->parent(), ui->layer(UISystem::Layer::Popups));
    // Get only makes the view. It stays inactive until something shows it.
    EXPECT_FALSE(shop.sceneObject()->activeSelf());
    EXPECT_EQ(popups.templateOf("shopPopup"), nullptr) << "the field is emptied";
    EXPECT_FALSE(templateObject) << "a live template is destroyed";
    // The template field is already empty here, so this read can only succeed by returning the
    // view made before.
    EXPECT_EQ(&popups.Get<ShopPopup>("shopPopup"), &shop);

    // In-run feedbacks go under their own layer.
    InGameFeedbackResources feedbacks;
    feedbacks.SetTemplate("fullscreenColorEffect", Template<Effect>("Effect"));
    Effect& effect = feedbacks.Get<Effect>("fullscreenColorEffect");
    EXPECT_EQ(effect.transform()->parent(), ui->layer(UISystem::Layer::IngameFeedback));
    EXPECT_FALSE(effect.sceneObject()->activeSelf());

    // Slide-ins under theirs, each template field its own.
    SlideInResources slideIns;
    // Written straight into the field, not through SetTemplate, so the read by name also proves
    // which field belongs to that name.
    slideIns._talentPointSlideInTemplate = Template<Talent>("Talent");
    Talent& talent = slideIns.Get<Talent>("talentPointSlideIn");
    EXPECT_EQ(talent.transform()->parent(), ui->layer(UISystem::Layer::SlideIns));
    EXPECT_FALSE(talent.sceneObject()->activeSelf());
    EXPECT_EQ(slideIns._talentPointSlideInTemplate, nullptr);
    EXPECT_EQ(slideInCache->count(), 1);
    EXPECT_EQ(&slideIns.Get<Talent>("talentPointSlideIn"), &talent);
    EXPECT_EQ(slideInCache->count(), 1) << "instantiated once";
}

TEST_F(RegistryTest, AnEmptyTemplateFailsOnEveryRead) {
    PopupResources popups;
    // The second pass shows that a failed read leaves nothing behind: it must raise the same error
    // again, not return a half-made view.
    for (int i = 0; i < 2; ++i) {
        try {
            popups.Get<ShopPopup>("shopPopup");
            ADD_FAILURE() << "no error";
        } catch (const Engine::UnassignedReferenceError& e) {
            // A position of 0 means the message starts with this text. What stands between the two
            // checked parts is left open.
            EXPECT_EQ(std::string(e.what()).find("Prefab of type "), 0u);
            EXPECT_NE(std::string(e.what()).find(" was not assigned!"), std::string::npos);
        }
    }
    EXPECT_EQ(popupCache->count(), 0);
    // An unknown name is a different error from a known name with an empty template.
    EXPECT_THROW(popups.Get<ShopPopup>("noSuchPopup"), Engine::ArgumentError);
}

TEST_F(RegistryTest, AStoredTemplateStaysWithItsOwner) {
    PopupResources popups;
    // This object belongs to the scenes' template store, unlike the live ones from Template. The
    // first read empties the registry's field in both cases, but must leave this object alone.
    Engine::SceneObject* stored = runtime.scenes().CreateTemplate("Stored");
    popups.SetTemplate("shopPopup", stored->AddComponent<ShopPopup>());
    popups.Get<ShopPopup>("shopPopup");
    EXPECT_EQ(popups.templateOf("shopPopup"), nullptr);
    EXPECT_NE(stored->GetComponent<ShopPopup>(), nullptr) << "the content cache still holds it";
}

TEST_F(RegistryTest, PreloadMakesAndLoadsTheBoundViewsInDeclarationOrder) {
    std::vector<std::string> order;
    loadedOrder = &order;
    PopupResources popups;
    // Bound out of order; preload follows the declaration.
    popups.Bind<NumberedPopup<2>>("shopPopup");
    // The numbers follow the expected result: the calls bind 2, 1, 3, while the declaration puts
    // revivalPopup before shopPopup, which gives 1, 2, 3.
    popups.Bind<NumberedPopup<1>>("revivalPopup");
    popups.Bind<NumberedPopup<3>>("bonusEffectStatsPopup");
    popups.SetTemplate("shopPopup", Template<NumberedPopup<2>>("A"));
    popups.SetTemplate("revivalPopup", Template<NumberedPopup<1>>("B"));
    popups.SetTemplate("bonusEffectStatsPopup", Template<NumberedPopup<3>>("C"));
    // Only three of the 52 properties are bound. The other 49 have no template either, and preload
    // must pass over them without the unassigned-template error.
    popups.Preload();
    EXPECT_EQ(order, (std::vector<std::string>{"popup1", "popup2", "popup3"}));
    EXPECT_EQ(popupCache->count(), 3);
    popups.Get<NumberedPopup<2>>("shopPopup");
    EXPECT_EQ(popupCache->count(), 3) << "a read after preload makes nothing new";
    // The view already made is a NumberedPopup<2>. Asking for another class fails on the cast and
    // does not make a second view.
    EXPECT_THROW(popups.Get<NumberedPopup<3>>("shopPopup"), Engine::InvalidCastError);

    // Clear drops the made views but can't bring back the templates, whose fields were emptied
    // when the views were made, so the next read has nothing to make a view from.
    popups.Clear();
    EXPECT_EQ(popupCache->count(), 0);
    EXPECT_THROW(popups.Get<NumberedPopup<2>>("shopPopup"), Engine::UnassignedReferenceError) << "its template is gone";
    loadedOrder = nullptr;

    ScreenResources screens;
    screens.SetTemplate("main", Template<MainLike>("Main"));
    EXPECT_EQ(screens.Get<MainLike>("main").transform()->parent(), ui->layer(UISystem::Layer::Screens));
}

TEST_F(RegistryTest, TheUIResourcesPreloadTheScreensThenThePopups) {
    std::vector<std::string> order;
    loadedOrder = &order;
    ScreenResources screens;
    PopupResources popups;
    screens.Bind<MainLike>("main");
    popups.Bind<NumberedPopup<1>>("playersJourneyPopup");
    screens.SetTemplate("main", Template<MainLike>("Main"));
    popups.SetTemplate("playersJourneyPopup", Template<NumberedPopup<1>>("Journey"));
    UIResources resources;
    resources.screens = &screens;
    resources.popups = &popups;
    // Both registries are bound and filled before this call, so the order recorded below comes
    // from Preload alone.
    resources.Preload();
    EXPECT_EQ(order, (std::vector<std::string>{"screen", "popup1"}));
    EXPECT_FALSE(screens.Get<MainLike>("main").sceneObject()->activeSelf()) << "made and loaded, not shown";
    loadedOrder = nullptr;
}

TEST_F(RegistryTest, ReadGivesTheBoundClassesViewAsItsKind) {
    PopupResources popups;
    popups.SetTemplate("shopPopup", Template<ShopPopup>("Shop"));
    // Read has no type argument, so the class must come from Bind; a template alone isn't enough.
    // The failed read leaves the template in place, and the same one serves after the Bind.
    EXPECT_THROW(popups.Read("shopPopup"), Engine::InvalidOperationError) << "no class bound";
    popups.Bind<ShopPopup>("shopPopup");
    PopupBase& read = popups.Read("shopPopup");
    EXPECT_EQ(&read, &popups.Get<ShopPopup>("shopPopup"));
}

} // namespace
