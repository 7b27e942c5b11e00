/*
 * Fills the title label from the payload's key when the slide-in is shown; a key without a text
 * gives an empty title rather than leaving an earlier one in place.
 */
#include "ui/menu/BonusEventCompletedSlideIn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"

namespace Vellgate::UI::Menu {

void BonusEventCompletedSlideIn::Showing() {
    if (_titleLabel) _titleLabel->setText(strings().Get(payload().titleKey).value_or(std::string()));
}

void BonusEventCompletedSlideIn::OnCloned(const Engine::CloneMap& map) {
    SlideInOf::OnCloned(map);
    // The copied pointer still names the template's label until this line.
    _titleLabel = map.Map(_titleLabel);
}

void BonusEventCompletedSlideIn::Reflect(Engine::TypeBuilder<BonusEventCompletedSlideIn>& t) {
    t.Name("BonusEventCompletedSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_titleLabel", &BonusEventCompletedSlideIn::_titleLabel);
}

} // namespace Vellgate::UI::Menu
