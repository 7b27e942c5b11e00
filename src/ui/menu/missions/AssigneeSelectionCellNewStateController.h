#pragma once
// The new mark of a chooser cell: while enabled it follows the cell's
// selection and availability. A selected cell clears its assignee's
// new-item flag for good and hides the mark; an available one shows the
// mark while its assignee is new; an unavailable one never shows it.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu::Missions {

class AssigneeSelectionCell;

class AssigneeSelectionCellNewStateController : public Engine::Behaviour {
public:
    AssigneeSelectionCellNewStateController() = default;
    AssigneeSelectionCellNewStateController(const AssigneeSelectionCellNewStateController& other)
        : Engine::Behaviour(other), _cell(other._cell) {}

    // Designer data.
    AssigneeSelectionCell* _cell = nullptr;

    void Refresh();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeSelectionCellNewStateController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _selectedChanged;
    Engine::Subscription _availableChanged;
    Engine::Subscription _initialized;
};

} // namespace Vellgate::UI::Menu::Missions
