/*
 * Assembles a line of chunks along local z and animates its obstacles and pickups in and out.
 * SpawnPickups clears the earlier line, adds chunks through Place while they fit, closes with an
 * end chunk and starts PopIn; DespawnAnimated starts PopOut, while Despawn empties the line at
 * once. _currentSpawnLength is the offset of the next chunk. Both routines fill _popElements, and
 * StopObstacleAnimations uses it to find their tweens, so one routine must be stopped before the
 * other starts.
 */
#include "interactables/DroneRidePickupLine.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "interactables/DroneRidePickupLineChunk.h"
#include "interactables/IPowerupRun.h"
#include "interactables/InteractableObjectBase.h"
#include "interactables/MovingObstaclePlacement.h"
#include "interactables/Obstacle.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Interactables {

namespace {

const Core::Logging::Log& LineLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DroneRidePickupLine");
    return *log;
}

DroneRidePickupLineChunk* ChunkOf(const Engine::SceneObject* chunk) {
    return chunk ? chunk->GetComponent<DroneRidePickupLineChunk>() : nullptr;
}

// A tween of the element's local height, found again by the element.
std::shared_ptr<Engine::Tween> TweenHeight(Engine::Transform& element, float to, float duration, Engine::Ease ease,
                                           float overshoot) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Without a tween manager the element jumps to its end height. The null result tells the
    // caller that no completion will follow.
    if (!tweens) {
        Engine::Vector3 at = element.localPosition();
        at.y = to;
        element.setLocalPosition(at);
        return nullptr;
    }
    Engine::Transform* t = &element;
    auto tween = tweens->To<float>([t] { return t->localPosition().y; },
                                   [t](float y) {
                                       // The position is read again at each step and only y
                                       // replaced, so a change of x or z made meanwhile is kept.
                                       Engine::Vector3 at = t->localPosition();
                                       at.y = y;
                                       t->setLocalPosition(at);
                                   },
                                   to, duration);
    // The element is set as the target because StopObstacleAnimations kills tweens by element.
    tween->SetEase(ease, overshoot).SetTarget(&element);
    return tween;
}

} // namespace

DroneRidePickupLine::ChunkTable& DroneRidePickupLine::SortedChunks() {
    static ChunkTable table;
    return table;
}

void DroneRidePickupLine::Awake() {
    ChunkTable& table = SortedChunks();
    // The table is shared by all lines: the first to wake with usable chunks fills it, and later
    // ones draw from it whatever their own list holds.
    if (!table.empty()) return;
    for (const auto& chunk : _droneRideChunks)
        if (DroneRidePickupLineChunk* c = ChunkOf(chunk.root()))
            table[static_cast<int>(c->difficulty())].push_back(chunk.root());
}

void DroneRidePickupLine::OnDisable() { StopObstacleAnimations(); }

int DroneRidePickupLine::CompareTransformDepth(const Engine::Transform& a, const Engine::Transform& b) {
    const float za = a.position().z;
    const float zb = b.position().z;
    // The tolerance grows with the depth: near z 1000 it is about 0.01, so 1000 and 1000.005 count
    // as equal, while below 1 it stays at 0.00001.
    if (std::abs(za - zb) <= 1e-5f * std::max({1.0f, std::abs(za), std::abs(zb)})) return 0;
    return za > zb ? 1 : -1;
}

DroneRidePickupLineChunk* DroneRidePickupLine::Place(const Engine::SceneObject& chunkTemplate) {
    Engine::SceneObject* copy = Engine::SceneManager::active()->Instantiate(chunkTemplate, transform());
    DroneRidePickupLineChunk* chunk = ChunkOf(copy);
    // A template without the chunk component leaves no trace: its copy is destroyed and the line's
    // length stays as it was.
    if (!chunk) {
        Engine::SceneObject::Destroy(copy);
        return nullptr;
    }
    // The chunk starts where the last one ended. After a free spacing of 10, a chunk of length 30
    // sits at 10 and the next one at 40.
    copy->transform()->setLocalPosition(Engine::Vector3(0.0f, 0.0f, _currentSpawnLength));
    copy->transform()->setLocalRotation(Engine::QuaternionIdentity);
    _currentlySpawnedChunks.push_back(chunk);
    chunk->Spawn(_character, _highQuality);
    _currentSpawnLength += chunk->length();
    return chunk;
}

