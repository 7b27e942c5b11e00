#pragma once
// The offer shown when a run cannot start for want of energy (the popup
// registry's buyEnergyOrChallengeAttemptPopup). Least form: the reason
// (the template's "NotEnoughAttemptsPopupHeader" and
// "NotEnoughAttemptsPopupOutOfEnergy") and an OK button (_okButton) that
// closes it, as the back key does; the events issue gives it the energy
// and attempt offers and the challenge event of its payload.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class BuyEnergyOrChallengeAttemptPopup : public Core::Popup {
public:
    BuyEnergyOrChallengeAttemptPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    BuyEnergyOrChallengeAttemptPopup(const BuyEnergyOrChallengeAttemptPopup& other)
        : Core::Popup(other), _okButton(other._okButton) {}

    Engine::Button* _okButton = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BuyEnergyOrChallengeAttemptPopup>& t);

protected:
    void Loaded() override;

private:
    Engine::Subscription _okClicked;
};

} // namespace Vellgate::UI::Menu
