/*
 * Turns button clicks on the paused run into one recorded choice, and runs the matching action
 * only once the popup has hidden. Showing resets the choice and the list of actions, the click
 * handlers add to the list and ask for the close, and Hid reads _giveUpPressed to pick the
 * callback. Giving up goes through the leave popup, whose two answers come back as calls into this
 * object. An instantiated copy starts with the template's pointers, which OnCloned then maps to
 * its own objects.
 */
#include "ui/run/PausePopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/run/LeavePopup.h"
#include "ui/run/PausePopupMicroMission.h"

namespace Vellgate::UI::Run {

namespace {

// A function-local static is one value for all popups and is set up on first use. It starts false,
// so AddDebugButton makes nothing until SetDevelopmentBuild(true).
bool& DevelopmentBuild() {
    static bool development = false;
    return development;
}

} // namespace

// The subscriptions stay empty here because their handlers capture the source's this; the copy
// makes its own in Loaded.
PausePopup::PausePopup(const PausePopup& other)
    : Core::PopupOf<PausePopupPayload>(other), _microMissionPauseUIHandler(other._microMissionPauseUIHandler),
      _pausedHeaderObject(other._pausedHeaderObject), _debugButtonAnchor(other._debugButtonAnchor),
      _debugButtonTemplate(other._debugButtonTemplate), _resumeButton(other._resumeButton),
      _homeButton(other._homeButton), _settingsButton(other._settingsButton) {}

void PausePopup::SetDevelopmentBuild(bool development) { DevelopmentBuild() = development; }

void PausePopup::ResetForTests() { DevelopmentBuild() = false; }

void PausePopup::Loaded() {
    Core::PopupOf<PausePopupPayload>::Loaded();
    if (_resumeButton) _resumePressed = _resumeButton->onClick().Subscribe([this] { ResumeButtonClicked(); });
    if (_homeButton) _homePressed = _homeButton->onClick().Subscribe([this] { HomeButtonClicked(); });
    if (_settingsButton) _settingsPressed = _settingsButton->onClick().Subscribe([this] { SettingsButtonClicked(); });
}

void PausePopup::Showing() {
    Core::PopupOf<PausePopupPayload>::Showing();
    _giveUpPressed = false;
    // Cleared on showing and not in Hid, so the result string can still be read after the popup
    // has closed.
    _actionsTaken.clear();
    if (_microMissionPauseUIHandler) {
        // A payload without the function and a function that answers none both leave this empty,
        // which makes the cell hide itself.
        std::optional<MicroMissionState> current;
        if (payload().microMissions) current = payload().microMissions();
        _microMissionPauseUIHandler->SetMission(current, strings());
    }
}

void PausePopup::Showed() {
    Core::PopupOf<PausePopupPayload>::Showed();
    if (payload().showedAction) payload().showedAction();
}

void PausePopup::GainedFocus() {
    Core::PopupOf<PausePopupPayload>::GainedFocus();
    if (_pausedHeaderObject) _pausedHeaderObject->SetActive(true);
}

void PausePopup::CloseIfOnTop() {
    // CloseCurrentPopup names no popup, so without this test a call made while another popup is on
    // top would close that one instead.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void PausePopup::ResumeButtonClicked() {
    _actionsTaken.emplace_back("ResumeButton");
    CloseIfOnTop();
}

void PausePopup::HomeButtonClicked() {
    _actionsTaken.emplace_back("HomeButton");
    if (_pausedHeaderObject) _pausedHeaderObject->SetActive(false);
    Core::PopupResources& popups = system().popups();
    if (!popups.IsBound("leavePopup")) return;
    LeavePopup::Payload confirm;
    confirm.headerKey = Localization::StringIDKey("RunGiveUpHeadline");
    confirm.descriptionKey = Localization::StringIDKey("RunGiveUpDescription");
    confirm.leaveKey = Localization::StringIDKey("RunGiveUpConfirm");
    confirm.stayKey = Localization::StringIDKey("RunGiveUpCancel");
    // Both answers capture this, so the popup has to stay alive for as long as the question can be
    // answered.
    confirm.leaveClicked = [this] { ConfirmGiveUp(); };
    confirm.stayClicked = [this] { CancelGiveUp(); };
    popups.Get<LeavePopup>("leavePopup").Show(std::move(confirm));
}

// Adds nothing to _actionsTaken, so a visit to the settings does not appear in the result string.
// An object bound there that is no Core::Popup fails the cast, and nothing opens.
void PausePopup::SettingsButtonClicked() {
    if (_pausedHeaderObject) _pausedHeaderObject->SetActive(false);
    Core::PopupResources& popups = system().popups();
    // The settings popup's class lies above the UI: any popup bound there.
    if (auto* settings = dynamic_cast<Core::Popup*>(popups.TryGetBound("settingsPopup"))) settings->Show();
}

void PausePopup::ConfirmGiveUp() {
    _actionsTaken.emplace_back("Confirm");
    // Set before the close is asked for, because Hid chooses its action by this flag and would
    // otherwise resume the run.
    _giveUpPressed = true;
    CloseIfOnTop();
}

// Leaves _giveUpPressed false and closes nothing here, so a later close of the pause popup still
// resumes.
void PausePopup::CancelGiveUp() { _actionsTaken.emplace_back("Cancel"); }

void PausePopup::Hid() {
    Core::PopupOf<PausePopupPayload>::Hid();
    // Taken first: the action may pause again and show this popup anew.
    std::function<void()> action = _giveUpPressed ? payload().giveUpClicked : payload().resumeClicked;
    // Cleared before the call, so that nothing of this object is touched once the action has
    // started.
    _giveUpPressed = false;
    if (action) action();
}

// Home, cancel, then resume gives "HomeButton->Cancel->ResumeButton"; a showing closed without any
// recorded action gives an empty string.
std::string PausePopup::GetResultString() const {
    std::string result;
    for (const std::string& action : _actionsTaken)
        result += (result.empty() ? "" : "->") + action;
    return result;
}

Engine::SceneObject* PausePopup::AddDebugButton() {
    if (!DevelopmentBuild() || !_debugButtonTemplate || !_debugButtonAnchor) return nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    Engine::SceneObject* button = scenes->Instantiate(*_debugButtonTemplate->sceneObject(), _debugButtonAnchor);
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    if (button) button->SetActive(true);
    return button;
}

// Each pointer taken by the copy constructor is mapped here. A new designer pointer needs a line
// in the constructor, here and in Reflect.
void PausePopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<PausePopupPayload>::OnCloned(map);
    _microMissionPauseUIHandler = map.Map(_microMissionPauseUIHandler);
    _pausedHeaderObject = map.Map(_pausedHeaderObject);
    _debugButtonAnchor = map.Map(_debugButtonAnchor);
    _debugButtonTemplate = map.Map(_debugButtonTemplate);
    _resumeButton = map.Map(_resumeButton);
    _homeButton = map.Map(_homeButton);
    _settingsButton = map.Map(_settingsButton);
}

void PausePopup::Reflect(Engine::TypeBuilder<PausePopup>& t) {
    t.Name("PausePopup")
        .Base<Core::Popup>()
        .Field("_microMissionPauseUIHandler", &PausePopup::_microMissionPauseUIHandler)
        .Field("_pausedHeaderObject", &PausePopup::_pausedHeaderObject)
        .Field("_debugButtonAnchor", &PausePopup::_debugButtonAnchor)
        .Field("_debugButtonTemplate", &PausePopup::_debugButtonTemplate)
        .Field("_resumeButton", &PausePopup::_resumeButton)
        .Field("_homeButton", &PausePopup::_homeButton)
        .Field("_settingsButton", &PausePopup::_settingsButton);
}

} // namespace Vellgate::UI::Run
