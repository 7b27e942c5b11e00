#pragma once
// The popup shown when a play was asked for and no video is loaded (the
// popup registry's noVideosPopup). Each showing starts loading: it polls
// the ad system ("NoVideoLoadingMain", the loading button) and plays the
// video as soon as one is there; a poll without a video enters the retry
// state ("NoVideoRetryMain", the try-again button, which loads again).
// The close button shows 1 s of game time after the popup has shown; it
// stops the poll, closes the popup and answers false.
//
// onPopupResult of the payload is called once per showing: with the play's
// result once a video found here has played (the popup then closes with
// the result "Watched Video"), or false when the player closes it
// ("Closed"). Its close analytics carry the placement as cause.

#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/core/Popup.h"
#include "ui/core/ViewServices.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Label;
class Routine;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IAdAnalytics;
}

namespace Vellgate::Shop {

class IAdSystem;

class NoVideosPopup : public UI::Core::Popup {
public:
    static constexpr float CloseButtonDelaySeconds = 1.0f;

    struct Payload {
        std::string sourcePopup;
        std::function<void(bool)> onPopupResult;
    };

    NoVideosPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    NoVideosPopup(const NoVideosPopup& other);

    Engine::Label* _mainText = nullptr;
    Engine::Button* _loadingButton = nullptr;
    Engine::Label* _loadingButtonText = nullptr;
    Engine::Button* _tryAgainButton = nullptr;
    Engine::Label* _tryAgainButtonText = nullptr;
    Engine::SceneObject* _loadingLayout = nullptr;
    Engine::Button* _closeButton = nullptr;

    void Show(Payload payload);
    const Payload& payload() const { return _payload; }
    bool loading() const { return _loading; }
    bool closeButtonShown() const;

    void TryAgainClicked();
    void CloseClicked();

    std::string GetCauseString() const override { return _payload.sourcePopup; }
    std::string GetResultString() const override { return _result; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NoVideosPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void Hiding() override;

private:
    void EnterLoading();
    void EnterRetry();
    void OnAvailability(bool available);
    void Answer(bool result);
    Engine::Routine ShowCloseButtonLater();

    Payload _payload;
    std::string _result;
    bool _loading = false;
    // Raised per showing, so a late answer of an earlier one is dropped.
    int _showing = 0;
    Engine::RoutineHandle _closeButtonRoutine;
    UI::Core::ViewService<IAdSystem> _adSystem;
    UI::Core::ViewService<Analytics::IAdAnalytics> _adAnalytics;
    Engine::Subscription _tryAgainClicked;
    Engine::Subscription _closeClicked;
};

} // namespace Vellgate::Shop
