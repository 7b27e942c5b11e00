#include "ui/menu/RoomUpgradePopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "hideout/HideoutRoom.h"

namespace Vellgate::UI::Menu {

void RoomUpgradePopup::Showing() {
    Core::PopupOf<RoomUpgradePopupPayload>::Showing();
    if (Hideout::HideoutRoom* room = payload().room) room->UpgradePopupWasSeen();
}

void RoomUpgradePopup::Reflect(Engine::TypeBuilder<RoomUpgradePopup>& t) {
    t.Name("RoomUpgradePopup").Base<Core::Popup>();
}

} // namespace Vellgate::UI::Menu
