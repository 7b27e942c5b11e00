#pragma once
// One page of a tabbed view with its button in the tab row. Activating it
// shows its content, fades its button's icon to full (half when inactive)
// and scales it to _tabIconScaleOnSelected over 0.15 s, brings its button
// in front of the others and consumes its badge; deactivating puts the
// button back where it was when the page was loaded. Derived pages decide
// availability and hear OnActiveChanged.

#include "engine/scene/Behaviour.h"
#include "ui/core/ITab.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {

class IUISystem;
class TabPageButton;

class TabPage : public Engine::Behaviour, public ITab {
public:
    static constexpr float IconAnimationSeconds = 0.15f;

    TabPageButton* _tabPageButton = nullptr;
    float _tabIconScaleOnSelected = 1.2f;

    Engine::SceneObject* activeTab() const override;
    Engine::Button* selectTabButton() const override;
    bool isAvailable() const override { return _isAvailable; }
    void setAvailable(bool value) { _isAvailable = value; }
    void SetTabActive(bool active) override;

    TabPageButton* tabPageButton() const { return _tabPageButton; }
    Localization::IStrings* strings() const { return _strings; }
    void setStrings(Localization::IStrings* value) { _strings = value; }
    IUISystem* uiSystem() const { return _uiSystem; }
    void setUISystem(IUISystem* value) { _uiSystem = value; }

    virtual void OnLoaded();
    virtual void OnActiveChanged(bool active) { (void)active; }

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<TabPage>& t);

private:
    Localization::IStrings* _strings = nullptr;
    IUISystem* _uiSystem = nullptr;
    bool _isAvailable = true;
    int _initialTabButtonIndex = -1;
};

} // namespace Vellgate::UI::Core
