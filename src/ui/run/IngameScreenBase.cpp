/*
 * Funnels the pause button, the back key and the loss of application focus into PauseRun, which
 * pauses the host first and then shows the popup whose callbacks resume or stop that host. The
 * host is reached through a provider shared by the whole file and asked again at each use, so the
 * screen object stores none. The death check sits in the two handlers that call PauseRun here, not
 * in PauseRun itself. Loaded subscribes and loads the tweens before Showing starts them, and each
 * lifecycle override calls its base first.
 */
#include "ui/run/IngameScreenBase.h"

#include "analytics/AnalyticsLogger.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/chunks/LevelChunk.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/IIngameRunHost.h"
#include "ui/run/PausePopup.h"

#include <string>

namespace Vellgate::UI::Run {

namespace {

// The static is built at the first call, so it does not depend on the order in which other files'
// statics are initialized.
Engine::Provider<IIngameRunHost>& HostProvider() {
    static Engine::Provider<IIngameRunHost> provider;
    return provider;
}

// Logs once, at the end of the frame, when the run is still dead then.
Engine::Routine CheckStillDead(std::shared_ptr<IIngameRunHost> host,
                               std::shared_ptr<Vellgate::Core::Logging::Log> log) {
    // A run that is alive ends the routine here, with no frame waited. Both pointers are
    // parameters by value, so the coroutine keeps the host and the log alive across the yield.
    if (!host || !host->inDeathState()) co_return;
    co_yield Engine::Yield::EndOfFrame;
    if (host->inDeathState() && log) log->Error("IngameScreen gained focus while staying in InRunStateDeath");
}

} // namespace

// _pausePressed and _buttonsActive are left out: the source's click handler captures the source's
// this, so a copy needs the subscription its own Loaded makes.
IngameScreenBase::IngameScreenBase(const IngameScreenBase& other)
    : Core::Screen(other), IIngameScreen(other), _inGameNotificationUI(other._inGameNotificationUI),
      _pauseButton(other._pauseButton), _tweens(other._tweens), _blockSlideIns(other._blockSlideIns),
      _debugChunkCanvas(other._debugChunkCanvas), _debugChunkLabel(other._debugChunkLabel) {}

void IngameScreenBase::InitializeType(Engine::Provider<IIngameRunHost> host) { HostProvider() = std::move(host); }

void IngameScreenBase::ResetForTests() { HostProvider() = nullptr; }

// A missing provider and a provider that returns null look the same to callers, which test only
// the returned pointer.
std::shared_ptr<IIngameRunHost> IngameScreenBase::host() { return HostProvider() ? HostProvider()() : nullptr; }

void IngameScreenBase::Loaded() {
    Core::Screen::Loaded();
    // Either the object or its Button component may be missing; the screen then works without a
    // click handler.
    if (_pauseButton)
        if (auto* button = _pauseButton->GetComponent<Engine::Button>())
            _pausePressed = button->onClick().Subscribe([this] { PauseButtonPressed(); });
    if (_inGameNotificationUI) _inGameNotificationUI->Setup(&strings());
    for (Core::Tweens::TweenGroup& group : _tweens)
        group.Load();
}

void IngameScreenBase::Showing() {
    Core::Screen::Showing();
    for (Core::Tweens::TweenGroup& group : _tweens)
        group.Start();
    // Passed on when false too, so a showing sets the block in either direction.
    system().SetSlideInBlocked(_blockSlideIns);
    if (_inGameNotificationUI) _inGameNotificationUI->Showing(InGameNotificationUI::IsTutorialRun());
}

void IngameScreenBase::Hiding() {
    Core::Screen::Hiding();
    if (_inGameNotificationUI) _inGameNotificationUI->Hiding();
}

void IngameScreenBase::BackButtonPressed() {
    // Tests the button's own flag, which SetButtonsActive sets, so the back key does nothing while
    // the button is switched off or absent.
    if (_pauseButton && _pauseButton->activeSelf()) PauseButtonPressed();
}

void IngameScreenBase::GainedFocus() {
    Core::Screen::GainedFocus();
    statusBarManager().SetStatusBarMode(Menu::StatusBarMode::None, false, false);
    // The routine gets the host and the log but no pointer to the screen, so it can finish
    // whatever happens to the screen meanwhile.
    Vellgate::Core::App::RoutineUtil::StartRoutine(CheckStillDead(host(), log()));
    // Undoes the SetButtonsActive(false) of PauseRun once the focus is back.
    SetButtonsActive(true);
}

void IngameScreenBase::PauseButtonPressed() {
    auto runHost = host();
    // With no host the check is passed over and PauseRun handles the null itself.
    if (runHost && runHost->inDeathState()) {
        if (log())
            log()->Error("Attempting to pause run due to PauseButtonPressed in InRunStateDeath (pause prevented)");
        return;
    }
    PauseRun(nullptr);
}

void IngameScreenBase::ApplicationLostFocus() {
    // Stricter than the back key: activeInHierarchy is also false when a parent of the button is
    // inactive.
    if (!hasFocus() || !_pauseButton || !_pauseButton->activeInHierarchy()) return;
    auto runHost = host();
    if (runHost && runHost->inDeathState()) {
        if (log())
            log()->Error("Attempting to pause run due to ApplicationLostFocus in InRunStateDeath (pause prevented)");
        return;
    }
    PauseRun(nullptr);
}

void IngameScreenBase::PauseRun(std::function<void()> pauseShowedCallback) {
    // Comes first so that the back key and a loss of focus, which both look at the button, do not
    // ask for a second pause.
    SetButtonsActive(false);
    auto runHost = host();
    if (!runHost) {
        // The callback still runs without a host, so a caller that waits for it goes on.
        if (pauseShowedCallback) pauseShowedCallback();
        return;
    }
    runHost->PauseRun();
    PausePopup::Payload payload;
    // The popup keeps the payload, so its callbacks hold the host weakly; a strong pointer there
    // would keep the host alive after its run. Once it is gone, resume and give up do nothing and
    // the missions callback returns nullopt.
    std::weak_ptr<IIngameRunHost> weak = runHost;
    payload.resumeClicked = [weak] {
        if (auto held = weak.lock()) held->ResumeRun();
    };
    payload.giveUpClicked = [weak] {
        if (auto held = weak.lock()) held->StopRun();
    };
    payload.microMissions = [weak]() -> std::optional<MicroMissionState> {
        auto held = weak.lock();
        return held ? held->currentMicroMission() : std::nullopt;
    };
    // The parameter is moved from here on, so the branch below calls the callback through the
    // payload.
    payload.showedAction = std::move(pauseShowedCallback);
    Core::PopupResources& popups = system().popups();
    if (!popups.IsBound("pausePopup")) {
        if (payload.showedAction) payload.showedAction();
        return;
    }
    popups.Get<PausePopup>("pausePopup").Show(std::move(payload));
}

void IngameScreenBase::SetButtonsActive(bool state) {
    _buttonsActive = state;
    if (_pauseButton) _pauseButton->SetActive(state);
}

bool IngameScreenBase::buttonsActive() const { return _pauseButton ? _pauseButton->activeSelf() : _buttonsActive; }

void IngameScreenBase::SetLevelChunkDebugLabel(Level::LevelChunk* oldChunk, Level::LevelChunk* newChunk) {
    (void)oldChunk;
    // A null chunk, or one without a scene object, leaves the previous name on the label.
    if (!_debugChunkLabel || !newChunk || !newChunk->sceneObject()) return;
    _debugChunkLabel->setText(Analytics::AnalyticsLogger::RemoveTemplateInstanceMarks(newChunk->sceneObject()->name()));
}

void IngameScreenBase::ShowDebugChunkCanvas(bool show) {
    if (_debugChunkCanvas && _debugChunkCanvas->sceneObject()) _debugChunkCanvas->sceneObject()->SetActive(show);
}

void IngameScreenBase::OnCloned(const Engine::CloneMap& map) {
    Core::Screen::OnCloned(map);
    _inGameNotificationUI = map.Map(_inGameNotificationUI);
    _pauseButton = map.Map(_pauseButton);
    // The inner reference is to the pointer itself, so the mapped element is written back into the
    // group.
    for (Core::Tweens::TweenGroup& group : _tweens)
        for (Engine::RectTransform*& element : group._transforms)
            element = map.Map(element);
    _debugChunkCanvas = map.Map(_debugChunkCanvas);
    _debugChunkLabel = map.Map(_debugChunkLabel);
}

// The names are typed by hand beside the member pointers, so the compiler does not notice when a
// string and its member drift apart.
void IngameScreenBase::Reflect(Engine::TypeBuilder<IngameScreenBase>& t) {
    t.Name("IngameScreenBase")
        .Base<Core::Screen>()
        .Field("_inGameNotificationUI", &IngameScreenBase::_inGameNotificationUI)
        .Field("_pauseButton", &IngameScreenBase::_pauseButton)
        .Field("_tweens", &IngameScreenBase::_tweens)
        .Field("_blockSlideIns", &IngameScreenBase::_blockSlideIns)
        .Field("_debugChunkCanvas", &IngameScreenBase::_debugChunkCanvas)
        .Field("_debugChunkLabel", &IngameScreenBase::_debugChunkLabel)
        .Method("InitializeType", &IngameScreenBase::InitializeType);
}

} // namespace Vellgate::UI::Run
