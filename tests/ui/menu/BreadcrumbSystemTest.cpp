/*
 * Exercises the path from a button's list of badges to what is drawn: BreadcrumbSystem picks one
 * candidate, Breadcrumb spawns and animates its visuals, and BreadcrumbTemplateParameters resolves
 * each visual option along a fallback chain. The fixture builds badge kinds whose rules are plain
 * flags and hands one shared system to the component type through a factory. Tests then flip a
 * rule, the current popup or a template value and ask again, either through the system directly or
 * through Refresh on a button. The factory is registered before the first Breadcrumb is added and
 * reset with the fixture it captures.
 */
#include "ui/menu/BreadcrumbSystem.h"

#include "../core/UIFixture.h"
#include "allocation/AllocationCounter.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Gradient3.h"
#include "ui/core/IUISound.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupBase.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/AlternativeBreadcrumbAsset.h"
#include "ui/menu/BottomBarBackButton.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/BreadcrumbData.h"
#include "ui/menu/BreadcrumbTemplateParameters.h"
#include "ui/menu/ManualBreadcrumb.h"

#include <gtest/gtest.h>

#include <list>

namespace Vellgate::UI::Menu::Testing {
namespace {

// A kind whose rule the test sets; it counts its evaluations.
class RuleBadge final : public BreadcrumbAsset {
public:
    bool AllowShow() const override {
        ++evaluations;
        return rule;
    }
    bool rule = true;
    // Mutable because AllowShow is const. A count of zero proves that a badge was dropped before
    // its rule was asked.
    mutable int evaluations = 0;
};

// Two empty classes, because suppression goes by the popup's class: one has to match the badge's
// setting and the other must not.
class PopupA final : public Core::PopupBase {};
class PopupB final : public Core::PopupBase {};

// A UI system whose current popup the test sets.
class PopupUISystem final : public Core::IUISystem {
public:
    Core::View* currentScreen() const override { return nullptr; }
    Core::View* currentPopup() const override { return popup; }
    Core::InGameFeedbackResources& ingameFeedbacks() override { return _feedbacks; }
    Core::ScreenResources& screens() override { return _screens; }
    Core::PopupResources& popups() override { return _popups; }
    void SetLayerCamerasActive(bool) override {}
    // The three view events share one Event that nothing publishes, so a subscriber is accepted
    // but not called. Tests set the popup field and ask the system again.
    Engine::EventView<Core::View*> popupShown() override { return _views.view(); }
    Engine::EventView<Core::View*> screenChanged() override { return _views.view(); }
    Engine::EventView<Core::View*> popupClosed() override { return _views.view(); }
    Engine::EventView<> lastPopupClosed() override { return _closed.view(); }
    bool IsPopupActive() const override { return popup != nullptr; }
    void HideCurrentScreen() override {}
    void CloseCurrentPopup() override {}
    void KillIngameFeedback() override {}
    void ShowPopup(Core::View&) override {}
    void HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem>, Engine::RectTransform*) override {}

