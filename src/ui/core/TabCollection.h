#pragma once
// A set of tabs of which one is active. On creation every tab's select
// button is wired (a click activates its tab); at start the first tab, if
// any, becomes active unless a tab was activated before. SetActiveTab
// switches every other tab off and then the given one on (none switches
// all off), hides the active tab's select button and shows its
// active-state object (the reverse for the others), and when the active
// tab changed raises onTabChanged with it (null for none). A click on a
// select button activates its tab and then plays the select sound (the
// audio definition named by _selectAudioDefinition, made once on
// creation), also when the tab was already active.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/core/ITab.h"
#include "ui/core/IUISound.h"
#include "ui/core/TabSelectSound.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vellgate::UI::Core {

template <class T>
class TabCollection : public Engine::Behaviour {
public:
    std::vector<T*> _tabs;
    // May be empty: no select sound.
    std::string _selectAudioDefinition;

    T* activeTab() const { return _activeTab; }
    Engine::EventView<ITab*> onTabChanged() { return _onTabChanged.view(); }

    virtual void SetActiveTab(T* tab) {
        // The others go first, so that what the active tab does last (its
        // button brought in front) is not undone by a later one going back.
        for (T* each : _tabs)
            if (each && each != tab) Switch(*each, false);
        for (T* each : _tabs)
            if (each && each == tab) Switch(*each, true);
        if (_activeTab == tab) return;
        _activeTab = tab;
        _onTabChanged.Publish(static_cast<ITab*>(tab));
    }

    void OnCloned(const Engine::CloneMap& map) override {
        Engine::Behaviour::OnCloned(map);
        // Tabs that are plain records belong to their collection, which
        // points at its own copies.
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            for (T*& tab : _tabs)
                tab = map.Map(tab);
    }

protected:
    TabCollection() = default;
    TabCollection(const TabCollection& other)
        : Engine::Behaviour(other), _tabs(other._tabs), _selectAudioDefinition(other._selectAudioDefinition) {}

    void Awake() override {
        _clicks.clear();
        if (!_selectAudioDefinition.empty()) _selectAudioInstance = CreateTabSelectSound(_selectAudioDefinition);
        for (T* tab : _tabs) {
            if (!tab) continue;
            if (Engine::Button* button = tab->selectTabButton())
                _clicks.push_back(button->onClick().Subscribe([this, tab] { OnClicked(tab); }));
        }
    }

    // A tab activated before the first frame (the view showing on a chosen
    // tab) is kept.
    void Start() override {
        if (!_activeTab && !_tabs.empty()) SetActiveTab(_tabs.front());
    }

    T* _activeTab = nullptr;

    void OnClicked(T* tab) {
        SetActiveTab(tab);
        if (_selectAudioInstance) _selectAudioInstance->Play();
    }

    IUISound* selectAudioInstance() const { return _selectAudioInstance.get(); }

private:
    static void Switch(T& tab, bool active) {
        tab.SetTabActive(active);
        if (Engine::Button* button = tab.selectTabButton()) button->sceneObject()->SetActive(!active);
        if (Engine::SceneObject* shown = tab.activeTab()) shown->SetActive(active);
    }

    TabChangedEvent _onTabChanged;
    std::vector<Engine::Subscription> _clicks;
    std::unique_ptr<IUISound> _selectAudioInstance;
};

} // namespace Vellgate::UI::Core