void DroneRidePickupLine::SpawnPickups(float rideLength, Run::Character::ICharacter* character,
                                       const IPowerupRun* gameSpeed, bool highQuality) {
    // Animations stop first, while the elements they move still belong to the old chunks. Despawn
    // then sets the length to 0, so the free spacing below is counted from the start of the line.
    StopObstacleAnimations();
    Despawn();
    _spawned = true;
    _poppingOut = false;
    _gameSpeedProvider = gameSpeed;
    _character = character;
    _highQuality = highQuality;
    _currentSpawnLength += _startFreeSpacing;

    // The end chunk is drawn before the others because its length has to be held back from the
    // ride.
    Engine::SceneObject* end = nullptr;
    if (_endChunks.empty())
        LineLog().Error("SpawnPickups: The line has no end chunks; it is assembled without one.", sceneObject());
    else
        end = _endChunks[static_cast<std::size_t>(Core::Util::HRandom::Range(0, static_cast<int>(_endChunks.size())))]
                  .root();
    const DroneRidePickupLineChunk* endChunk = ChunkOf(end);
    // A ride of 200 with an end chunk of 30 leaves 170 for the chunks before it. An end object
    // without the chunk component holds back nothing.
    const float limit = rideLength - (endChunk ? endChunk->length() : 0.0f);

    const ChunkTable& table = SortedChunks();
    const auto sections = static_cast<float>(table.size());
    auto difficulty = table.begin();
    const DroneRidePickupLineChunk* last = nullptr;
    std::vector<Engine::SceneObject*> candidates;
    while (difficulty != table.end() && limit > _currentSpawnLength) {
        auto next = std::next(difficulty);
        // The limit is split evenly among the difficulties. With three of them and a limit of 170,
        // key 0 gives way at about 56.7 and key 1 at about 113.3. The key itself enters the sum,
        // so the boundaries rely on keys that count up from 0. At most one difficulty is passed
        // for each chunk placed.
        if (next != table.end() && _currentSpawnLength >= limit / sections * static_cast<float>(difficulty->first + 1))
            difficulty = next;
        candidates.clear();
        for (Engine::SceneObject* chunk : difficulty->second) {
            const DroneRidePickupLineChunk* c = ChunkOf(chunk);
            // A chunk must start on the line on which the previous one ended; the first chunk is
            // free of this.
            if (last && c->startLine() != last->endLine()) continue;
            if (c->length() > limit - _currentSpawnLength) continue;
            candidates.push_back(chunk);
        }
        // When nothing matches or fits, the middle part ends here; no other difficulty is tried.
        if (candidates.empty()) break;
        Engine::SceneObject* pick =
            candidates[static_cast<std::size_t>(Core::Util::HRandom::Range(0, static_cast<int>(candidates.size())))];
        const DroneRidePickupLineChunk* placed = Place(*pick);
        // A chunk of no length would leave the loop condition unchanged, and the loop might never
        // end.
        if (!placed || placed->length() <= 0.0f) break;
        last = placed;
    }
    // The end chunk is placed without a check of its start line.
    if (end) Place(*end);
    if (isActiveAndEnabled()) _obstacleAnimationRoutine = StartRoutine(PopIn());
}

void DroneRidePickupLine::DoUpdate(float deltaTime) {
    for (DroneRidePickupLineChunk* chunk : _currentlySpawnedChunks)
        chunk->DoUpdate(deltaTime);
}

