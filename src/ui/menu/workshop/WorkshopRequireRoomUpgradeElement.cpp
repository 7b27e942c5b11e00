/*
 * Drives the room-upgrade note, whose text and model have separate life cycles. Show and Hide
 * switch the note and fill in its text, while Showing and Hid build and clear the model. Init has
 * to come before Show, as the text needs the strings it stores.
 */
#include "ui/menu/workshop/WorkshopRequireRoomUpgradeElement.h"

#include "core/util/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Menu::Workshop {

void WorkshopRequireRoomUpgradeElement::Init(const Localization::IStrings& strings) {
    // Only the address is kept, so the strings must outlive this element. A copy does not take it
    // over and needs its own Init.
    _strings = &strings;
    Hide();
}

void WorkshopRequireRoomUpgradeElement::Show(const Localization::StringIDKey& titleKey) {
    // The object is switched on before the check, so the note appears even when its text cannot be
    // set.
    sceneObject()->SetActive(true);
    if (!_requireRoomUpgradeLabel || !_strings) return;
    // An empty key gives an empty title, and a key without a text is shown as the key itself.
    const std::string title = titleKey.key().empty() ? std::string() : _strings->Get(titleKey).value_or(titleKey.key());
    _requireRoomUpgradeLabel->setText(
        ::Vellgate::Core::Util::StringExtensions::Format(_strings->Get(NoteKey).value_or(NoteKey), title));
}

void WorkshopRequireRoomUpgradeElement::Hide() { sceneObject()->SetActive(false); }

bool WorkshopRequireRoomUpgradeElement::shown() const { return sceneObject()->activeSelf(); }

void WorkshopRequireRoomUpgradeElement::Showing() {
    // The hasObjects test keeps a repeated Showing from adding a second model; Hid clears the
    // image so that the next one builds it again.
    if (_modelRenderer && _modelSetup.modelTemplate && !_modelRenderer->hasObjects())
        _modelRenderer->InstantiateAndAddObject(_modelSetup);
}

void WorkshopRequireRoomUpgradeElement::Hid() {
    if (_modelRenderer) _modelRenderer->Clear();
}

void WorkshopRequireRoomUpgradeElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _requireRoomUpgradeLabel = map.Map(_requireRoomUpgradeLabel);
    _modelRenderer = map.Map(_modelRenderer);
}

void WorkshopRequireRoomUpgradeElement::Reflect(Engine::TypeBuilder<WorkshopRequireRoomUpgradeElement>& t) {
    using E = WorkshopRequireRoomUpgradeElement;
    t.Name("WorkshopRequireRoomUpgradeElement")
        .Base<Engine::Behaviour>()
        .Field("_requireRoomUpgradeLabel", &E::_requireRoomUpgradeLabel)
        .Field("_modelRenderer", &E::_modelRenderer)
        .Field("_modelSetup", &E::_modelSetup);
}

} // namespace Vellgate::UI::Menu::Workshop
