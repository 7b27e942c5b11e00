#pragma once
// The base of the screens shown during a run (one per game mode): a
// Screen, shown through the UI system when its run starts. It gives every
// in-run screen the same pause: the pause button (_pauseButton, whose
// active flag is the one switch that allows pausing), the back key while
// that button is active and the loss of application focus while no popup
// is over the screen all pause the run (IIngameRunHost::PauseRun) and open
// the pause popup (the popup registry's pausePopup) with the host's
// resume, give-up and micro missions. Never in the death state: such a
// request is refused with an error line ("Attempting to pause run due to
// <cause> in InRunStateDeath (pause prevented)"). Gaining the UI focus sets
// the status bar to None, shows the pause button and, when the run is in
// the death state and still is at the end of the frame, logs "IngameScreen
// gained focus while staying in InRunStateDeath". The debug label
// (_debugChunkLabel on _debugChunkCanvas) names the chunk just entered.
// The tween groups (_tweens) are loaded once and slide their elements in
// at every showing; _blockSlideIns blocks the slide-in notifications while
// the screen is shown.
//
// The host comes once at start-up through InitializeType; without one the
// screen never pauses.

#include "engine/reflect/Provider.h"
#include "ui/core/Screen.h"
#include "ui/core/tweens/TweenGroup.h"
#include "ui/run/IIngameScreen.h"
#include "ui/run/InGameNotificationUI.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Canvas;
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class IIngameRunHost;

class IngameScreenBase : public Core::Screen, public IIngameScreen {
public:
    IngameScreenBase() = default;
    // A copy (an instantiated template) takes the designer data only.
    IngameScreenBase(const IngameScreenBase& other);

    InGameNotificationUI* _inGameNotificationUI = nullptr;
    Engine::SceneObject* _pauseButton = nullptr;
    std::vector<Core::Tweens::TweenGroup> _tweens;
    bool _blockSlideIns = false;
    Engine::Canvas* _debugChunkCanvas = nullptr;
    Engine::Label* _debugChunkLabel = nullptr;

    static void InitializeType(Engine::Provider<IIngameRunHost> host);
    static void ResetForTests();

    InGameNotificationUI* inGameNotificationUI() override { return _inGameNotificationUI; }
    void SetLevelChunkDebugLabel(Level::LevelChunk* oldChunk, Level::LevelChunk* newChunk) override;
    void PauseRun(std::function<void()> pauseShowedCallback) override;
    void SetButtonsActive(bool state) override;
    // Pauses unless the run is in the death state (bound to the pause button).
    void PauseButtonPressed();
    // Pauses when the screen has the UI focus and its pause button is
    // active, unless the run is in the death state. The concrete screen
    // adds it to ApplicationState.unfocused while it is shown.
    virtual void ApplicationLostFocus();
    void ShowDebugChunkCanvas(bool show);
    // The pause button is up (its own active flag; the last request
    // without one).
    bool buttonsActive() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<IngameScreenBase>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void BackButtonPressed() override;
    void GainedFocus() override;
    static std::shared_ptr<IIngameRunHost> host();

    // The notification banner follows the screen: armed with the tutorial
    // flag at each showing, emptied when it hides.
    void Hiding() override;

private:
    Engine::Subscription _pausePressed;
    bool _buttonsActive = false;
};

} // namespace Vellgate::UI::Run
