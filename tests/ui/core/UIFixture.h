/*
 * Gives each UI test a world of its own: GoogleTest builds a new fixture per test, and the
 * constructor publishes its members through static lookups that views read. ViewServices gets a
 * source that maps a requested type to one of the fixture's objects, and the four template caches
 * draw on the same UI system without owning it. Warnings and errors are gathered as text, and
 * tween time moves when Advance is called. Because the source captures the fixture, the destructor
 * removes it and the other static state before the members go.
 */
#pragma once
#include "TestStrings.h"
// Scenes, a hand-driven tween clock, the real UI system and the default
// transitions, reached by views through the view services.

#include "core/logging/Log.h"
#include "engine/platform/CultureInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "localization/Language.h"
#include "ui/core/InstantTransition.h"
#include "ui/core/OutOverlayTransition.h"
#include "ui/core/Popup.h"
#include "ui/core/Screen.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/TemplateInstanceCache.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UISystem.h"
#include "ui/core/ViewServices.h"
#include "ui/core/WhiteInOutOverlayTransition.h"
#include "ui/menu/HintSpeechBubbleSystem.h"
#include "ui/menu/StatusBarManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::UI::Core::Testing {

// Texts by key only: an unmapped key has none.
class FakeStrings : public Tests::TestStrings {
public:
    FakeStrings() { keysAsTexts = false; }
};

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        // All four defaults point at the one fixture member. A test that needs a showing to last
        // gives the view its own _transition instead.
        resources->_defaultTransition = &instant;
        resources->_defaultPopupTransition = &instant;
        resources->_defaultSlideInTransition = &instant;
        resources->_defaultIngameFeedbackTransition = &instant;
        // The caches do not count as owners of the UI system. They are declared after it, so the
        // fixture releases them first.
        popupCache = std::make_shared<TemplateInstanceCache<PopupBase>>(
            NotOwned<ITemplateInstanceProvider<PopupBase>>(ui.get()));
        screenCache = std::make_shared<TemplateInstanceCache<ScreenBase>>(
            NotOwned<ITemplateInstanceProvider<ScreenBase>>(ui.get()));
        slideInCache = std::make_shared<TemplateInstanceCache<SlideInBase>>(
            NotOwned<ITemplateInstanceProvider<SlideInBase>>(ui.get()));
        feedbackCache = std::make_shared<TemplateInstanceCache<InGameFeedbackBase>>(
            NotOwned<ITemplateInstanceProvider<InGameFeedbackBase>>(ui.get()));
        // Types are told apart by the address of their registered TypeInfo. A type missing from
        // the list throws, so a forgotten service fails the test with its name.
        ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& r = Engine::TypeRegistry::Default();
            if (&type == &r.Get<TransitionResources>()) return resources;
            // The cast comes before the type is erased: a shared_ptr<void> keeps a bare address,
            // so it must already be that of the interface asked for.
            if (&type == &r.Get<IUISystem>()) return std::static_pointer_cast<IUISystem>(ui);
            if (&type == &r.Get<IUISystemInternal>()) return std::static_pointer_cast<IUISystemInternal>(ui);
            if (&type == &r.Get<Localization::IStrings>()) return strings;
            if (&type == &r.Get<TemplateInstanceCache<PopupBase>>()) return popupCache;
            if (&type == &r.Get<TemplateInstanceCache<ScreenBase>>()) return screenCache;
            if (&type == &r.Get<TemplateInstanceCache<InGameFeedbackBase>>()) return feedbackCache;
            if (&type == &r.Get<TemplateInstanceCache<SlideInBase>>()) return slideInCache;
            if (&type == &r.Get<Menu::HintSpeechBubbleSystem>()) return hintSpeechBubbles;
            // While statusBarManager is null, this request falls through to the throw below.
            if (&type == &r.Get<Menu::StatusBarManager>() && statusBarManager)
                return std::shared_ptr<Menu::StatusBarManager>(statusBarManager, [](Menu::StatusBarManager*) {});
            throw std::runtime_error("no test service " + type.fullName());
        });
        logged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Vellgate::Core::Logging::LogLevel::Warning)
                    logs.push_back(tag + ": " + std::string(message));
            });
    }
    // The body runs while the members still exist, so the static state lets go of them before they
    // are destroyed.
    ~UIFixture() override {
        ViewServices::ResetForTests();
        View::ResetServicesForTests();
        Screen::ResetForTests();
        Popup::ResetForTests();
        OverlayTransition::ResetForTests();
        WhiteInOutOverlayTransition::ResetForTests();
    }

    template <class T>
    static std::shared_ptr<T> NotOwned(T* p) {
        // The empty deleter leaves the object to its real owner, which must outlive each copy of
        // the pointer.
        return std::shared_ptr<T>(p, [](T*) {});
    }

    // An element with a group alpha, as views and transitions expect.
    Engine::RectTransform& Element(const std::string& name, bool withGroup = true,
                                   Engine::Transform* parent = nullptr) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name, parent);
        if (withGroup) object->AddComponent<Engine::CanvasGroup>();
        return *Engine::RectTransform::Of(object);
    }
    // Needs an element that has a CanvasGroup, so not one made with withGroup false.
    static float AlphaOf(Engine::RectTransform& e) {
        return e.sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha();
    }

    // Advances the tween clock in steps; time() is the clock's total.
    void Advance(float seconds, float step = 0.025f) {
        // The small tolerance stops rounding from adding a step: 0.5 s at 0.025 is twenty steps. A
        // time that is no multiple is overshot: 0.06 s takes three steps, 0.075 s in all. The step
        // must be above zero or the loop does not end.
        for (float done = 0.0f; done + 1e-6f < seconds; done += step) {
            // Moved first, so a callback run by the update reads a time() that includes this step.
            _time += step;
            tweens.Update(step, step);
        }
    }
    float time() const { return _time; }

    // Declared first and so destroyed last, after the members below that work with its scenes.
    Engine::Runtime runtime;
    Engine::TweenManager tweens; // hand-driven
    InstantTransition instant;
    std::shared_ptr<TransitionResources> resources = std::make_shared<TransitionResources>();
    std::shared_ptr<UISystem> ui = std::make_shared<UISystem>();
    std::shared_ptr<FakeStrings> strings = std::make_shared<FakeStrings>();
    std::shared_ptr<Menu::HintSpeechBubbleSystem> hintSpeechBubbles = std::make_shared<Menu::HintSpeechBubbleSystem>();
    // The views' status bar manager, where a fixture places one.
    Menu::StatusBarManager* statusBarManager = nullptr;
    std::shared_ptr<TemplateInstanceCache<PopupBase>> popupCache;
    std::shared_ptr<TemplateInstanceCache<ScreenBase>> screenCache;
    std::shared_ptr<TemplateInstanceCache<SlideInBase>> slideInCache;
    std::shared_ptr<TemplateInstanceCache<InGameFeedbackBase>> feedbackCache;
    std::vector<std::string> logs;
    // Declared after logs, so it is destroyed before the list its handler writes to.
    Engine::Subscription logged;

private:
    float _time = 0.0f;
};

} // namespace Vellgate::UI::Core::Testing
