/*
 * Asks the UI system for the named sound, but only after checking for a name and for installed
 * view services.
 */
#include "ui/core/TabSelectSound.h"

#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Core {

std::unique_ptr<IUISound> CreateTabSelectSound(const std::string& audioDefinition) {
    if (audioDefinition.empty() || !ViewServices::installed()) return nullptr;
    return View::system().CreateSound(audioDefinition);
}

} // namespace Vellgate::UI::Core
