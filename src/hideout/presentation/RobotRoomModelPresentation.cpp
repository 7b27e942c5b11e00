/*
 * Shows a copy of one robot's menu model under _robotRoot while the state lasts. Entry follows a
 * chain from the provider to the service, the robot, its presentation and its template, and a null
 * at any link ends it with nothing placed. The base class keeps the copy's handle and removes the
 * copy. The robot is chosen at entry only, so a level gained later shows at the next entry.
 */
#include "hideout/presentation/RobotRoomModelPresentation.h"

#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hideout/RoomEffectsStateKey.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/UIAnimatable.h"

#include <utility>

namespace Vellgate::Hideout::Presentation {

namespace {
// Shared by all instances and built on first use.
Engine::Provider<Crew::IRobotService>& RoomRobots() {
    static Engine::Provider<Crew::IRobotService> provider;
    return provider;
}
} // namespace

void RobotRoomModelPresentation::InitializeType(Engine::Provider<Crew::IRobotService> robots) {
    RoomRobots() = std::move(robots);
}

void RobotRoomModelPresentation::ResetTypeForTests() { RoomRobots() = nullptr; }

void RobotRoomModelPresentation::OnEnteredState() {
    // Removes the copy of an earlier entry before the checks below, so a failed entry leaves the
    // room empty instead of showing an outdated robot.
    OnLeftState();
    const auto& provider = RoomRobots();
    const std::shared_ptr<Crew::IRobotService> robots = provider ? provider() : nullptr;
    const Crew::IRobotData* robot = robots ? robots->GetUnlockedRobotWithHighestLevel() : nullptr;
    const UI::Presentation::IAssigneePresentation* presentation = robot ? robot->presentation() : nullptr;
    const UI::Presentation::UIAnimatable* model = presentation ? presentation->uiTemplate() : nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!model || !scenes || !_robotRoot) return;
    UI::Presentation::UIAnimatable* copy = scenes->Instantiate(*model, _robotRoot);
    // The handle must be set for OnLeftState to find the copy; without it the model would stay
    // after the state is left.
    _placed = copy->sceneObject();
    copy->PlayFreeIdleAnimation();
}

// The base empties the handle, and the root is remapped so that the clone places its robot under
// its own root.
void RobotRoomModelPresentation::OnCloned(const Engine::CloneMap& map) {
    PlacedModelPresentation::OnCloned(map);
    _robotRoot = map.Map(_robotRoot);
}

void RobotRoomModelPresentation::Reflect(Engine::TypeBuilder<RobotRoomModelPresentation>& t) {
    t.Name("RobotRoomModelPresentation")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &RobotRoomModelPresentation::_stateKey)
        .Field("_robotRoot", &RobotRoomModelPresentation::_robotRoot)
        .Method("InitializeType", &RobotRoomModelPresentation::InitializeType);
}

} // namespace Vellgate::Hideout::Presentation
