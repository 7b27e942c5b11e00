/*
 * Swaps the pig's model when the bank's state changes. The base class's Update stores the new
 * numbers and calls UpdateState, which removes the old model, picks a template by state and
 * instantiates it.
 */
#include "liveops/progressionviews/PiggyBankModelElement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::LiveOps::ProgressionViews {

void PiggyBankModelElement::UpdateState(const PiggyBankPopupData& data) {
    (void)data;
    // A new amount within the same state keeps the model, so a refresh does not rebuild it.
    if (!stateChanged()) return;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (_model && scenes) scenes->Destroy(_model);
    // Cleared before the early return below, so no pointer to a destroyed model remains when no
    // new one is made.
    _model = nullptr;
    const PiggyBankState state = currentState();
    Engine::SceneObject* chosen = state == PiggyBankState::MaxPayout        ? _maxPayoutState
                                  : state == PiggyBankState::AboveMinPayout ? _minPayoutState
                                                                            : _noPayoutState;
    _shownTemplate = chosen;
    if (!chosen || !scenes) return;
    // Without a _modelParent the model goes under this element's own transform.
    _model = scenes->Instantiate(*chosen, _modelParent ? _modelParent : sceneObject()->transform());
    // Switched on explicitly, so the template itself may be inactive.
    _model->SetActive(true);
}

// _model is not mapped: the copy constructor leaves it null, and the clone makes its own.
void PiggyBankModelElement::OnCloned(const Engine::CloneMap& map) {
    PiggyBankPopupElement::OnCloned(map);
    _modelParent = map.Map(_modelParent);
    _noPayoutState = map.Map(_noPayoutState);
    _minPayoutState = map.Map(_minPayoutState);
    _maxPayoutState = map.Map(_maxPayoutState);
}

void PiggyBankModelElement::Reflect(Engine::TypeBuilder<PiggyBankModelElement>& t) {
    using C = PiggyBankModelElement;
    t.Name("PiggyBankModelElement")
        .Base<PiggyBankPopupElement>()
        .Field("_modelParent", &C::_modelParent)
        .Field("_noPayoutState", &C::_noPayoutState)
        .Field("_minPayoutState", &C::_minPayoutState)
        .Field("_maxPayoutState", &C::_maxPayoutState);
}

} // namespace Vellgate::LiveOps::ProgressionViews
