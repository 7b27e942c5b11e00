#pragma once
// The research room's model shows a robot on its build plate, two room
// state presentations over one base:
// - ResearchActiveRobotPresentation (the working and finished states):
//   while a research runs, _robotToShow is placed under _robotAnchor in its
//   in-world setup, every mesh renderer of the copy gets the robot's
//   research-progress material (its colour's shared parameters) and a
//   property block with "_BottomYPosition" and "_TopYPosition" = the
//   lowest and highest y of the renderers' combined bounds; each frame
//   "_Progress" = 1 − time left ÷ total time (hours, double precision, not
//   clamped: an overdue research shows more than 1), on the research
//   room's own clock.
// - ResearchInActiveRobotPresentation (the default state): while no
//   research runs, _robotToShow is placed the same way with
//   _idleRobotMaterial on every mesh renderer and no properties.
// Leaving the state destroys the copy. No robot, no model or no room
// places nothing. The research slots do not name the robot they build, so
// the designer names it on the presentation.
//
// The robot service and the research room come through InitializeType.

#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "hideout/IEffectsStatePresentation.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Material;
class MeshRenderer;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IRobotService;
class RobotParameters;
} // namespace Vellgate::Crew

namespace Vellgate::Hideout {
class ResearchRoom;
}

namespace Vellgate::Hideout::Presentation {

class ResearchRobotPresentation : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    static constexpr const char* ProgressProperty = "_Progress";
    static constexpr const char* BottomProperty = "_BottomYPosition";
    static constexpr const char* TopProperty = "_TopYPosition";

    RoomEffectsStateKey* _stateKey = nullptr;
    Engine::Transform* _robotAnchor = nullptr;
    Crew::RobotParameters* _robotToShow = nullptr;

    // 1 − left ÷ total in hours; above 1 once the research is overdue.
    static double Progress(Engine::TimeSpan timeLeft, Engine::TimeSpan totalTime);

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnLeftState() override { RemoveRobot(); }
    void Update() override {}

    // The placed copy; null while nothing is shown.
    Engine::SceneObject* shownRobot() const { return _shown.get(); }

    static void InitializeType(Engine::Provider<Crew::IRobotService> robots,
                               Engine::Provider<Hideout::ResearchRoom> researchRoom);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ResearchRobotPresentation>& t);

protected:
    static std::shared_ptr<Hideout::ResearchRoom> Room();
    // Places the robot and gives its mesh renderers the material; false when nothing was placed.
    bool ShowRobot(const std::shared_ptr<Engine::Material>& material);
    void RemoveRobot();

    std::vector<Engine::MeshRenderer*> _renderers;

private:
    Engine::Handle<Engine::SceneObject> _shown;
};

class ResearchActiveRobotPresentation final : public ResearchRobotPresentation {
public:
    void OnEnteredState() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<ResearchActiveRobotPresentation>& t);

private:
    void WriteProgress(double progress);

    Engine::MaterialPropertyBlock _block;
    bool _running = false;
};

class ResearchInActiveRobotPresentation final : public ResearchRobotPresentation {
public:
    std::shared_ptr<Engine::Material> _idleRobotMaterial;

    void OnEnteredState() override;

    static void Reflect(Engine::TypeBuilder<ResearchInActiveRobotPresentation>& t);
};

} // namespace Vellgate::Hideout::Presentation
