#pragma once
// The mission screen, its cards and the running mission's popup over the
// missions' kit: the kit's stand-in crew on the team, the clock provider
// and the mission service as view services, a UI system that records the
// popups it opened and closed and the slide-in blocks, and a rewarded
// video stand-in that keeps its callers' answers for the test to give (as
// often as the test likes).

#include "HeldVideos.h"
#include "MissionTeamFixture.h"
#include "economy/CurrencyParameters.h"
#include "online/IDateTimeProvider.h"
#include "shop/IAdSystem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/missions/MissionVideoRequest.h"

#include <functional>
#include <string>
#include <vector>

namespace Vellgate::UI::Menu::Missions::Testing {

class RecordingUI final : public Core::IUISystem {
public:
    explicit RecordingUI(Journal& journal) : _journal(&journal) {}
    Core::View* currentScreen() const override { return screen; }
    Core::View* currentPopup() const override { return top; }
    Core::InGameFeedbackResources& ingameFeedbacks() override { return _feedbacks; }
    Core::ScreenResources& screens() override { return _screens; }
    Core::PopupResources& popups() override { return _popups; }
    void SetLayerCamerasActive(bool) override {}
    Engine::EventView<Core::View*> popupShown() override { return _views.view(); }
    Engine::EventView<Core::View*> screenChanged() override { return _views.view(); }
    Engine::EventView<Core::View*> popupClosed() override { return _views.view(); }
    Engine::EventView<> lastPopupClosed() override { return _closed.view(); }
    bool IsPopupActive() const override { return top != nullptr; }
    void HideCurrentScreen() override {}
    void CloseCurrentPopup() override {
        _journal->push_back("close popup");
        top = nullptr;
    }
    void KillIngameFeedback() override {}
    void ShowPopup(Core::View& popup) override {
        _journal->push_back("show " + popup.name());
        top = &popup;
    }
    void SetSlideInBlocked(bool blocked) override {
        _journal->push_back(blocked ? "block slide-ins" : "unblock slide-ins");
    }
    void ShowBackBar(bool show, bool) override { backBar = show; }
    void HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem> cost, Engine::RectTransform*) override {
        _journal->push_back("not enough " + std::to_string(cost.empty() ? 0 : cost[0].count()));
    }

    Core::View* screen = nullptr;
    Core::View* top = nullptr;
    bool backBar = false;

private:
    Journal* _journal;
    Core::InGameFeedbackResources _feedbacks;
    Core::ScreenResources _screens;
    Core::PopupResources _popups;
    Engine::Event<Core::View*> _views;
    Engine::Event<> _closed;
};

// Keeps every caller's answer callback; Answer(i, watched) gives one.
using Tests::HeldVideos;

class MissionScreenFixture : public MissionTeamFixture {
protected:
    MissionScreenFixture() {
        for (auto& member : kit.crew)
            kit.assignees.push_back(&member);
        MissionVideoRequest::InitializeType([this] { return &videos; });
        // A paid finish names its currency in the mission's record.
        Economy::CurrencyParameters::InitializeType(
            [this] { return std::shared_ptr<Localization::IStrings>(&strings, [](auto*) {}); });
        Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& r = Engine::TypeRegistry::Default();
            if (&type == &r.Get<Core::IUISystem>()) return std::shared_ptr<Core::IUISystem>(&recording, [](auto*) {});
            if (&type == &r.Get<Localization::IStrings>())
                return std::shared_ptr<Localization::IStrings>(&strings, [](auto*) {});
            if (&type == &r.Get<Persistence::Save::ISaveGame>())
                return std::static_pointer_cast<Persistence::Save::ISaveGame>(kit.saveGame);
            if (&type == &r.Get<Online::IDateTimeProvider>())
                return std::static_pointer_cast<Online::IDateTimeProvider>(kit.time);
            throw std::runtime_error("no test service " + type.fullName());
        });
    }
    ~MissionScreenFixture() override {
        MissionVideoRequest::ResetTypeForTests();
        Economy::CurrencyParameters::ResetTypeForTests();
    }

    // Clock and frames together: the service's tick, the countdowns and the tweens.
    void Pass(double seconds, int frames = 1) {
        kit.clock.Advance(Engine::TimeSpan::FromSeconds(seconds));
        for (int i = 0; i < frames; ++i) {
            ::Vellgate::Core::Timing::StaticUpdater::instance().UpdateAll(1.0f);
            tweens.Update(0.1f, 0.1f);
            runtime.RunFrame();
        }
    }

    RecordingUI recording{journal};
    HeldVideos videos;
};

} // namespace Vellgate::UI::Menu::Missions::Testing
