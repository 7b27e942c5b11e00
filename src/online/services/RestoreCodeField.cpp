#include "online/services/RestoreCodeField.h"

#include "engine/base/Errors.h"
#include "online/services/PromoCodeService.h"

namespace Vellgate::Online {

RestoreCodeField::RestoreCodeField(std::shared_ptr<PromoCodeService> service, std::function<void()> closeCurrentPopup,
                                   std::function<void(PromoCodePayload&)> showRestoredItems)
    : _service(std::move(service)), _closeCurrentPopup(std::move(closeCurrentPopup)),
      _showRestoredItems(std::move(showRestoredItems)) {
    if (!_service) throw Engine::ArgumentNullError("service");
}

void RestoreCodeField::Submit(const std::string& typedText) {
    const std::weak_ptr<bool> alive = _alive;
    _service->ActivateCode(
        typedText,
        [this, alive](PromoCodePayload& payload) {
            if (alive.expired()) return;
            _errorText.clear();
            if (_closeCurrentPopup) _closeCurrentPopup();
            if (payload.lootItems && !payload.lootItems->empty() && _showRestoredItems) _showRestoredItems(payload);
        },
        [this, alive](const std::string& message) {
            if (!alive.expired()) _errorText = message;
        });
}

} // namespace Vellgate::Online
