/*
 * Creates a view's sound on the first call that can make one and plays that same instance from
 * then on.
 */
#include "ui/menu/SlideInSound.h"

#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Menu {

void SlideInSound::Play(const std::string& definition) {
    if (!_made && !definition.empty() && Core::ViewServices::installed()) {
        // Set before the creation, so it is tried once; a later call with another definition still
        // plays the first sound.
        _made = true;
        _instance = Core::View::system().CreateSound(definition);
    }
    if (_instance) _instance->Play();
}

} // namespace Vellgate::UI::Menu
