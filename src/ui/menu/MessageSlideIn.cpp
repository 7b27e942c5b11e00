/*
 * Copies the payload's title and message into two labels as the slide-in is shown, skipping a
 * label that is not set.
 */
#include "ui/menu/MessageSlideIn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Menu {

void MessageSlideIn::Showing() {
    if (_titleLabel) _titleLabel->setText(payload().title);
    if (_subTitleLabel) _subTitleLabel->setText(payload().message);
}

// Copied label pointers may still refer to the template, so they are remapped for the clone to
// write to its own.
void MessageSlideIn::OnCloned(const Engine::CloneMap& map) {
    SlideInOf::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _subTitleLabel = map.Map(_subTitleLabel);
}

void MessageSlideIn::Reflect(Engine::TypeBuilder<MessageSlideIn>& t) {
    t.Name("MessageSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_titleLabel", &MessageSlideIn::_titleLabel)
        .Field("_subTitleLabel", &MessageSlideIn::_subTitleLabel);
}

} // namespace Vellgate::UI::Menu
