#pragma once
// A UI system whose in-run feedbacks the test reads and that keeps popups
// and screens as a stack and a record: a popup shown goes on top, closing
// takes it off and tells it (OnClosedAsPopup); a screen shown becomes the
// current one. It draws nothing, so the views need no scene. In-run
// feedbacks queued through a view wait in feedbackQueue; PayoutsQueued
// hands the test the payout feedbacks' payloads (AnswerViewServices lets
// the views find this UI system first).
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/View.h"
#include "ui/core/ViewCallbackContainer.h"
#include "ui/core/ViewServices.h"
#include "ui/run/IngamePayoutFeedback.h"

#include <deque>
#include <vector>

namespace RunTest {

class FakeUISystem final : public Vellgate::UI::Core::IUISystem, public Vellgate::UI::Core::IUISystemInternal {
public:
    Vellgate::UI::Core::View* currentScreen() const override { return screen; }
    void HideCurrentScreen() override { screen = nullptr; }
    void KillIngameFeedback() override {}
    Vellgate::UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    Engine::EventView<Vellgate::UI::Core::View*> screenChanged() override { return _view.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupShown() override { return _view.view(); }
    Engine::EventView<> lastPopupClosed() override { return _plain.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupClosed() override { return _popupClosedEvent.view(); }
    void ShowPopup(Vellgate::UI::Core::View& view) override { popups.push_back(&view); }
    void CloseCurrentPopup() override {
        if (popups.empty()) return;
        Vellgate::UI::Core::View* top = popups.back();
        popups.pop_back();
        top->OnClosedAsPopup();
        _popupClosedEvent.Publish(top);
    }
    bool IsPopupActive() const override { return !popups.empty(); }
    Vellgate::UI::Core::View* currentPopup() const override { return popups.empty() ? nullptr : popups.back(); }
    void SetLayerCamerasActive(bool) override {}

    void ShowScreen(Vellgate::UI::Core::ViewCallbackContainer& container) override { ShowScreen(container.view); }
    void ShowScreen(Vellgate::UI::Core::View* view) override {
        screen = view;
        ++screensShown;
    }
    Vellgate::UI::Menu::MainScreen& mainScreen() override { throw Engine::NotSupportedError("No main screen here."); }
    void ShowPopup(Vellgate::UI::Core::ViewCallbackContainer& container) override { ShowPopup(*container.view); }
    void QueueSlideIn(std::function<Vellgate::UI::Core::ViewCallbackContainer*()>) override {}
    void QueueIngameFeedback(std::function<Vellgate::UI::Core::ViewCallbackContainer*()> feedback) override {
        feedbackQueue.push_back(std::move(feedback));
    }

    ~FakeUISystem() override {
        if (_answersViewServices) Vellgate::UI::Core::ViewServices::ResetForTests();
    }
    // Views asking for the UI system get this one (until it goes).
    void AnswerViewServices() {
        _answersViewServices = true;
        Vellgate::UI::Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& types = Engine::TypeRegistry::Default();
            if (&type == &types.Get<Vellgate::UI::Core::IUISystemInternal>())
                return std::shared_ptr<void>(std::shared_ptr<void>{},
                                             static_cast<Vellgate::UI::Core::IUISystemInternal*>(this));
            if (&type == &types.Get<Vellgate::UI::Core::IUISystem>())
                return std::shared_ptr<void>(std::shared_ptr<void>{},
                                             static_cast<Vellgate::UI::Core::IUISystem*>(this));
            return nullptr;
        });
    }
    // Every payout feedback queued so far, in order (their turns taken).
    const std::deque<Vellgate::UI::Run::IngamePayoutFeedbackPayload>& PayoutsQueued() {
        for (auto& next : feedbackQueue) {
            Vellgate::UI::Core::ViewCallbackContainer* entry = next();
            if (auto* payout = dynamic_cast<Vellgate::UI::Run::IngamePayoutFeedback*>(entry->view))
                payouts.push_back(payout->payload());
        }
        feedbackQueue.clear();
        return payouts;
    }

    Engine::Event<Vellgate::UI::Core::View*> _popupClosedEvent;
    Vellgate::UI::Core::InGameFeedbackResources feedbacks;
    std::vector<Vellgate::UI::Core::View*> popups;
    Vellgate::UI::Core::View* screen = nullptr;
    int screensShown = 0;
    std::vector<std::function<Vellgate::UI::Core::ViewCallbackContainer*()>> feedbackQueue;
    std::deque<Vellgate::UI::Run::IngamePayoutFeedbackPayload> payouts;

private:
    bool _answersViewServices = false;
    Engine::Event<Vellgate::UI::Core::View*> _view;
    Engine::Event<> _plain;
};

} // namespace RunTest
