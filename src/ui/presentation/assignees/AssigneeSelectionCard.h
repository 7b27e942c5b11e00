#pragma once
// One selection card of an assignee (a crew character or a robot): its
// star row, its selected frame and drop shadow, and three status icons
// (locked, away on an assignment, level-up available) refreshed from the
// assignee's stats. Raises pressed(card, assignee) when its button is
// pressed.
//
// Least form: the thumbnail model, the card frame's colour presets and the
// new marker's frame (the card module) join with the assignees' UI models;
// the card shows the new marker as one object.

#include "core/values/EventVariable.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "ui/presentation/AssigneeUIAppearanceState.h"

#include <memory>

namespace Engine {
class Button;
class CloneMap;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IAssigneeStats;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Presentation {

class AssigneeStarDisplay;

class AssigneeSelectionCard : public Engine::Behaviour {
public:
    AssigneeSelectionCard() = default;
    // A copy (an instantiated template) takes the designer data only.
    AssigneeSelectionCard(const AssigneeSelectionCard& other);
    ~AssigneeSelectionCard() override;

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::SceneObject* _selectedFrame = nullptr;
    Engine::SceneObject* _awayIcon = nullptr;
    Engine::SceneObject* _lockedIcon = nullptr;
    Engine::SceneObject* _levelUpIcon = nullptr;
    Engine::SceneObject* _dropShadow = nullptr;
    Engine::SceneObject* _newMarker = nullptr;
    AssigneeStarDisplay* _evolutionStars = nullptr;
    Core::BaseLayout* _statusLayout = nullptr;

    Crew::IAssigneeStats* assignee() const { return _assignee; }
    void setAssignee(Crew::IAssigneeStats* value) { _assignee = value; }
    ::Vellgate::Core::Values::EventVariable<AssigneeUIAppearanceState>& appearanceState() { return _appearanceState; }
    ::Vellgate::Core::Values::EventVariable<bool>& selected() { return _selected; }
    Engine::EventView<AssigneeSelectionCard&, Crew::IAssigneeStats&> pressed() { return _pressed.view(); }

    void OnPressed();
    void SetAppearance(AssigneeUIAppearanceState state) { _appearanceState.setValue(state); }
    void SetLocked();
    void RefreshStats();
    void SetSelectedState(bool selected);
    // Stops the transform's running scale tween without completing it and
    // tweens the uniform scale to scale (at once for a duration of 0).
    void SetSize(float scale, Engine::Ease ease, float animationDuration);
    void HideEvolutionStar();
    void SetNewActive(bool state);
    bool newActive() const { return _newActive; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeSelectionCard>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Crew::IAssigneeStats* _assignee = nullptr;
    ::Vellgate::Core::Values::EventVariable<AssigneeUIAppearanceState> _appearanceState{
        AssigneeUIAppearanceState::Normal};
    ::Vellgate::Core::Values::EventVariable<bool> _selected{false};
    Engine::Event<AssigneeSelectionCard&, Crew::IAssigneeStats&> _pressed;
    Engine::Subscription _clicked;
    std::shared_ptr<Engine::Tween> _sizeTween;
    bool _newActive = false;
};

} // namespace Vellgate::UI::Presentation
