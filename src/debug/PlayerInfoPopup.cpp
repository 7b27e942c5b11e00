/*
 * Runs the tabbed player profile popup from loading to hidden, with the tab page collection
 * holding both the active page and the record of seen pages. Showing clears that record before it
 * activates a page, Hiding reports it, and Hid changes the page only after that, so the switch
 * back stays out of the report.
 */
#include "debug/PlayerInfoPopup.h"

#include "analytics/IPlayerInfoAnalytics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"
#include "ui/core/TabPageCollection.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Debug {

void PlayerInfoPopup::Loaded() {
    PopupOf::Loaded();
    if (_tabPageCollection) _tabPageCollection->Loaded(&strings(), &system(), *this);
    if (_closeButton) _closePressed = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

// Ignores an index outside the list: with 3 pages, 0 to 2 are accepted, while -1 and 3 leave the
// active page as it is.
void PlayerInfoPopup::ActivatePage(int index) {
    if (!_tabPageCollection || index < 0 || index >= static_cast<int>(_tabPageCollection->_tabs.size())) return;
    _tabPageCollection->SetActiveTab(_tabPageCollection->_tabs[static_cast<std::size_t>(index)]);
}

void PlayerInfoPopup::Showing() {
    PopupOf::Showing();
    if (!_tabPageCollection) return;
    _tabPageCollection->ResetTabsSeen();
    // Without a page in the payload, the one already active stays.
    if (payload().activeTab) ActivatePage(*payload().activeTab);
}

void PlayerInfoPopup::Hiding() {
    PopupOf::Hiding();
    if (!_tabPageCollection) return;
    Analytics::IPlayerInfoAnalytics::TabsVisited visited;
    for (const auto& [page, seen] : _tabPageCollection->tabsSeen())
        visited.emplace_back(page->sceneObject()->name(), seen);
    if (auto analytics = UI::Core::ViewServices::Get<Analytics::IPlayerInfoAnalytics>())
        analytics->LogTabsVisited(visited);
}

void PlayerInfoPopup::Hid() {
    PopupOf::Hid();
    ActivatePage(StatsTab);
}

void PlayerInfoPopup::CloseClicked() {
    // CloseCurrentPopup acts on whichever popup is on top, so the test keeps this button from
    // closing another one.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void PlayerInfoPopup::OnCloned(const Engine::CloneMap& map) {
    PopupOf::OnCloned(map);
    _tabPageCollection = map.Map(_tabPageCollection);
    _closeButton = map.Map(_closeButton);
}

void PlayerInfoPopup::Reflect(Engine::TypeBuilder<PlayerInfoPopup>& t) {
    t.Name("PlayerInfoPopup")
        .Base<UI::Core::Popup>()
        .Field("_tabPageCollection", &PlayerInfoPopup::_tabPageCollection)
        .Field("_closeButton", &PlayerInfoPopup::_closeButton);
}

} // namespace Vellgate::Debug
