#pragma once
// How an assignee (a crew character or a robot) is drawn in the UI: its
// name, its menu model, its materials, its placements in the views that
// show it and its colour. onPresentationChanged is raised with the new
// menu model template when it changes (a character whose skin changed).

#include "engine/base/Event.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Vellgate::Hideout {
class ColorAffinity;
}

namespace Vellgate::UI::Presentation {

class UIAnimatable;
struct AssigneeMaterials;
struct TransformSetup;

class IAssigneePresentation {
public:
    virtual ~IAssigneePresentation() = default;
    virtual std::string displayName() const = 0;
    virtual UIAnimatable* uiTemplate() const = 0;
    virtual std::shared_ptr<Engine::Material> defaultMaterial() const = 0;
    virtual const AssigneeMaterials* assigneeMaterials() const = 0;
    virtual const TransformSetup& uiTransformSetup() const = 0;
    virtual const TransformSetup& inWorldTransformSetup() const = 0;
    virtual const TransformSetup& uiThumbnailTransformSetup() const = 0;
    virtual bool thumbnailForceStillIdle() const = 0;
    virtual const TransformSetup& uiAssigneePopupCellTransformSetup() const = 0;
    virtual const TransformSetup& uiResearchAssignmentCellTransformSetup() const = 0;
    virtual const Hideout::ColorAffinity* colorAffinity() const = 0;
    virtual Engine::EventView<UIAnimatable*> onPresentationChanged() = 0;
};

} // namespace Vellgate::UI::Presentation
