/*
 * Adds an event to the after-draw step, published last because listeners count on the base's step
 * being finished.
 */
#include "ui/presentation/UI3DImageWithEvent.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Presentation {

void UI3DImageWithEvent::OnAfterRendered() {
    UI3DImage::OnAfterRendered();
    _onAfterRendered.Publish();
}

void UI3DImageWithEvent::Reflect(Engine::TypeBuilder<UI3DImageWithEvent>& t) {
    t.Name("UI3DImageWithEvent").Base<UI3DImage>();
}

} // namespace Vellgate::UI::Presentation
