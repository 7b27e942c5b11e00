#include "app/states/AutopilotSteering.h"

#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CoinPickup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/SpeedBoostPickup.h"
#include "level/paths/RelativeDirection.h"
#include "run/character/Character.h"
#include "run/input/IInputSimulation.h"

#include <algorithm>

namespace Vellgate::App::States {

namespace {

// How far in front of the runner's feet the look starts: what is already
// beside it is past deciding.
constexpr float LookStart = 0.5f;
// The probe is narrower than a lane, so a neighbour's obstacles stay out.
constexpr float ProbeHalfWidth = 0.4f;
constexpr float ProbeHalfHeight = 0.9f;
// How deep under the feet a lane's ground is looked for.
constexpr float GroundProbeHalfDepth = 0.2f;
// A lane to change to is looked at a little farther than the own lane: an
// obstacle there standing a fraction behind the one ahead would otherwise
// be met in the middle of the change.
constexpr float NeighbourMargin = 1.5f;
// Oncoming vehicles close in at twice the runner's speed, so they are seen
// twice as far away.
constexpr float OncomingReach = 2.0f;

} // namespace

AutopilotSteering::Lane AutopilotSteering::Probe(const Run::Character::Character& runner, float x, float margin) {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    const Engine::Transform* t = runner.transform();
    if (!world || !t) return Lane::Free;
    const Engine::Vector3 pos = t->position();
    const float reach = lookAhead + margin;
    const float half = (lookAhead * OncomingReach + margin) / 2.0f;
    world->OverlapBox(Engine::Vector3{x, pos.y + ProbeHalfHeight + 0.05f, pos.z + LookStart + half},
                      Engine::Vector3{ProbeHalfWidth, ProbeHalfHeight, half}, Engine::Quaternion{1, 0, 0, 0}, _hits,
                      obstacleLayers);
    // The nearest thing in the way decides: colliders are ranked by the
    // near end of their bounds.
    Lane result = Lane::Free;
    float nearest = 0.0f;
    for (Engine::Collider* c : _hits) {
        if (!c || c->sceneObject() == runner.sceneObject() || c->transform()->IsChildOf(t)) continue;
        Lane kind;
        if (c->CompareTag("ObstacleOver")) kind = Lane::Jumpable;
        else if (c->CompareTag("ObstacleUnder") || c->CompareTag("QueueRoll")) kind = Lane::Rollable;
        else if (c->isTrigger()) continue;
        else kind = Lane::Blocked;
        const Engine::Bounds b = c->bounds();
        const float nearEnd = b.center.z - b.extents.z;
        if (nearEnd > pos.z + LookStart + (c->CompareTag("ObstacleMoving") ? half * 2.0f : reach)) continue;
        // A solid body with its own jump or roll trigger is passed that way:
        // the trigger reaches as near as the body.
        const bool closer = result == Lane::Free || nearEnd < nearest - 0.01f;
        const bool sameSpotWayThrough = !closer && nearEnd <= nearest + 0.01f && kind != Lane::Blocked;
        if (closer || sameSpotWayThrough) {
            result = kind;
            nearest = closer ? nearEnd : nearest;
        }
    }
    return result;
}

bool AutopilotSteering::HasGround(const Run::Character::Character& runner, float x) {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    const Engine::Transform* t = runner.transform();
    if (!world || !t) return false;
    const Engine::Vector3 pos = t->position();
    const float half = lookAhead / 2.0f;
    world->OverlapBox(Engine::Vector3{x, pos.y - GroundProbeHalfDepth - 0.05f, pos.z + LookStart + half},
                      Engine::Vector3{ProbeHalfWidth, GroundProbeHalfDepth, half}, Engine::Quaternion{1, 0, 0, 0},
                      _hits, obstacleLayers);
    return std::any_of(_hits.begin(), _hits.end(), [&](Engine::Collider* c) {
        return c && !c->isTrigger() && c->sceneObject() != runner.sceneObject() && !c->transform()->IsChildOf(t);
    });
}

int AutopilotSteering::CountSought(const Run::Character::Character& runner, float x) {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    const Engine::Transform* t = runner.transform();
    if (!world || !t) return 0;
    const Engine::Vector3 pos = t->position();
    const float half = lookAhead;
    world->OverlapBox(Engine::Vector3{x, pos.y + ProbeHalfHeight + 0.05f, pos.z + LookStart + half},
                      Engine::Vector3{ProbeHalfWidth, ProbeHalfHeight, half}, Engine::Quaternion{1, 0, 0, 0}, _hits);
    int count = 0;
    for (Engine::Collider* c : _hits) {
        const Engine::SceneObject* object = c ? c->sceneObject() : nullptr;
        if (!object) continue;
        const bool sought = seek == Seek::Coins
                                ? object->GetComponentInParent<Interactables::CoinPickup>() ||
                                      object->GetComponentInParent<Interactables::FiveCoinPickup>()
                                : object->GetComponentInParent<Interactables::SpeedBoostPickup>() != nullptr;
        if (sought) ++count;
    }
    return count;
}

AutopilotSteering::Action AutopilotSteering::SeekAction(const Run::Character::Character& runner, float x) {
    if (seek == Seek::Nothing) return Action::None;
    int best = CountSought(runner, x);
    Action action = Action::None;
    const auto consider = [&](float laneX, Action toward) {
        const int count = CountSought(runner, laneX);
        if (count > best && Probe(runner, laneX, NeighbourMargin) == Lane::Free && HasGround(runner, laneX)) {
            best = count;
            action = toward;
        }
    };
    consider(x - laneWidth, Action::Left);
    consider(x + laneWidth, Action::Right);
    return action;
}

AutopilotSteering::Action AutopilotSteering::Decide(const Run::Character::Character& runner) {
    if (!runner.alive() || !runner.isGrounded() ||
        runner.currentLaneChangeDirection() != Vellgate::Level::Paths::RelativeDirection::None)
        return Action::None;
    const float x = runner.transform() ? runner.transform()->position().x : 0.0f;
    switch (Probe(runner, x, 0.0f)) {
    case Lane::Free:
        return SeekAction(runner, x);
    case Lane::Jumpable:
        return Action::Jump;
    case Lane::Rollable:
        return Action::Roll;
    case Lane::Blocked:
        break;
    }
    // Beside the outer lanes nothing is in the way either, but there is no
    // lane to go to: the key would be lost and the wall met.
    if (Probe(runner, x - laneWidth, NeighbourMargin) == Lane::Free && HasGround(runner, x - laneWidth))
        return Action::Left;
    if (Probe(runner, x + laneWidth, NeighbourMargin) == Lane::Free && HasGround(runner, x + laneWidth))
        return Action::Right;
    return Action::Jump;
}

void AutopilotSteering::Press(Action action, Engine::ScriptedInputSource& source, int frame) {
    switch (action) {
    case Action::None:
        return;
    case Action::Left:
        source.Key(frame, Engine::KeyCode::LeftArrow);
        return;
    case Action::Right:
        source.Key(frame, Engine::KeyCode::RightArrow);
        return;
    case Action::Jump:
        source.Key(frame, Engine::KeyCode::UpArrow);
        return;
    case Action::Roll:
        source.Key(frame, Engine::KeyCode::DownArrow);
        return;
    }
}

void AutopilotSteering::Simulate(Action action, Run::Input::IInputSimulation& input) {
    using Run::Input::SwipeDirection;
    switch (action) {
    case Action::None:
        return;
    case Action::Left:
        input.TriggerSwipeStart(SwipeDirection::Left);
        return;
    case Action::Right:
        input.TriggerSwipeStart(SwipeDirection::Right);
        return;
    case Action::Jump:
        input.TriggerSwipeStart(SwipeDirection::Up);
        return;
    case Action::Roll:
        input.TriggerSwipeStart(SwipeDirection::Down);
        return;
    }
}

} // namespace Vellgate::App::States
