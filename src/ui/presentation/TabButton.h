#pragma once
// One tab of a tab strip: a selected and an unselected look, each with its
// own title label. Init sets both titles and the selection; SetSelected
// shows the selected look exactly when selected and the unselected one
// exactly when not. The tap itself is the button on the same object, which
// the owner listens to.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class TabButton : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Label* _selectedButtonTitle = nullptr;
    Engine::Label* _unselectedButtonTitle = nullptr;
    Engine::SceneObject* _selectedParent = nullptr;
    Engine::SceneObject* _unselectedParent = nullptr;

    void Init(const std::string& title, bool selected);
    void SetSelected(bool selected);
    bool selected() const { return _selected; }

    static void Reflect(Engine::TypeBuilder<TabButton>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool _selected = false;
};

} // namespace Vellgate::UI::Presentation
