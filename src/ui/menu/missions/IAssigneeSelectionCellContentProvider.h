#pragma once
// What a chooser cell or a team card shows of one assignee: its ability
// (icon, name, description; whether it has one at all), its colour, its
// UI model template and placement, the value the cell shows with its
// colour bonus and value icon, and its new-item flag in the save's
// inventory (setting it writes the flag).

#include <string>

namespace Engine {
class SceneObject;
}
namespace Vellgate::Hideout {
class ColorAffinity;
class IAssignee;
} // namespace Vellgate::Hideout
namespace Vellgate::UI::Presentation {
struct TransformSetup;
}

namespace Vellgate::UI::Menu::Missions {

class IAssigneeSelectionCellContentProvider {
public:
    virtual ~IAssigneeSelectionCellContentProvider() = default;
    virtual std::string abilityIcon() const = 0;
    virtual std::string abilityDescription() const = 0;
    virtual std::string abilityTitle() const = 0;
    virtual const Hideout::ColorAffinity* colorAffinity() const = 0;
    virtual bool showAbility() const = 0;
    // Null while the assignee has no UI model.
    virtual const Engine::SceneObject* uiTemplate() const = 0;
    virtual const Presentation::TransformSetup* uiTemplateTransformSetup() const = 0;
    virtual float value() const = 0;
    virtual float bonusValue() const = 0;
    virtual std::string valueTypeIcon() const = 0;
    virtual Hideout::IAssignee* assignee() const = 0;
    virtual bool isNew() const = 0;
    virtual void setIsNew(bool value) = 0;
};

} // namespace Vellgate::UI::Menu::Missions
