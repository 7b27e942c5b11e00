/*
 * Writes one loot's icon and amount into a row element and has the layout realign the pieces.
 * SetAmount can be called again on the same element, and an icon, label or layout that was not
 * assigned is skipped.
 */
#include "ui/presentation/celebration/CelebrationContentAmount.h"

#include "core/util/NumberExtensions.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/HorizontalLayout.h"

namespace Vellgate::UI::Presentation {

void CelebrationContentAmount::SetAmount(const Economy::Loot& loot) {
    if (_icon) _icon->setSprite(loot.icon());
    if (_label) {
        std::string text = ::Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(loot.amount());
        // The same text again still redraws (the label may have been scaled in between).
        if (_label->text() == text) _label->setText(std::string());
        _label->setText(std::move(text));
    }
    // Align comes last because the new text and sprite can change the sizes it has to arrange.
    if (_layout) _layout->Align();
}

// The copied pointers still name the template's parts; mapping them makes SetAmount write to the
// clone's own.
void CelebrationContentAmount::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _icon = map.Map(_icon);
    _label = map.Map(_label);
    _layout = map.Map(_layout);
}

void CelebrationContentAmount::Reflect(Engine::TypeBuilder<CelebrationContentAmount>& t) {
    t.Name("CelebrationContentAmount")
        .Base<Engine::Behaviour>()
        .Field("_icon", &CelebrationContentAmount::_icon)
        .Field("_label", &CelebrationContentAmount::_label)
        .Field("_layout", &CelebrationContentAmount::_layout);
}

} // namespace Vellgate::UI::Presentation