    Core::View* popup = nullptr;

private:
    Core::InGameFeedbackResources _feedbacks;
    Core::ScreenResources _screens;
    Core::PopupResources _popups;
    Engine::Event<Core::View*> _views;
    Engine::Event<> _closed;
};

// Badges a, b, c in priority order (a first), each with its own visuals
// over one root that sets every option; a button under the bottom bar's
// back button and one outside it.
class BreadcrumbSystemTest : public Core::Testing::UIFixture {
protected:
    BreadcrumbSystemTest() {
        // Each option pairs a flag for "set here" with its value. With the flags true on the root,
        // a lookup that starts at visualsA, visualsB or visualsC ends here at the latest.
        root._iconTemplate = {true, &Element("IconTemplate", false)};
        root._speechBubbleTemplate = {true, nullptr};
        // The inner list of two colours is what buttonBackgroundColor() yields, hence the size of
        // 2 in the fallback test.
        root._buttonColors = {true,
                              {Engine::Color(1, 1, 0, 1), {Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1)}}};
        root._showButtonColorAnimation = {true, false};
        for (BreadcrumbTemplateParameters* p : {&visualsA, &visualsB, &visualsC})
            p->_fallbackParameters = &root;
        // Visuals are assigned before the system is built, because its construction logs each
        // listed badge that has none.
        a._templateParameters = &visualsA;
        b._templateParameters = &visualsB;
        c._templateParameters = &visualsC;
        // The log messages quote these names, so the expected texts below depend on them.
        a.setName("A");
        b.setName("B");
        c.setName("C");
        outsider.setName("Outsider");
        // This order alone is the priority. The outsider is left out on purpose and has no visuals
        // either.
        data->_breadcrumbPriority = {&a, &b, &c};
        system = std::make_shared<BreadcrumbSystem>(data, popups);
        // Registered ahead of the first AddComponent, so the factory is in place whenever a
        // Breadcrumb asks for the system.
        Breadcrumb::InitializeType([this] { return std::static_pointer_cast<IBreadcrumbSystem>(system); });
        button = Element("Button", false).sceneObject()->AddComponent<Breadcrumb>();
        // The badge is a child of the object that carries BottomBarBackButton, while the plain
        // button has no such parent. SuppressMode::BackButton tells the two apart by this.
        Engine::RectTransform& bar = Element("BackBar", false);
        bar.sceneObject()->AddComponent<BottomBarBackButton>();
        backButton = Element("BackBadge", false, &bar).sceneObject()->AddComponent<Breadcrumb>();
        popupA = Element("PopupA", false).sceneObject()->AddComponent<PopupA>();
        popupB = Element("PopupB", false).sceneObject()->AddComponent<PopupB>();
        // Drops whatever the setup logged, so tests can compare the log exactly.
        logs.clear();
    }
    // The registered lambda captures this fixture and must not outlive it.
    ~BreadcrumbSystemTest() override { Breadcrumb::ResetTypeForTests(); }

    // Asks for the plain button unless another is given. The list is stored first because
    // GetFirstEnabled takes a pointer; std::list keeps its elements in place as it grows, so
    // earlier pointers stay valid for the whole test.
    BreadcrumbAsset* Choose(std::vector<BreadcrumbAsset*> list, const Breadcrumb* on = nullptr) {
        lists.push_back(std::move(list));
        return system->GetFirstEnabled(&lists.back(), on ? *on : *button);
    }

    BreadcrumbTemplateParameters root, visualsA, visualsB, visualsC;
    RuleBadge a, b, c, outsider;
    std::shared_ptr<BreadcrumbData> data = std::make_shared<BreadcrumbData>();
    std::shared_ptr<PopupUISystem> popups = std::make_shared<PopupUISystem>();
    // Declared after the badges, templates and data, so the fixture lets go of the system before
    // the objects it refers to by raw pointer are destroyed.
    std::shared_ptr<BreadcrumbSystem> system;
    Breadcrumb* button = nullptr;
    Breadcrumb* backButton = nullptr;
    PopupA* popupA = nullptr;
    PopupB* popupB = nullptr;
    std::list<std::vector<BreadcrumbAsset*>> lists;
};

TEST_F(BreadcrumbSystemTest, TheEnabledKindFirstInPriorityWinsWhateverTheButtonsOrder) {
    struct Row {
        const char* name;
        std::vector<BreadcrumbAsset*> list;
        bool aRule, bRule, cRule;
        BreadcrumbAsset* expected;
    };
    // In "first rule off" the list is c, a, b: a ranks highest but is off, so b wins although c is
    // listed first. In "listed twice" c appears three times, b is off, and a is on but not listed,
    // so the answer is c: an enabled rule does not bring in a kind the button didn't list.
    const std::vector<Row> rows = {
        {"empty list", {}, true, true, true, nullptr},
        {"priority order", {&a, &c}, true, true, true, &a},
        {"reverse order", {&c, &b}, true, true, true, &b},
        {"first rule off", {&c, &a, &b}, false, true, true, &b},
        {"all off", {&a, &b, &c}, false, false, false, nullptr},
        {"listed twice", {&c, &c, &b, &c}, true, false, true, &c},
    };
    for (const Row& row : rows) {
        a.rule = row.aRule;
        b.rule = row.bRule;
        c.rule = row.cRule;
        EXPECT_EQ(Choose(row.list), row.expected) << row.name;
    }
    // Repeated and disabled entries are ordinary input and log nothing. A null list gives the same
    // answer as an empty one.
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(system->GetFirstEnabled(nullptr, *button), nullptr);
}

