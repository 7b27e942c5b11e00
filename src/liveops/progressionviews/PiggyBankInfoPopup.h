#pragma once
// The piggy bank's explanation (the popup registry's piggyBankInfoPopup):
// its texts come from the template; once shown it runs the payload's
// openAction, and its button runs buttonAction.

#include "engine/base/Subscription.h"
#include "ui/core/PopupOf.h"

#include <functional>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::ProgressionViews {

struct PiggyBankInfoPopupPayload {
    std::function<void()> buttonAction;
    std::function<void()> openAction;
};

class PiggyBankInfoPopup : public UI::Core::PopupOf<PiggyBankInfoPopupPayload> {
public:
    using Payload = PiggyBankInfoPopupPayload;

    PiggyBankInfoPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    PiggyBankInfoPopup(const PiggyBankInfoPopup& other)
        : UI::Core::PopupOf<PiggyBankInfoPopupPayload>(other), _button(other._button) {}

    Engine::Button* _button = nullptr;

    void ButtonClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankInfoPopup>& t);

protected:
    void Loaded() override;
    void Showed() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::ProgressionViews
