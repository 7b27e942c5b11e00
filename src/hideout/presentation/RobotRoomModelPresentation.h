#pragma once
// The robot room's model shows the robot the player has raised highest, a
// room state presentation: entering its state places a copy of the menu
// model of the unlocked robot with the highest level (the first of the
// unlocked list among equals) under _robotRoot and plays its free idle;
// leaving destroys it. No unlocked robot, or a robot without a model,
// places nothing. The robot service comes through InitializeType.

#include "engine/reflect/Provider.h"
#include "hideout/presentation/PlacedModelPresentation.h"

namespace Engine {
class CloneMap;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IRobotService;
}

namespace Vellgate::Hideout::Presentation {

class RobotRoomModelPresentation final : public PlacedModelPresentation {
public:
    Engine::Transform* _robotRoot = nullptr;

    void OnEnteredState() override;

    static void InitializeType(Engine::Provider<Crew::IRobotService> robots);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RobotRoomModelPresentation>& t);
};

} // namespace Vellgate::Hideout::Presentation