TEST_F(BreadcrumbSystemTest, MessagesOfAKindOutsideTheListAndOfMissingVisuals) {
    EXPECT_EQ(Choose({&outsider, &b}), &b);
    EXPECT_EQ(Choose({&outsider}), nullptr);
    // The outsider is dropped by its absence from the priority list, before its rule is asked.
    // Both calls above log it, so the message comes with each choice, not once per kind.
    EXPECT_EQ(outsider.evaluations, 0);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0], "BreadcrumbSystem: Breadcrumb 'Outsider' was not in priority list, ignoring entry!");

    logs.clear();
    b._templateParameters = nullptr;
    // A second system over the same data repeats the creation check. Just b is reported: a and c
    // still have visuals, and the outsider, which has none, is not in the priority list.
    BreadcrumbSystem again(data, popups);
    EXPECT_EQ(logs, std::vector<std::string>{
                        "BreadcrumbSystem: Breadcrumb 'B' is missing a 'templateParameters' reference!"});
    logs.clear();
    Choose({&b});
    EXPECT_TRUE(logs.empty()); // once, at creation
}

TEST_F(BreadcrumbSystemTest, APopupOfTheSameClassSuppressesWithoutEvaluatingTheRule) {
    a._suppressOnPopup = true;
    // The stored popup is the one whose class the current popup is compared with. The setting
    // counts together with the flag above.
    a._popupSuppressSettings = {SuppressMode::Everything, popupA};
    popups->popup = popupA;
    // Badge a outranks b and its rule holds, so b can win only because a is suppressed.
    EXPECT_EQ(Choose({&a, &b}), &b);
    EXPECT_EQ(a.evaluations, 0);
    popups->popup = popupB; // another class never suppresses
    EXPECT_EQ(Choose({&a, &b}), &a);
    popups->popup = nullptr;
    EXPECT_EQ(Choose({&a, &b}), &a);

    // BackButton: only badges under the bottom bar's back button hide.
    a._popupSuppressSettings._suppressMode = SuppressMode::BackButton;
    popups->popup = popupA;
    // Same list, badge and popup in both calls; only the asking button differs, and with it the
    // result.
    EXPECT_EQ(Choose({&a, &b}, button), &a);
    EXPECT_EQ(Choose({&a, &b}, backButton), &b);

    // A number outside the handled modes must raise an error instead of counting as "not
    // suppressed". The popup is still popupA, so the check gets as far as the mode.
    a._popupSuppressSettings._suppressMode = static_cast<SuppressMode>(7);
    try {
        Choose({&a});
        // FAIL returns from the test if Choose didn't throw. The catch is written out to compare
        // the message, which carries the number.
        FAIL() << "no exception";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Type of SuppressMode not handled: 7");
    }
    // Unlike the choice itself, the description copes with the unhandled mode and prints its
    // number.
    EXPECT_EQ(a._popupSuppressSettings.ToString(), "Suppressing breadcrumb on 7 when PopupA is active");
}

TEST_F(BreadcrumbSystemTest, OverridesDefaultsAndConsumption) {
    ManualBreadcrumb manual;
    manual._defaultEnabledState = false;
    // No override is set yet, so the default state answers. From setEnabled on, the override does.
    EXPECT_FALSE(manual.enabled());
    manual.setEnabled(true);
    EXPECT_TRUE(manual.enabled());
    manual.DisableIfEnabled();
    EXPECT_FALSE(manual.enabled());

    // DisableIfEnabled with the rule false keeps the override for later.
    a.rule = false;
    a.DisableIfEnabled();
    // An override of false written here would keep the badge hidden once its rule turns true
    // again.
    EXPECT_FALSE(a.enabledOverride().has_value());
    a.rule = true;
    EXPECT_TRUE(a.enabled());

    // A consumed default-true kind stays hidden until a restart (a new
    // asset) even while its rule holds.
    button->_relevantBreadcrumbs = {&a, &b};
    // With b off, a is the active badge. Consuming gives a an override of false and leaves b
    // without one, so b can still appear later.
    b.rule = false;
    button->ConsumeActiveBreadcrumb();
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabledOverride().has_value());
    button->Refresh();
    // a is overridden and b's rule is off, which leaves no candidate.
    EXPECT_EQ(button->currentBreadcrumbAsset(), nullptr);
    // The override lives in the asset object, so a new one begins without it.
    RuleBadge restarted;
    EXPECT_TRUE(restarted.enabled());
}

