/*
 * Reduces the bank's numbers to one of three states and runs the update that the derived elements
 * fill in through UpdateState.
 */
#include "liveops/progressionviews/PiggyBankPopupElement.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::ProgressionViews {

// Full is tested first, so a bank whose minimum equals its maximum counts as full there.
PiggyBankPopupElement::PiggyBankState PiggyBankPopupElement::StateOf(const PiggyBankPopupData& data) {
    if (data.currentPayout == data.maxPayoutValue) return PiggyBankState::MaxPayout;
    if (data.currentPayout >= data.minPayoutValue) return PiggyBankState::AboveMinPayout;
    return PiggyBankState::NoPayout;
}

void PiggyBankPopupElement::Update(const PiggyBankPopupData& data) {
    _data = data;
    UpdateState(data);
    // Recorded only after UpdateState, which still needs the previous state to detect a change.
    _lastState = currentState();
    _initialized = true;
}

void PiggyBankPopupElement::Reflect(Engine::TypeBuilder<PiggyBankPopupElement>& t) {
    t.Name("PiggyBankPopupElement").Base<Engine::Behaviour>();
}

} // namespace Vellgate::LiveOps::ProgressionViews
