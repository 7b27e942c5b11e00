#include "ui/menu/MainMenuButtonBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"

namespace Vellgate::UI::Menu {

void MainMenuButtonBase::Init(Core::IUISystem* uiSystem) {
    _uiSystem = uiSystem;
    if (_button && !_clicked.active())
        _clicked = _button->onClick().Subscribe([this] {
            if (sceneObject()->activeInHierarchy()) OnClicked();
        });
}

bool MainMenuButtonBase::shouldButtonBeShown() const {
    if (!internalShouldShowButton()) return false;
    std::vector<const Level::Generation::BaseTutorialData*> tutorials;
    for (const Level::Generation::TutorialData* tutorial : _requiredTutorials)
        if (tutorial) tutorials.push_back(tutorial);
    return Level::Generation::TutorialDataExtensions::IsCompleted(tutorials);
}

void MainMenuButtonBase::SetActive(bool active) { sceneObject()->SetActive(active); }

void MainMenuButtonBase::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
}

void MainMenuButtonBase::Reflect(Engine::TypeBuilder<MainMenuButtonBase>& t) {
    t.Name("MainMenuButtonBase")
        .Base<Engine::Behaviour>()
        .Field("_button", &MainMenuButtonBase::_button)
        .Field("_requiredTutorials", &MainMenuButtonBase::_requiredTutorials);
}

} // namespace Vellgate::UI::Menu