TEST_F(BreadcrumbSystemTest, AlternativeVisualsFollowTheirTriggers) {
    AlternativeBreadcrumbAsset start;
    start._templateParameters = &visualsA;
    start._alternativeTemplate = &visualsB;
    // One enabled trigger is enough, wherever it stands: c stays off and b, listed second,
    // switches the visuals. The template is worked out on each call, so no refresh is needed
    // between the two checks.
    start._alternativeTriggerBreadcrumb = {&c, &b};
    c.rule = false;
    b.rule = false;
    EXPECT_EQ(start.templateParameters(), &visualsA);
    b.rule = true;
    EXPECT_EQ(start.templateParameters(), &visualsB);
}

TEST_F(BreadcrumbSystemTest, TheFallbackChainResolvesEveryOptionAndALoopGivesTheDefault) {
    // visualsA sets no option itself, so these values come from the root one step up. Its own
    // value, set below, then beats the root's false.
    EXPECT_EQ(visualsA.iconTemplate(), root._iconTemplate.value);
    EXPECT_EQ(visualsA.buttonBackgroundColor().size(), 2u);
    EXPECT_FALSE(visualsA.showButtonColorAnimation());
    visualsA._showButtonColorAnimation = {true, true};
    EXPECT_TRUE(visualsA.showButtonColorAnimation());
    EXPECT_EQ(visualsA.FindLoop(), nullptr);

    BreadcrumbTemplateParameters first, second;
    first._fallbackParameters = &second;
    second._fallbackParameters = &first;
    // Neither of the two sets an option, so the lookup comes back to its start and has to stop
    // there with null, false or an empty list.
    EXPECT_EQ(first.iconTemplate(), nullptr);
    EXPECT_FALSE(first.showButtonColorAnimation());
    EXPECT_TRUE(first.buttonBackgroundColor().empty());
    EXPECT_EQ(first.FindLoop(), &first);
    // A value met before the loop still counts.
    second._showButtonColorAnimation = {true, true};
    EXPECT_TRUE(first.showButtonColorAnimation());
}

TEST_F(BreadcrumbSystemTest, RefreshShowsTheChosenVisualsAndPopsTheIconOnlyOnAChange) {
    std::vector<std::pair<bool, BreadcrumbTemplateParameters*>> changes;
    // Declared after the vector its callback writes to, so it is destroyed first.
    auto subscription = button->onBreadcrumbChanged().Subscribe(
        [&](bool active, BreadcrumbTemplateParameters* p) { changes.emplace_back(active, p); });
    button->Refresh();
    button->Refresh();
    // Refresh publishes each time, even when nothing changed: two refreshes, two events. The
    // parameters are null because nothing has been shown yet.
    EXPECT_EQ(changes, (decltype(changes){{false, nullptr}, {false, nullptr}}));

    changes.clear();
    button->_relevantBreadcrumbs = {&b, &a};
    button->Refresh();
    ASSERT_NE(button->spawnedBreadcrumb(), nullptr);
    Engine::SceneObject* icon = button->spawnedBreadcrumb();
    // The pop starts at scale 0.3 and has reached 1 after 0.1 + 0.15 = 0.25 s.
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.3f);
    Advance(0.1f);
    EXPECT_GT(icon->transform()->localScale().x, 0.3f);
    Advance(0.15f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
    EXPECT_EQ(changes.back(), std::make_pair(true, &visualsA));

    // Disabled and enabled again: the same instance shows, no new pop.
    button->sceneObject()->SetActive(false);
    EXPECT_FALSE(icon->activeSelf());
    button->sceneObject()->SetActive(true);
    EXPECT_EQ(button->spawnedBreadcrumb(), icon);
    EXPECT_TRUE(icon->activeSelf());
    // A restarted pop would read 0.3 here.
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);

    a.rule = false;
    button->Refresh();
    // Both badges get the same icon template from the root, yet a change of badge still spawns a
    // new instance.
    EXPECT_NE(button->spawnedBreadcrumb(), icon);
    EXPECT_EQ(changes.back(), std::make_pair(true, &visualsB));
    b.rule = false;
    button->Refresh();
    EXPECT_EQ(button->spawnedBreadcrumb(), nullptr);
    // When the last badge goes, the event carries the visuals that were showing, not null as
    // before the first one.
    EXPECT_EQ(changes.back(), std::make_pair(false, &visualsB));
    EXPECT_EQ(button->currentBreadcrumb(), nullptr);
}

