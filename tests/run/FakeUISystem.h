#pragma once
// A UI system with no screens or popups whose in-run feedbacks the test
// reads.
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"

namespace RunTest {

class FakeUISystem final : public Vellgate::UI::Core::IUISystem {
public:
    Vellgate::UI::Core::View* currentScreen() const override { return nullptr; }
    void HideCurrentScreen() override {}
    void KillIngameFeedback() override {}
    Vellgate::UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    Engine::EventView<Vellgate::UI::Core::View*> screenChanged() override { return _view.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupShown() override { return _view.view(); }
    Engine::EventView<> lastPopupClosed() override { return _plain.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupClosed() override { return _popupClosedEvent.view(); }
    void ShowPopup(Vellgate::UI::Core::View&) override {}
    void CloseCurrentPopup() override {}
    bool IsPopupActive() const override { return false; }
    void SetLayerCamerasActive(bool) override {}
    Engine::Event<Vellgate::UI::Core::View*> _popupClosedEvent;
    Vellgate::UI::Core::InGameFeedbackResources feedbacks;

private:
    Engine::Event<Vellgate::UI::Core::View*> _view;
    Engine::Event<> _plain;
};

} // namespace RunTest
