#pragma once
// The popup that upgrades a hideout room (the popup registry's
// roomUpgradePopup), shown with the room: its name, the row of level cells
// of the current block of ten (the cell of the next level glowing and put
// last while its price is affordable), the room's stat lines at the current
// and the next level (row spacing 14 while every value has at most five
// characters, else 8; the divider only for exactly two lines), the large
// line for the next block's top level under "LevelFormat" (30 at level 17),
// and the price button.
// At the maximum level the maximum-level view shows each line's fixed
// value (or its value at that level) and the button its fully upgraded
// look.
//
// Each showing tells the room its upgrade popup was seen. A press buys the
// next level through HideoutRoom::TryUpgrade (one spend); a refused spend
// hands the price to the UI system's not-enough-currency flow and leaves
// the popup as it was. However many upgrades a showing buys, the room's
// upgrade effect state fires once, when the popup hides.
//
// Fails: no room logs "Room reference was null"; a room without stat lines
// logs "Room {0} does not contain upgrade information; did you mean to show
// the WIP instead?"; a missing next level throws InvalidOperationError
// "Room was level {0}/{1}, but nextUpgrade was null?"; a cell of another
// kind throws ArgumentError "Invalid setup; cell is required to be of type
// RoomUpgradeLevelCellSingle"; more lines than maximum-level slots throws
// ArgumentOutOfRangeError; any other failed upgrade logs "Failed upgrade
// for unhandled requirement '{0}'".

#include "ui/core/PopupOf.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Behaviour;
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Hideout {
class HideoutRoom;
class IRoomUpgradeDataProvider;
class RoomEffectsStateKey;
} // namespace Vellgate::Hideout
namespace Vellgate::UI::Core {
class BaseLayout;
class HorizontalLayout;
class UpgradeEffect;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class RenderedImage;
}
namespace Vellgate::UI::Menu::HideoutMenu {
class IRoomUpgradeElement;
class RoomUpgradeMaxLevelStatModule;
class RoomUpgradeStatModule;
} // namespace Vellgate::UI::Menu::HideoutMenu

namespace Vellgate::UI::Menu {

struct RoomUpgradePopupPayload {
    RoomUpgradePopupPayload() = default;
    RoomUpgradePopupPayload(Vellgate::Hideout::HideoutRoom* room_, std::function<void()> onUpgraded_ = {})
        : room(room_), onUpgraded(std::move(onUpgraded_)) {}

    Vellgate::Hideout::HideoutRoom* room = nullptr;
    // Called after each upgrade bought here; may be empty.
    std::function<void()> onUpgraded;
};

class RoomUpgradePopup : public Core::PopupOf<RoomUpgradePopupPayload> {
public:
    RoomUpgradePopup();
    // A copy (an instantiated template) takes the designer data only.
    RoomUpgradePopup(const RoomUpgradePopup& other);
    ~RoomUpgradePopup() override;

    Vellgate::Hideout::RoomEffectsStateKey* _upgradeStateKey = nullptr;
    Presentation::RenderedImage* _topImage = nullptr;
    // The row of level cells, each a HideoutMenu::RoomUpgradeLevelCellSingle.
    std::vector<Engine::Behaviour*> _roomLevelCells;
    // The price button: a component implementing HideoutMenu::IRoomUpgradeElement.
    Engine::Behaviour* _upgradeElement = nullptr;
    Engine::Label* _roomTitle = nullptr;
    Engine::Label* _upgradeDescription = nullptr;
    Engine::Label* _nextLargeStatHeader = nullptr;
    Engine::SceneObject* _mainContainer = nullptr;
    Engine::SceneObject* _mainBackground = nullptr;
    Engine::SceneObject* _maxLevelContainer = nullptr;
    Engine::SceneObject* _maxLevelBackground = nullptr;
    std::vector<HideoutMenu::RoomUpgradeStatModule*> _statModules;
    Engine::SceneObject* _statModuleDivider = nullptr;
    Core::HorizontalLayout* _statModuleLayout = nullptr;
    HideoutMenu::RoomUpgradeStatModule* _largeStatModule = nullptr;
    std::vector<HideoutMenu::RoomUpgradeMaxLevelStatModule*> _maxLevelStatModules;
    Core::BaseLayout* _maxLevelStatModuleLayout = nullptr;
    Core::UpgradeEffect* _upgradeEffect = nullptr;

    void RefreshContents();
    void OnUpgradePressed();
    bool upgradedWhileShown() const { return _triggerRoomUpgradeEffectWhenHid; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RoomUpgradePopup>& t);

protected:
    void Loaded() override;
    void Unloaded() override;
    void Showing() override;
    void Hid() override;

private:
    void ShowMaxLevelState(const Vellgate::Hideout::IRoomUpgradeDataProvider& provider, int maxLevel);
    HideoutMenu::IRoomUpgradeElement* upgradeElement() const;
    const Vellgate::Core::Logging::Log& Logger();

    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
    bool _triggerRoomUpgradeEffectWhenHid = false;
};

} // namespace Vellgate::UI::Menu
