/*
 * Lays out the row of tab buttons, hands services to the pages and follows the view's focus.
 * Loaded sizes the buttons, prepares each page and then registers for the view's callbacks. Focus
 * changes go through SetActiveTab, which also keeps the seen marks and the separator's place.
 */
#include "ui/core/TabPageCollection.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/TabPageButton.h"
#include "ui/core/View.h"

namespace Vellgate::UI::Core {

void TabPageCollection::Loaded(Localization::IStrings* strings, IUISystem* uiSystem, View& view) {
    ResizeTabButtons();
    for (TabPage* page : _tabs) {
        if (!page) continue;
        page->setStrings(strings);
        page->setUISystem(uiSystem);
        page->OnLoaded();
    }
    // Registered last, so that focus callbacks gained through this call find pages that already
    // have their services and recorded button index.
    view.RegisterForCallbacks(*this);
}

std::vector<TabPage*> TabPageCollection::GetAvailableTabs() const {
    std::vector<TabPage*> available;
    for (TabPage* page : _tabs)
        if (page && page->isAvailable()) available.push_back(page);
    return available;
}

void TabPageCollection::ResizeTabButtons() {
    const std::vector<TabPage*> available = GetAvailableTabs();
    if (available.empty() || !_tabsLayout) return;
    const float n = static_cast<float>(available.size());
    auto* row = Engine::RectTransform::Of(_tabsLayout->sceneObject());
    if (!row) return;
    // Three available pages in a row 620 wide with spacing 10 get (620 - 20) / 3 = 200 each. The
    // early return on an empty list keeps n from being zero here.
    const float width = (row->rect().width - _tabsLayout->spacing() * (n - 1.0f)) / n;
    for (TabPage* page : available)
        if (TabPageButton* button = page->tabPageButton())
            if (auto* rt = Engine::RectTransform::Of(button->sceneObject())) rt->SetSizeWithCurrentAnchors(0, width);
    _tabsLayout->Align();
}

void TabPageCollection::EnsureOnlyAvailableTabsAreEnabled() {
    for (TabPage* page : _tabs)
        if (page && page->tabPageButton()) page->tabPageButton()->SetActive(page->isAvailable());
}

// The base call publishes onTabChanged before the page is marked as seen, so listeners still read
// the earlier mark.
void TabPageCollection::SetActiveTab(TabPage* tab) {
    TabCollection<TabPage>::SetActiveTab(tab);
    if (!tab) return;
    _tabsSeen[tab] = true;
    // Has to follow the base call, which moves the active button to the end. If four buttons and
    // the separator share a parent, index 3 puts the separator just behind the active button at
    // index 4.
    if (_tabSeparator) _tabSeparator->SetSiblingIndex(static_cast<int>(_tabs.size()) - 1);
}

void TabPageCollection::ResetTabsSeen() {
    for (TabPage* page : _tabs)
        if (page) _tabsSeen[page] = false;
}

void TabPageCollection::LostFocus() {
    // Saved first, because SetActiveTab(nullptr) clears the active tab.
    _activeTabAtLostFocus = activeTab();
    SetActiveTab(nullptr);
}

void TabPageCollection::GainedFocus() { SetActiveTab(_activeTabAtLostFocus); }

void TabPageCollection::OnCloned(const Engine::CloneMap& map) {
    TabCollection<TabPage>::OnCloned(map);
    _tabsLayout = map.Map(_tabsLayout);
    _tabSeparator = map.Map(_tabSeparator);
}

void TabPageCollection::Reflect(Engine::TypeBuilder<TabPageCollection>& t) {
    t.Name("TabPageCollection")
        .Base<Engine::Behaviour>()
        .Field("_tabs", &TabPageCollection::_tabs)
        .Field("_tabsLayout", &TabPageCollection::_tabsLayout)
        .Field("_tabSeparator", &TabPageCollection::_tabSeparator);
}

} // namespace Vellgate::UI::Core
