/*
 * Runs the dailies popup's tabs from loading to hiding. Loaded wires the close button and the tab
 * collection once, Showing picks the tab, and Hiding remembers it for the next opening. Each tab
 * change reported by the collection goes to SetRelevantSeenTags, which tells the matching service
 * that its news was seen. The tab's position in _tabs is the key throughout, so the order of that
 * list must match the three index constants.
 */
#include "liveops/views/dailies/DailiesPopup.h"

#include "economy/IDailyGoalsService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "ui/core/IUISystem.h"
#include "ui/core/TabPage.h"
#include "ui/core/TabPageCollection.h"

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
struct PopupProviders {
    Engine::Provider<Economy::IDailyGoalsService> goals;
    Engine::Provider<Progression::IDailyGiftSystem> gift;
    Engine::Provider<Progression::IDroneDeliveryManager> drone;
};
PopupProviders& ThePopupProviders() {
    static PopupProviders providers;
    return providers;
}
template <class T>
std::shared_ptr<T> ResolvedForPopup(const Engine::Provider<T>& provider) {
    // Gives null for an unset provider, which SetRelevantSeenTags treats as nothing to mark.
    return provider ? provider() : nullptr;
}
} // namespace

void DailiesPopup::InitializeType(Engine::Provider<Economy::IDailyGoalsService> dailyGoalsServiceResolver,
                                  Engine::Provider<Progression::IDailyGiftSystem> dailyGiftSystemResolver,
                                  Engine::Provider<Progression::IDroneDeliveryManager> droneDeliveryManagerResolver) {
    ThePopupProviders() = {std::move(dailyGoalsServiceResolver), std::move(dailyGiftSystemResolver),
                           std::move(droneDeliveryManagerResolver)};
}

void DailiesPopup::ResetTypeForTests() { ThePopupProviders() = {}; }

UI::Core::TabPage* DailiesPopup::TabAt(int index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!_tabPageCollection || index < 0 || index >= static_cast<int>(_tabPageCollection->_tabs.size())) return nullptr;
    return _tabPageCollection->_tabs[static_cast<std::size_t>(index)];
}

int DailiesPopup::activeTabIndex() const {
    if (!_tabPageCollection || !_tabPageCollection->activeTab()) return -1;
    const auto& tabs = _tabPageCollection->_tabs;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == _tabPageCollection->activeTab()) return static_cast<int>(i);
    // The collection has an active tab that is not in its list; this reads the same as having
    // none.
    return -1;
}

void DailiesPopup::Loaded() {
    PopupOf::Loaded();
    if (_closeButton) _closePressed = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
    if (!_tabPageCollection) return;
    _tabPageCollection->Loaded(&strings(), &system(), *this);
    // Subscribed in Loaded, before Showing activates a tab, so the first tab shown is marked as
    // seen too. The subscription is a member, since the callback uses this popup.
    _tabChanged =
        _tabPageCollection->onTabChanged().Subscribe([this](UI::Core::ITab* tab) { SetRelevantSeenTags(tab); });
}

void DailiesPopup::Showing() {
    PopupOf::Showing();
    if (!_tabPageCollection) return;
    // Comes before the choice of tab, so the buttons are brought up to date and resized for the
    // tabs on offer.
    _tabPageCollection->EnsureOnlyAvailableTabsAreEnabled();
    _tabPageCollection->ResizeTabButtons();
    // An index that names no available tab (the -1 of a popup hidden while
    // covered among them) is not used: the first available tab shows.
    UI::Core::TabPage* tab = payload().activeTab ? TabAt(*payload().activeTab) : nullptr;
    if (!tab || !tab->isAvailable()) {
        const auto available = _tabPageCollection->GetAvailableTabs();
        // With no available tab the collection is given null, and no page is active.
        tab = available.empty() ? nullptr : available.front();
    }
    _tabPageCollection->SetActiveTab(tab);
}

void DailiesPopup::Hiding() {
    PopupOf::Hiding();
    // Must be read before the tabs are switched off; afterwards it would be -1 and the player's
    // last tab would be lost.
    _lastActive = activeTabIndex();
    if (_tabPageCollection) _tabPageCollection->SetActiveTab(nullptr);
}

void DailiesPopup::SetRelevantSeenTags(UI::Core::ITab* tab) {
    // Stays -1 for a null or unknown tab, which falls to the default case and marks nothing.
    int index = -1;
    if (_tabPageCollection)
        for (std::size_t i = 0; i < _tabPageCollection->_tabs.size(); ++i)
            if (tab && static_cast<UI::Core::ITab*>(_tabPageCollection->_tabs[i]) == tab) index = static_cast<int>(i);
    switch (index) {
    case DailyGiftIndex:
        if (auto gift = ResolvedForPopup(ThePopupProviders().gift)) gift->SetTodayDailyGiftSeen();
        break;
    case DailyGoalsIndex:
        if (auto goals = ResolvedForPopup(ThePopupProviders().goals)) goals->SetUnclaimedRewardsSeen();
        break;
    case DroneDeliveryIndex:
        if (auto drone = ResolvedForPopup(ThePopupProviders().drone)) drone->SetNewHammersSeen();
        break;
    default:
        break;
    }
}

void DailiesPopup::CloseClicked() {
    // Closes only while this popup is the current one, so a late click cannot close another popup
    // on top of it.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void DailiesPopup::OnCloned(const Engine::CloneMap& map) {
    PopupOf::OnCloned(map);
    _tabPageCollection = map.Map(_tabPageCollection);
    _closeButton = map.Map(_closeButton);
}

void DailiesPopup::Reflect(Engine::TypeBuilder<DailiesPopup>& t) {
    t.Name("DailiesPopup")
        .Base<UI::Core::Popup>()
        .Field("_tabPageCollection", &DailiesPopup::_tabPageCollection)
        .Field("_closeButton", &DailiesPopup::_closeButton)
        .Method("InitializeType", &DailiesPopup::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
