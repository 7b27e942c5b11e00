/*
 * Fills the two labels of the failed purchase notice from the string table each time it is about
 * to show, so a language change is picked up at the next showing.
 */
#include "ui/menu/PurchaseFailedSlidein.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"

namespace Vellgate::UI::Menu {

void PurchaseFailedSlidein::Showing() {
    // A missing string gives an empty label, not the key.
    if (_titleLabel) _titleLabel->setText(strings().Get("PurchaseFailed").value_or(std::string()));
    if (_subTitleLabel) _subTitleLabel->setText(strings().Get("PurchaseTryAgain").value_or(std::string()));
}

void PurchaseFailedSlidein::OnCloned(const Engine::CloneMap& map) {
    SlideIn::OnCloned(map);
    // Without the mapping a copy would write into the template's labels.
    _titleLabel = map.Map(_titleLabel);
    _subTitleLabel = map.Map(_subTitleLabel);
}

void PurchaseFailedSlidein::Reflect(Engine::TypeBuilder<PurchaseFailedSlidein>& t) {
    t.Name("PurchaseFailedSlidein")
        .Base<Core::SlideInBase>()
        .Field("_titleLabel", &PurchaseFailedSlidein::_titleLabel)
        .Field("_subTitleLabel", &PurchaseFailedSlidein::_subTitleLabel);
}

} // namespace Vellgate::UI::Menu
