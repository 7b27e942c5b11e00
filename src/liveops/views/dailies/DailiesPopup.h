#pragma once
// The dailies popup (the popup registry's "dailiesPopup"): the daily gift
// (tab 0), the daily goals (tab 1) and the drone delivery (tab 2) as the
// pages of one tab page collection. Showing activates the payload's tab
// when it names an available one; otherwise (no value, the stored -1 of a
// popup hidden while covered, or a tab that is not available) the first
// available tab. Hiding stores the index of the tab that was active
// (lastActive; -1 when none was) and switches every tab off.
//
// A newly active tab marks what it shows as seen: tab 0 today's gift
// (IDailyGiftSystem::SetTodayDailyGiftSeen), tab 1 the unclaimed goal
// rewards (IDailyGoalsService::SetUnclaimedRewardsSeen), tab 2 the new
// hammers (IDroneDeliveryManager::SetNewHammersSeen).
//
// The services come from InitializeType; a missing one marks nothing.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/PopupOf.h"

#include <optional>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class IDailyGoalsService;
}
namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
class IDroneDeliveryManager;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::UI::Core {
class ITab;
class TabPage;
class TabPageCollection;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views::Dailies {

struct DailiesPopupPayload {
    // The tab to activate when showing; none leaves the choice to the popup.
    std::optional<int> activeTab;
};

class DailiesPopup : public UI::Core::PopupOf<DailiesPopupPayload> {
public:
    static constexpr int DailyGiftIndex = 0;
    static constexpr int DailyGoalsIndex = 1;
    static constexpr int DroneDeliveryIndex = 2;
    static constexpr const char* PopupProperty = "dailiesPopup";

    DailiesPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    DailiesPopup(const DailiesPopup& other)
        : UI::Core::PopupOf<DailiesPopupPayload>(other), _tabPageCollection(other._tabPageCollection),
          _closeButton(other._closeButton) {}

    UI::Core::TabPageCollection* _tabPageCollection = nullptr;
    Engine::Button* _closeButton = nullptr;

    static void InitializeType(Engine::Provider<Economy::IDailyGoalsService> dailyGoalsServiceResolver,
                               Engine::Provider<Progression::IDailyGiftSystem> dailyGiftSystemResolver,
                               Engine::Provider<Progression::IDroneDeliveryManager> droneDeliveryManagerResolver);
    static void ResetTypeForTests();

    // The index of the tab active when the popup last hid (-1: none was);
    // none before the first hide.
    std::optional<int> lastActive() const { return _lastActive; }
    // The index of the active tab, -1 for none.
    int activeTabIndex() const;
    UI::Core::TabPage* TabAt(int index) const;
    void SetRelevantSeenTags(UI::Core::ITab* tab);
    void CloseClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailiesPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hiding() override;

private:
    std::optional<int> _lastActive;
    Engine::Subscription _tabChanged;
    Engine::Subscription _closePressed;
};

} // namespace Vellgate::LiveOps::Views::Dailies