void DroneRidePickupLine::DespawnAnimated() {
    // A pop-out under way stops here and does not start again.
    StopObstacleAnimations();
    // On an inactive object there is no animation to wait for, so the line is emptied directly.
    if (!sceneObject()->activeInHierarchy()) {
        Despawn();
        return;
    }
    if (_spawned && !_poppingOut) _obstacleAnimationRoutine = StartRoutine(PopOut());
}

void DroneRidePickupLine::Despawn() {
    _currentSpawnLength = 0.0f;
    for (DroneRidePickupLineChunk* chunk : _currentlySpawnedChunks)
        chunk->Despawn();
    _currentlySpawnedChunks.clear();
}

void DroneRidePickupLine::StopObstacleAnimations() {
    // The routine stops before its tweens are killed, since it is what starts new ones.
    if (_obstacleAnimationRoutine.IsRunning()) StopRoutine(_obstacleAnimationRoutine);
    _obstacleAnimationRoutine = Engine::RoutineHandle();
    if (Engine::TweenManager* tweens = Engine::TweenManager::active())
        for (Engine::Transform* element : _popElements)
            tweens->Kill(element);
}

float DroneRidePickupLine::Stagger(float delay) const {
    const float speed = _gameSpeedProvider ? _gameSpeedProvider->gameSpeed() : 0.0f;
    // The delay shrinks as the game speeds up: 0.1 seconds at speed 2 becomes 0.05. Without a
    // provider, or at speed 0, it is used as it is, which also avoids dividing by zero.
    return speed > 0.0f ? delay / speed : delay;
}

void DroneRidePickupLine::SortByDepth() {
    // A stable sort keeps elements of equal depth in the order collected, obstacles before
    // pickups.
    std::stable_sort(
        _popElements.begin(), _popElements.end(),
        [](const Engine::Transform* a, const Engine::Transform* b) { return CompareTransformDepth(*a, *b) < 0; });
}

Engine::Routine DroneRidePickupLine::PopIn() {
    // Emptied before the first yield, so that a stop during the wait does not reach for elements
    // of an earlier line.
    _popElements.clear();
    co_yield nullptr;

    _obstacles.clear();
    sceneObject()->GetComponentsInChildren(_obstacles, true);
    for (Obstacle* obstacle : _obstacles) {
        // The obstacle itself is switched on and only its model hidden, until the loop below shows
        // the models one by one.
        obstacle->sceneObject()->SetActive(true);
        if (Engine::Transform* model = obstacle->modelRoot()) {
            model->sceneObject()->SetActive(false);
            _popElements.push_back(model);
        }
    }
    co_yield Engine::WaitForSeconds(0.5f);

    std::vector<InteractableObjectBase*> pickups;
    sceneObject()->GetComponentsInChildren(pickups, true);
    for (InteractableObjectBase* pickup : pickups) {
        Engine::Transform* model = pickup->modelContainer();
        if (!model) continue;
        model->sceneObject()->SetActive(false);
        pickup->sceneObject()->SetActive(true);
        _popElements.push_back(model);
    }
    SortByDepth();

    float overshoot = _startOvershoot;
    for (Engine::Transform* element : _popElements) {
        Engine::Vector3 at = element->localPosition();
        // The resting height is kept before the offset is added: with a height of 0.5 and an
        // offset of 10 the element starts at 10.5 and returns to 0.5. It is moved before it is
        // shown, so it does not appear at rest first.
        const float target = at.y;
        at.y += _startPositionOffset;
        element->setLocalPosition(at);
        element->sceneObject()->SetActive(true);
        TweenHeight(*element, target, _inDuration, _inEase, overshoot);
        overshoot += _startOvershootIncrease;
        // The tween runs on by itself; this wait only delays the next element, so several can be
        // in motion together.
        co_yield Engine::WaitForSeconds(Stagger(_startDelayBetweenTweens));
    }
}

