#pragma once
// The new-assignee marker of one selection card: shown while the save's
// inventory marks the card's assignee id as new and the card looks normal;
// selecting the card clears the saved flag for good. Refreshed when
// enabled and at every change of the card's look or selection.
//
// The save game comes through the view services, found on first use;
// without view services (a card drawn outside the game) nothing is new.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class AssigneeSelectionCard;

class AssigneeSelectionNewStateController : public Engine::Behaviour {
public:
    AssigneeSelectionNewStateController() = default;
    // A copy (an instantiated template) takes the designer data only.
    AssigneeSelectionNewStateController(const AssigneeSelectionNewStateController& other)
        : Engine::Behaviour(other), _card(other._card) {}

    // Designer data.
    AssigneeSelectionCard* _card = nullptr;

    void Refresh();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeSelectionNewStateController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _appearanceChanged;
    Engine::Subscription _selectedChanged;
};

} // namespace Vellgate::UI::Presentation
