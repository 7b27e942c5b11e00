#pragma once
// What the age gate, the reminders and the redirect meet, as small
// stand-ins: a UI system that records the screens and popups it is asked
// to show (with a main screen of a hideout and a main page), a fixed device
// locale, an analytics initializer that counts its late starts, and an
// engine runtime for their routines and focus events.

#include "analytics/IAnalyticsInitializer.h"
#include "core/app/ApplicationState.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/runtime/Runtime.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Online::Testing {

class RecordingUI final : public UI::Core::IUISystem, public UI::Core::IUISystemInternal {
public:
    RecordingUI() { main.SetPages({&mainPage, &hideoutPage}); }

    UI::Core::View* currentScreen() const override { return screen; }
    void HideCurrentScreen() override { screen = nullptr; }
    void KillIngameFeedback() override {}
    UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    Engine::EventView<UI::Core::View*> screenChanged() override { return _changed.view(); }
    Engine::EventView<UI::Core::View*> popupShown() override { return _shown.view(); }
    Engine::EventView<> lastPopupClosed() override { return _last.view(); }
    Engine::EventView<UI::Core::View*> popupClosed() override { return _closed.view(); }
    void ShowPopup(UI::Core::View& popup) override { popups.push_back(&popup); }
    void CloseCurrentPopup() override {
        if (!popups.empty()) popups.pop_back();
    }
    bool IsPopupActive() const override { return !popups.empty(); }
    bool isRunningOnboarding() const override { return onboarding; }
    void SetLayerCamerasActive(bool) override {}

    void ShowScreen(UI::Core::ViewCallbackContainer&) override {}
    void ShowScreen(UI::Core::View* view) override {
        screen = view;
        shownScreens.push_back(view);
    }
    UI::Menu::MainScreen& mainScreen() override { return main; }
    void ShowPopup(UI::Core::ViewCallbackContainer&) override {}
    void QueueSlideIn(std::function<UI::Core::ViewCallbackContainer*()>) override {}
    void QueueIngameFeedback(std::function<UI::Core::ViewCallbackContainer*()>) override {}

    UI::Core::View* screen = nullptr;
    std::vector<UI::Core::View*> shownScreens;
    std::vector<UI::Core::View*> popups;
    bool onboarding = false;
    UI::Menu::MainScreen main;
    UI::Menu::MainPage mainPage;
    UI::Menu::HideoutPage hideoutPage;
    UI::Core::InGameFeedbackResources feedbacks;

private:
    Engine::Event<UI::Core::View*> _changed, _shown, _closed;
    Engine::Event<> _last;
};

class FixedLocale final : public Core::App::IDeviceLocaleProvider {
public:
    explicit FixedLocale(std::string locale) : locale(std::move(locale)) {}
    std::string GetLocale() override { return locale; }
    std::string GetUnfilteredLocale() override { return locale; }
    std::string locale;
};

class CountingInitializer final : public Analytics::IAnalyticsInitializer {
public:
    void Initialize() override {}
    void LateInitialize(IAgeGate&) override { ++late; }
    int late = 0;
};

// An engine with its routines and the application's focus events; the
// process-wide runner and focus component are dropped with it.
struct EngineHost {
    EngineHost() {
        Core::App::RoutineUtil::ResetForTests();
        Core::App::ApplicationState::ResetForTests();
    }
    ~EngineHost() {
        Core::App::RoutineUtil::ResetForTests();
        Core::App::ApplicationState::ResetForTests();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.RunFrame();
    }
    // The platform reports a focus change; it reaches the game next frame.
    void Focus(bool focused) {
        runtime.loop().PostFocus(focused);
        runtime.RunFrame();
    }
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
};

} // namespace Vellgate::Online::Testing
