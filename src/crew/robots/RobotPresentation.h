#pragma once
// How a robot is drawn in the UI (IAssigneePresentation): its name, its
// colour and its menu model. The model is assembled from the robot's
// preset by the robot model generator the first time a view asks for it,
// under a template root of its own (never awake, never found by the scene
// searches), and every view then copies that template. Robots never
// change their model, so onPresentationChanged is never raised.
//
// The generator comes through InitializeType; without one (no model kit
// in the game's data) uiTemplate is null and the views show no model.
// Robots have no render-texture materials of their own (null), and every
// placement is the identity setup.

#include "engine/base/Event.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Handle.h"
#include "ui/presentation/IAssigneePresentation.h"

namespace Vellgate::Crew {
class RobotParameters;
}

namespace Vellgate::Crew::Robots {

class RobotModelGenerator;
class RobotUIAnimation;

class RobotPresentation final : public UI::Presentation::IAssigneePresentation {
public:
    explicit RobotPresentation(const RobotParameters& parameters) : _parameters(&parameters) {}
    RobotPresentation(const RobotPresentation&) = delete;
    RobotPresentation& operator=(const RobotPresentation&) = delete;

    std::string displayName() const override;
    // Built on first call; null without a generator or a scene manager.
    UI::Presentation::UIAnimatable* uiTemplate() const override;
    std::shared_ptr<Engine::Material> defaultMaterial() const override { return nullptr; }
    const UI::Presentation::AssigneeMaterials* assigneeMaterials() const override { return nullptr; }
    const UI::Presentation::TransformSetup& uiTransformSetup() const override;
    const UI::Presentation::TransformSetup& inWorldTransformSetup() const override;
    const UI::Presentation::TransformSetup& uiThumbnailTransformSetup() const override;
    bool thumbnailForceStillIdle() const override { return false; }
    const UI::Presentation::TransformSetup& uiAssigneePopupCellTransformSetup() const override;
    const UI::Presentation::TransformSetup& uiResearchAssignmentCellTransformSetup() const override;
    const Hideout::ColorAffinity* colorAffinity() const override;
    Engine::EventView<UI::Presentation::UIAnimatable*> onPresentationChanged() override { return _changed.view(); }

    static void InitializeType(Engine::Provider<RobotModelGenerator> generator);
    static void ResetTypeForTests();

private:
    const RobotParameters* _parameters;
    mutable Engine::Handle<RobotUIAnimation> _uiTemplate;
    Engine::Event<UI::Presentation::UIAnimatable*> _changed;
};

} // namespace Vellgate::Crew::Robots