// Hides what lies ahead of the runner, nearest first. The chunks stay in the list until Despawn or
// the next SpawnPickups clears it.
Engine::Routine DroneRidePickupLine::PopOut() {
    _poppingOut = true;
    _popElements.clear();
    Engine::Transform* runner = MovingObstaclePlacement::Runner(_character);
    co_yield nullptr;

    // The depth is read after the yield, so it is the runner's position at the time of collecting.
    // Without a runner, minus infinity puts every element ahead.
    const float runnerZ = runner ? runner->position().z : -INFINITY;
    _obstacles.clear();
    sceneObject()->GetComponentsInChildren(_obstacles);
    // Whole obstacles are moved here, where PopIn moved their models. Those level with the runner
    // or behind are left alone.
    for (Obstacle* obstacle : _obstacles)
        if (obstacle->transform()->position().z > runnerZ) _popElements.push_back(obstacle->transform());
    std::vector<InteractableObjectBase*> pickups;
    sceneObject()->GetComponentsInChildren(pickups);
    for (InteractableObjectBase* pickup : pickups)
        if (pickup->transform()->position().z > runnerZ) _popElements.push_back(pickup->transform());
    SortByDepth();
    float overshoot = _endOvershoot;
    co_yield Engine::WaitForSeconds(_endDelay);

    for (Engine::Transform* element : _popElements) {
        const float height = element->localPosition().y;
        element->sceneObject()->SetActive(true);
        auto tween = TweenHeight(*element, height + _endPositionOffset, _outDuration, _outEase, overshoot);
        // Element and height are captured by value, as the loop has moved on by the time the tween
        // completes. The element is hidden first and then returned to its old height, so a later
        // use does not start from the offset.
        auto putBack = [element, height] {
            element->sceneObject()->SetActive(false);
            Engine::Vector3 at = element->localPosition();
            at.y = height;
            element->setLocalPosition(at);
        };
        // With no tween nothing would call back, so the element is hidden and put back at once.
        if (tween) tween->OnComplete(putBack);
        else putBack();
        overshoot += _endOvershootIncrease;
        co_yield Engine::WaitForSeconds(Stagger(_endDelayBetweenTweens));
    }
}

void DroneRidePickupLine::Reflect(Engine::TypeBuilder<DroneRidePickupLine>& t) {
    // The chunk lists and the timing of both animations are registered; spawn state such as the
    // length, the placed chunks and the running routine is not.
    t.Name("DroneRidePickupLine")
        .Base<Engine::Behaviour>()
        .Field("_droneRideChunks", &DroneRidePickupLine::_droneRideChunks)
        .Field("_endChunks", &DroneRidePickupLine::_endChunks)
        .Field("_startFreeSpacing", &DroneRidePickupLine::_startFreeSpacing)
        .Field("_inDuration", &DroneRidePickupLine::_inDuration)
        .Field("_startPositionOffset", &DroneRidePickupLine::_startPositionOffset)
        .Field("_inEase", &DroneRidePickupLine::_inEase)
        .Field("_startOvershoot", &DroneRidePickupLine::_startOvershoot)
        .Field("_startOvershootIncrease", &DroneRidePickupLine::_startOvershootIncrease)
        .Field("_startDelayBetweenTweens", &DroneRidePickupLine::_startDelayBetweenTweens)
        .Field("_outDuration", &DroneRidePickupLine::_outDuration)
        .Field("_endPositionOffset", &DroneRidePickupLine::_endPositionOffset)
        .Field("_outEase", &DroneRidePickupLine::_outEase)
        .Field("_endDelay", &DroneRidePickupLine::_endDelay)
        .Field("_endOvershoot", &DroneRidePickupLine::_endOvershoot)
        .Field("_endOvershootIncrease", &DroneRidePickupLine::_endOvershootIncrease)
        .Field("_endDelayBetweenTweens", &DroneRidePickupLine::_endDelayBetweenTweens);
}

} // namespace Vellgate::Interactables
