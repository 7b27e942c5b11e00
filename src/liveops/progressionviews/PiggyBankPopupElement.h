#pragma once
// A part of the piggy bank's main popup that follows the bank: each update
// hands it the amount, the minimum payout and the capacity. The state is
// MaxPayout at the capacity, else AboveMinPayout from the minimum on, else
// NoPayout. A part rebuilds what depends on the state only on the first
// update and when the state changed (stateChanged); what follows the
// amount it refreshes on every update.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::ProgressionViews {

struct PiggyBankPopupData {
    int currentPayout = 0;
    int minPayoutValue = 0;
    int maxPayoutValue = 0;
    bool operator==(const PiggyBankPopupData&) const = default;
};

class PiggyBankPopupElement : public Engine::Behaviour {
public:
    enum class PiggyBankState { NoPayout = 0, AboveMinPayout = 1, MaxPayout = 2 };

    static PiggyBankState StateOf(const PiggyBankPopupData& data);

    // Runs the part's update, then remembers the state.
    void Update(const PiggyBankPopupData& data);
    PiggyBankState currentState() const { return StateOf(_data); }
    bool stateChanged() const { return !_initialized || currentState() != _lastState; }

    static void Reflect(Engine::TypeBuilder<PiggyBankPopupElement>& t);

protected:
    PiggyBankPopupElement() = default;
    PiggyBankPopupElement(const PiggyBankPopupElement& other) : Engine::Behaviour(other) {}

    virtual void UpdateState(const PiggyBankPopupData& data) = 0;

    bool _initialized = false;
    PiggyBankPopupData _data;
    PiggyBankState _lastState = PiggyBankState::NoPayout;
};

} // namespace Vellgate::LiveOps::ProgressionViews
