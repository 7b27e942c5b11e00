#pragma once
// The pages of a tabbed view and their row of buttons: the available pages'
// buttons share the row's width (less the spacing), the collection follows
// its view's focus (losing it switches every page off and raises
// onTabChanged with none; regaining it brings back the page that was
// active) and remembers which pages were activated since ResetTabsSeen.
// The owning view calls Loaded(strings, uiSystem, view) from its own
// Loaded hook.

#include "engine/base/OrderedMap.h"
#include "ui/core/IViewCallbackReceiver.h"
#include "ui/core/TabCollection.h"
#include "ui/core/TabPage.h"

#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class HorizontalLayout;
class View;

class TabPageCollection : public TabCollection<TabPage>, public IViewCallbackReceiver {
public:
    HorizontalLayout* _tabsLayout = nullptr;
    Engine::RectTransform* _tabSeparator = nullptr;

    TabPageCollection() = default;
    TabPageCollection(const TabPageCollection& other)
        : TabCollection<TabPage>(other), _tabsLayout(other._tabsLayout), _tabSeparator(other._tabSeparator) {}

    void SetActiveTab(TabPage* tab) override;

    void GainedFocus() override;
    void LostFocus() override;
    void Showing() override {}
    void Showed() override {}
    void Hiding() override {}
    void Hid() override {}
    void Loaded() override {}
    void Unloaded() override {}

    void Loaded(Localization::IStrings* strings, IUISystem* uiSystem, View& view);
    void ResizeTabButtons();
    std::vector<TabPage*> GetAvailableTabs() const;
    void EnsureOnlyAvailableTabsAreEnabled();
    void ResetTabsSeen();
    void OnCloned(const Engine::CloneMap& map) override;
    Engine::OrderedMap<TabPage*, bool>& tabsSeen() { return _tabsSeen; }

    static void Reflect(Engine::TypeBuilder<TabPageCollection>& t);

private:
    TabPage* _activeTabAtLostFocus = nullptr;
    Engine::OrderedMap<TabPage*, bool> _tabsSeen;
};

} // namespace Vellgate::UI::Core
