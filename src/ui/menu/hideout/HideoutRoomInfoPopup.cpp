/*
 * Fills the popup's texts from its payload at each show and clears the rendered image at each
 * hide. The labels and the renderer are optional designer fields, remapped on cloning.
 */
#include "ui/menu/hideout/HideoutRoomInfoPopup.h"

#include "core/util/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "hideout/HideoutRoom.h"
#include "localization/IStrings.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Menu::HideoutMenu {

namespace {
// A key without a translation is shown as it is.
std::string Text(const std::string& key) { return Core::View::strings().Get(key).value_or(key); }
} // namespace

// The base runs first, then the payload is read. Without a room the header is emptied, so the name
// from an earlier show doesn't linger.
void HideoutRoomInfoPopup::Showing() {
    Core::PopupOf<HideoutRoomInfoPopupPayload>::Showing();
    const Vellgate::Hideout::HideoutRoom* room = payload().room;
    if (_headerLabel) _headerLabel->setText(room ? Text(room->displayNameKey()) : std::string());
    if (_textLabel)
        _textLabel->setText(Vellgate::Core::Util::StringExtensions::Format(Text("HideoutNoUpgradesInfoText"),
                                                                           std::string(DescriptionStyle)));
}

void HideoutRoomInfoPopup::Hid() {
    Core::PopupOf<HideoutRoomInfoPopupPayload>::Hid();
    if (_renderer) _renderer->Clear();
}

void HideoutRoomInfoPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<HideoutRoomInfoPopupPayload>::OnCloned(map);
    _headerLabel = map.Map(_headerLabel);
    _textLabel = map.Map(_textLabel);
    _renderer = map.Map(_renderer);
}

void HideoutRoomInfoPopup::Reflect(Engine::TypeBuilder<HideoutRoomInfoPopup>& t) {
    // Reflection names Core::Popup as the base and passes over the PopupOf template, while the
    // overrides above call through PopupOf.
    t.Name("HideoutRoomInfoPopup")
        .Base<Core::Popup>()
        .Field("_headerLabel", &HideoutRoomInfoPopup::_headerLabel)
        .Field("_textLabel", &HideoutRoomInfoPopup::_textLabel)
        .Field("_renderer", &HideoutRoomInfoPopup::_renderer);
}

} // namespace Vellgate::UI::Menu::HideoutMenu
