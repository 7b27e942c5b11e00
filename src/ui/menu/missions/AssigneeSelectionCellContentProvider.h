#pragma once
// The common part of a chooser cell's content for assignees of kind T: the
// assignee itself, its colour, its UI model (from its presentation, placed
// by the setup given), and its new-item flag in the save's inventory (a
// null inventory: nothing is new and setIsNew does nothing). An assignee
// with no ability shows none. Variants give the value, the bonus and the
// value icon.

#include "crew/IAssigneeStats.h"
#include "economy/records/INewItemFlags.h"
#include "hideout/IAssignee.h"
#include "hideout/IColorAffinity.h"
#include "ui/menu/missions/IAssigneeSelectionCellContentProvider.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/UIAnimatable.h"

namespace Vellgate::UI::Menu::Missions {

template <class T>
class AssigneeSelectionCellContentProvider : public IAssigneeSelectionCellContentProvider {
public:
    AssigneeSelectionCellContentProvider(Economy::INewItemFlags* inventory, T& assignee,
                                         const Presentation::TransformSetup* transformSetup)
        : _inventory(inventory), _assignee(&assignee), _transformSetup(transformSetup) {}

    std::string abilityIcon() const override { return {}; }
    std::string abilityDescription() const override { return {}; }
    std::string abilityTitle() const override { return {}; }
    bool showAbility() const override { return false; }
    const Hideout::ColorAffinity* colorAffinity() const override {
        const auto* colored = dynamic_cast<const Hideout::IColorAffinity*>(_assignee);
        return colored ? colored->colorAffinity() : nullptr;
    }
    const Engine::SceneObject* uiTemplate() const override {
        const auto* stats = dynamic_cast<const Crew::IAssigneeStats*>(_assignee);
        const Presentation::IAssigneePresentation* look = stats ? stats->presentation() : nullptr;
        const Presentation::UIAnimatable* model = look ? look->uiTemplate() : nullptr;
        return model ? model->sceneObject() : nullptr;
    }
    const Presentation::TransformSetup* uiTemplateTransformSetup() const override { return _transformSetup; }
    Hideout::IAssignee* assignee() const override { return _assignee; }
    bool isNew() const override { return _inventory && _inventory->IsNew(_assignee->assigneeId()); }
    void setIsNew(bool value) override {
        if (_inventory) _inventory->SetIsNew(_assignee->assigneeId(), value);
    }

protected:
    T& typedAssignee() const { return *_assignee; }

private:
    Economy::INewItemFlags* _inventory;
    T* _assignee;
    const Presentation::TransformSetup* _transformSetup;
};

} // namespace Vellgate::UI::Menu::Missions