TEST_F(BreadcrumbSystemTest, ThePulseRisesToItsDurationThenStaysAboveTheFloor) {
    Engine::RectTransform& pulsing = Element("Pulsing", false);
    auto* gradient = pulsing.sceneObject()->AddComponent<Core::Gradient3>();
    Engine::Gradient keys;
    // Black at both ends, so a colour written by the pulse is easy to tell from the original,
    // which must come back at the end.
    keys.setColorKeys({{Engine::Color(0, 0, 0, 1), 0.0f}, {Engine::Color(0, 0, 0, 1), 1.0f}});
    gradient->setEffectGradient(keys);
    auto* highlight = pulsing.sceneObject()->AddComponent<Engine::Image>();
    // Inactive while the badge is added and wired, so that its first enabling finds the fields,
    // the list and the animation option complete. That enabling starts the pulse without a call to
    // Refresh.
    pulsing.sceneObject()->SetActive(false);
    auto* badge = pulsing.sceneObject()->AddComponent<Breadcrumb>();
    badge->_breadcrumbButtonBackground = gradient;
    badge->_breadcrumbButtonHighlight = highlight;
    badge->_relevantBreadcrumbs = {&a};
    visualsA._showButtonColorAnimation = {true, true};
    pulsing.sceneObject()->SetActive(true);
    ASSERT_TRUE(badge->isPulsing());

    float lowest = 10.0f, highest = 0.0f;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        runtime.RunFrame();
        highest = std::max(highest, badge->pulseTimer());
        // Leaves out the first two seconds, so the initial rise to 1.5 doesn't count towards the
        // lowest value.
        if (frame > 120) lowest = std::min(lowest, badge->pulseTimer());
    }
    EXPECT_NEAR(highest, 1.5f, 1e-4f);
    // The timer moves in frame steps and may pass the floor by one: 0.2 - 1/60 is about 0.183. The
    // bound of 0.25 below shows that it really comes down to the floor.
    EXPECT_GE(lowest, 0.2f - 1.0f / 60.0f);
    EXPECT_LT(lowest, 0.25f);
    EXPECT_NE(gradient->effectGradient().colorKeys()[0].color, Engine::Color(0, 0, 0, 1));

    // No Refresh follows: one frame is enough for the badge to notice the rule, stop the pulse and
    // restore the colours.
    a.rule = false;
    runtime.RunFrame();
    EXPECT_FALSE(badge->isPulsing());
    EXPECT_EQ(gradient->effectGradient().colorKeys()[0].color, Engine::Color(0, 0, 0, 1));
}

TEST_F(BreadcrumbSystemTest, ASteadyRefreshAllocatesNothing) {
    // A warm-up through both forms of SetRelevantBreadcrumbs, one badge and a list with a repeat,
    // so that first-time allocations happen before the count is read.
    button->_relevantBreadcrumbs = {&c, &b, &a, &b};
    button->Refresh();
    button->SetRelevantBreadcrumbs(&b);
    button->Refresh();
    button->_relevantBreadcrumbs = {&c, &b, &a, &b};
    button->SetRelevantBreadcrumbs(button->_relevantBreadcrumbs);
    button->Refresh();
    const long long before = Vellgate::Testing::AllocationCount();
    // Each list used in the loop contains a, whose rule holds, so the winner stays the same and no
    // icon is spawned again. Only the choosing and the list handling are measured.
    for (int i = 0; i < 100; ++i) {
        button->Refresh();
        button->SetRelevantBreadcrumbs(&a);
        button->Refresh();
        button->SetRelevantBreadcrumbs(button->_relevantBreadcrumbs);
    }
    EXPECT_EQ(Vellgate::Testing::AllocationCount(), before);
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
