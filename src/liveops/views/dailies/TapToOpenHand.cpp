/*
 * Ends the hint by running the base class's stop first and its own sprite change second.
 */
#include "liveops/views/dailies/TapToOpenHand.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Vellgate::LiveOps::Views::Dailies {

void TapToOpenHand::Disabled() {
    UI::Menu::TapToPlayHand::Disabled();
    // Comes last so that _handSprite stays whatever the base call showed; without an image this
    // step is skipped.
    if (_tapToPlayImage) _tapToPlayImage->setSprite(_handSprite);
}

void TapToOpenHand::Reflect(Engine::TypeBuilder<TapToOpenHand>& t) {
    t.Name("TapToOpenHand").Base<UI::Menu::TapToPlayHand>();
}

} // namespace Vellgate::LiveOps::Views::Dailies
