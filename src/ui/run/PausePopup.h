#pragma once
// The popup shown while a run is paused (the popup registry's pausePopup).
// The in-run screen opens it after pausing the run, with the two actions
// of the run (resume, give up), the run's micro missions and a callback
// for once it has been shown. It shows the running micro mission in its
// cell (_microMissionPauseUIHandler; hidden without one) and offers three
// buttons: resume (_resumeButton) closes it; home (_homeButton) hides the
// paused header and asks for a confirmation through the leave popup
// ("RunGiveUpHeadline", "RunGiveUpDescription", leave "RunGiveUpConfirm",
// stay "RunGiveUpCancel"); settings (_settingsButton) hides the header and
// opens the settings popup (settingsPopup) without payload. The header
// shows again whenever the popup is back on top. Whatever closes it (the
// resume button, the back key, a confirmed give-up), once it has hidden it
// runs exactly one action: giveUpClicked after a confirmed give-up,
// resumeClicked otherwise (each may be empty). Its analytics result is the
// actions taken in this showing ("ResumeButton", "HomeButton", "Confirm",
// "Cancel") joined with "->".
//
// The debug button (AddDebugButton; no game flow calls it) is made only in
// development builds (SetDevelopmentBuild, told by the app at start-up).

#include "engine/base/Subscription.h"
#include "ui/core/PopupOf.h"
#include "ui/run/MicroMissionState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class RectTransform;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

namespace PausePopupInternal {
class MicroMission;
}

struct PausePopupPayload {
    std::function<void()> giveUpClicked;
    std::function<void()> resumeClicked;
    // The run's micro missions (empty: the run has none); answers the
    // running mission, or none.
    std::function<std::optional<MicroMissionState>()> microMissions;
    std::function<void()> showedAction;
};

class PausePopup : public Core::PopupOf<PausePopupPayload> {
public:
    using Payload = PausePopupPayload;

    PausePopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    PausePopup(const PausePopup& other);

    PausePopupInternal::MicroMission* _microMissionPauseUIHandler = nullptr;
    Engine::SceneObject* _pausedHeaderObject = nullptr;
    Engine::Transform* _debugButtonAnchor = nullptr;
    Engine::RectTransform* _debugButtonTemplate = nullptr;
    Engine::Button* _resumeButton = nullptr;
    Engine::Button* _homeButton = nullptr;
    Engine::Button* _settingsButton = nullptr;

    void ResumeButtonClicked();
    void HomeButtonClicked();
    void SettingsButtonClicked();
    // The leave popup's answers.
    void ConfirmGiveUp();
    void CancelGiveUp();
    // Makes the debug button under its anchor (development builds only);
    // returns it, or null.
    Engine::SceneObject* AddDebugButton();
    static void SetDevelopmentBuild(bool development);
    static void ResetForTests();

    std::string GetResultString() const override;
    const std::vector<std::string>& actionsTaken() const { return _actionsTaken; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PausePopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void GainedFocus() override;
    void Hid() override;

private:
    void CloseIfOnTop();

    bool _giveUpPressed = false;
    std::vector<std::string> _actionsTaken;
    Engine::Subscription _resumePressed;
    Engine::Subscription _homePressed;
    Engine::Subscription _settingsPressed;
};

} // namespace Vellgate::UI::Run
