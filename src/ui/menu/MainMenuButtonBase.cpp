/*
 * Decides whether a main menu button may be shown and turns its taps into an analytics report
 * followed by the OnClicked hook. Both providers are shared by all buttons, sit in one static and
 * are replaced together by InitializeType; each is checked before it is called, and so is what it
 * returns. A button reacts to taps only after Init has subscribed to its Button.
 */
#include "ui/menu/MainMenuButtonBase.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/IUIAnalytics.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"

#include <string>

namespace Vellgate::UI::Menu {

namespace {
struct Sources {
    Engine::Provider<Analytics::IUIAnalytics> analytics;
    Engine::Provider<Economy::IUnlockService> unlocks;
};
Sources& Shared() {
    static Sources sources;
    return sources;
}
} // namespace

void MainMenuButtonBase::InitializeType(Engine::Provider<Analytics::IUIAnalytics> analytics,
                                        Engine::Provider<Economy::IUnlockService> unlocks) {
    Shared() = {std::move(analytics), std::move(unlocks)};
}

void MainMenuButtonBase::ResetTypeForTests() { Shared() = {}; }

void MainMenuButtonBase::Init(Core::IUISystem* uiSystem) {
    _uiSystem = uiSystem;
    // The page may call Init more than once on the same button; the active() check keeps a single
    // subscription, so that one tap runs OnClick once.
    if (_button && !_clicked.active()) _clicked = _button->onClick().Subscribe([this] { OnClick(); });
}

void MainMenuButtonBase::OnClick() {
    if (inputDisabled || !sceneObject()->activeInHierarchy()) return;
    if (Shared().analytics)
        if (const auto analytics = Shared().analytics())
            analytics->MainMenuButtonClicked(
                Analytics::AnalyticsLogger::RemoveTemplateInstanceMarks(sceneObject()->name()));
    OnClicked();
}

bool MainMenuButtonBase::RequiredUnlockDone() const {
    const auto unlocks = Shared().unlocks ? Shared().unlocks() : nullptr;
    // _requiredUnlock is dereferenced unchecked: shouldButtonBeShown calls this only when it is
    // set.
    return unlocks && unlocks->IsUnlocked(*_requiredUnlock);
}

bool MainMenuButtonBase::isActive() const { return sceneObject()->activeSelf(); }

bool MainMenuButtonBase::shouldButtonBeShown() const {
    if (!internalShouldShowButton()) return false;
    std::vector<const Level::Generation::BaseTutorialData*> tutorials;
    // Null entries are left out, so a gap in the designer's list is never passed to IsCompleted.
    // The unlock is looked up last, once the tutorials are complete.
    for (const Level::Generation::TutorialData* tutorial : _requiredTutorials)
        if (tutorial) tutorials.push_back(tutorial);
    return Level::Generation::TutorialDataExtensions::IsCompleted(tutorials) &&
           (!_requiredUnlock || RequiredUnlockDone());
}

void MainMenuButtonBase::SetActive(bool active) { sceneObject()->SetActive(active); }

void MainMenuButtonBase::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // _button is redirected to the copy's own object. Tutorials and the unlock are not mapped, so
    // a copy shares them with its template.
    _button = map.Map(_button);
}

void MainMenuButtonBase::Reflect(Engine::TypeBuilder<MainMenuButtonBase>& t) {
    t.Name("MainMenuButtonBase")
        .Base<Engine::Behaviour>()
        .Field("_button", &MainMenuButtonBase::_button)
        .Field("_requiredTutorials", &MainMenuButtonBase::_requiredTutorials)
        .Field("_requiredUnlock", &MainMenuButtonBase::_requiredUnlock)
        .Method("InitializeType", &MainMenuButtonBase::InitializeType);
}

} // namespace Vellgate::UI::Menu
