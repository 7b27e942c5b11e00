#include "interactables/KeycardService.h"

namespace Vellgate::Interactables {

void KeycardService::SetAvailable(bool available) {
    if (_available == available) return;
    _available = available;
    _changed.Publish(available);
}

} // namespace Vellgate::Interactables
