#pragma once
// The code entry of the support popup, as a thin adapter over the promo
// codes: the typed text goes to PromoCodeService.ActivateCode; a failure's
// message becomes the shown error text; a completion closes the current
// popup and, when the payload holds loot, shows the restored-items popup
// with it. The view that hosts the field hands in how to close and show.

#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Online {

class PromoCodeService;
struct PromoCodePayload;

class RestoreCodeField {
public:
    RestoreCodeField(std::shared_ptr<PromoCodeService> service, std::function<void()> closeCurrentPopup,
                     std::function<void(PromoCodePayload&)> showRestoredItems);

    void Submit(const std::string& typedText);
    const std::string& errorText() const { return _errorText; }

private:
    std::shared_ptr<PromoCodeService> _service;
    std::function<void()> _closeCurrentPopup;
    std::function<void(PromoCodePayload&)> _showRestoredItems;
    std::string _errorText;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Online
