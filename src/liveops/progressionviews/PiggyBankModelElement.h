#pragma once
// The pig of the piggy bank's main popup: on the first update and on each
// state change the model of the state (_noPayoutState, _minPayoutState,
// _maxPayoutState) replaces the one shown under _modelParent.

#include "liveops/progressionviews/PiggyBankPopupElement.h"

namespace Engine {
class CloneMap;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::ProgressionViews {

class PiggyBankModelElement : public PiggyBankPopupElement {
public:
    PiggyBankModelElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    PiggyBankModelElement(const PiggyBankModelElement& other)
        : PiggyBankPopupElement(other), _modelParent(other._modelParent), _noPayoutState(other._noPayoutState),
          _minPayoutState(other._minPayoutState), _maxPayoutState(other._maxPayoutState) {}

    Engine::Transform* _modelParent = nullptr;
    Engine::SceneObject* _noPayoutState = nullptr;
    Engine::SceneObject* _minPayoutState = nullptr;
    Engine::SceneObject* _maxPayoutState = nullptr;

    // The template of the model shown now; null before the first update.
    const Engine::SceneObject* shownTemplate() const { return _shownTemplate; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankModelElement>& t);

protected:
    void UpdateState(const PiggyBankPopupData& data) override;

private:
    Engine::SceneObject* _model = nullptr;
    const Engine::SceneObject* _shownTemplate = nullptr;
};

} // namespace Vellgate::LiveOps::ProgressionViews
