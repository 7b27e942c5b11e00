#pragma once
// The parts of a tab's button in the tab row: its icon, the object shown
// while the tab is active, the button shown while it is not (pressing it
// selects the tab), an optional badge, and the root of the whole button.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
class Image;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {
class Breadcrumb;
}

namespace Vellgate::UI::Core {

class TabPageButton : public Engine::Behaviour {
public:
    Engine::Image* _icon = nullptr;
    Engine::SceneObject* _selectedState = nullptr;
    Engine::Button* _unselectedState = nullptr;
    Menu::Breadcrumb* _breadcrumb = nullptr;
    Engine::SceneObject* _tabRootGo = nullptr;

    Engine::Image* icon() const { return _icon; }
    Engine::SceneObject* selectedState() const { return _selectedState; }
    Engine::Button* unselectedState() const { return _unselectedState; }
    Menu::Breadcrumb* breadcrumb() const { return _breadcrumb; }
    // Shows or hides the whole button (its root, else its own object).
    void SetActive(bool state);

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<TabPageButton>& t);
};

} // namespace Vellgate::UI::Core
