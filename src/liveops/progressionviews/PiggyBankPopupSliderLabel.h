#pragma once
// A mark under the piggy bank's bar (the minimum or the capacity): ticked
// once the bank's state reaches _checkedState, else showing its value; it
// sits at the local x it is given.

#include "engine/scene/Behaviour.h"
#include "liveops/progressionviews/PiggyBankPopupElement.h"

#include <string>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::ProgressionViews {

class PiggyBankPopupSliderLabel : public Engine::Behaviour {
public:
    using PiggyBankState = PiggyBankPopupElement::PiggyBankState;

    PiggyBankPopupSliderLabel() = default;
    // A copy (an instantiated template) takes the designer data only.
    PiggyBankPopupSliderLabel(const PiggyBankPopupSliderLabel& other)
        : Engine::Behaviour(other), _uncheckedText(other._uncheckedText), _rectTransform(other._rectTransform),
          _unchecked(other._unchecked), _checked(other._checked), _checkedState(other._checkedState) {}

    Engine::Label* _uncheckedText = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::SceneObject* _unchecked = nullptr;
    Engine::SceneObject* _checked = nullptr;
    PiggyBankState _checkedState = PiggyBankState::MaxPayout;

    void Setup(PiggyBankState currentState, const std::string& displayValue, float localXPos);
    bool checked() const { return _isChecked; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankPopupSliderLabel>& t);

private:
    bool _isChecked = false;
};

} // namespace Vellgate::LiveOps::ProgressionViews
