#pragma once
// The popup of a room without upgrades here (robot and research rooms):
// the room's name and "HideoutNoUpgradesInfoText" with DescriptionStyle as
// its {0}. Each hide clears the popup's rendered image.

#include "ui/core/PopupOf.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {
class HideoutRoom;
}
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu::HideoutMenu {

struct HideoutRoomInfoPopupPayload {
    Vellgate::Hideout::HideoutRoom* room = nullptr;
};

class HideoutRoomInfoPopup : public Core::PopupOf<HideoutRoomInfoPopupPayload> {
public:
    static constexpr const char* DescriptionStyle = "<color=#216dd9><size=32px>";

    HideoutRoomInfoPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    HideoutRoomInfoPopup(const HideoutRoomInfoPopup& other)
        : Core::PopupOf<HideoutRoomInfoPopupPayload>(other), _headerLabel(other._headerLabel),
          _textLabel(other._textLabel), _renderer(other._renderer) {}

    Engine::Label* _headerLabel = nullptr;
    Engine::Label* _textLabel = nullptr;
    Presentation::RenderedImage* _renderer = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<HideoutRoomInfoPopup>& t);

protected:
    void Showing() override;
    void Hid() override;
};

} // namespace Vellgate::UI::Menu::HideoutMenu
