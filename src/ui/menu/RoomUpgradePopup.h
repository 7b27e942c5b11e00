#pragma once
// The popup that upgrades a hideout room (the popup registry's
// roomUpgradePopup), shown with the room. Least form: each showing tells
// the room its upgrade popup was seen; its content comes with the hideout's
// views.

#include "ui/core/PopupOf.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {
class HideoutRoom;
}

namespace Vellgate::UI::Menu {

struct RoomUpgradePopupPayload {
    Hideout::HideoutRoom* room = nullptr;
};

class RoomUpgradePopup : public Core::PopupOf<RoomUpgradePopupPayload> {
public:
    static void Reflect(Engine::TypeBuilder<RoomUpgradePopup>& t);

protected:
    void Showing() override;
};

} // namespace Vellgate::UI::Menu
