#include "level/chunks/ChunkPassability.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/LevelChunk.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Vellgate::Level {

namespace {

enum class State { Free, Passable, Blocked };

bool Covers(const ChunkPassability::Footprint& f, float lane, float halfWidth) {
    return f.xMax > lane - halfWidth && f.xMin < lane + halfWidth;
}

// What the lane holds at z: a way through (jump or roll) over a stretch
// lets the runner pass the blocks there.
State StateAt(const std::vector<ChunkPassability::Footprint>& footprints, float lane, float z,
              const ChunkPassability::Settings& settings) {
    bool blocked = false, wayThrough = false;
    for (const auto& f : footprints) {
        if (z < f.zStart || z > f.zEnd || !Covers(f, lane, settings.laneHalfWidth)) continue;
        if (f.kind == ChunkPassability::Kind::Blocked) blocked = true;
        else wayThrough = true;
    }
    if (!blocked) return State::Free;
    return wayThrough ? State::Passable : State::Blocked;
}

std::string Number(float z) { return fmt::format("{:g}", std::round(z * 100.0f) / 100.0f); }

} // namespace

std::optional<float> ChunkPassability::FirstImpassableZ(const std::vector<Footprint>& footprints, float length,
                                                        const Settings& settings) {
    const std::size_t laneCount = settings.lanes.size();
    if (laneCount == 0 || !(settings.step > 0.0f)) return std::nullopt;
    const int steps = static_cast<int>(std::ceil(length / settings.step));
    const int changeSteps = std::max(1, static_cast<int>(std::ceil(settings.laneChangeDistance / settings.step)));
    // open[i][lane]: the lane lets the runner through at step i.
    std::vector<std::vector<bool>> open(static_cast<std::size_t>(steps) + 1, std::vector<bool>(laneCount));
    for (int i = 0; i <= steps; ++i) {
        const float z = std::min(static_cast<float>(i) * settings.step, length);
        for (std::size_t l = 0; l < laneCount; ++l)
            open[static_cast<std::size_t>(i)][l] =
                StateAt(footprints, settings.lanes[l], z, settings) != State::Blocked;
    }
    // reach[i][lane]: the runner can be in the lane at step i. A change
    // started at step i lands at i + changeSteps when both lanes stay open
    // all the way.
    std::vector<std::vector<bool>> reach(static_cast<std::size_t>(steps) + 1, std::vector<bool>(laneCount));
    for (std::size_t l = 0; l < laneCount; ++l)
        reach[0][l] = open[0][l];
    auto openSpan = [&](std::size_t lane, int from, int to) {
        for (int k = from; k <= std::min(to, steps); ++k)
            if (!open[static_cast<std::size_t>(k)][lane]) return false;
        return true;
    };
    for (int i = 0; i <= steps; ++i) {
        auto& here = reach[static_cast<std::size_t>(i)];
        if (std::none_of(here.begin(), here.end(), [](bool b) { return b; }))
            return std::min(static_cast<float>(i) * settings.step, length);
        if (i == steps) break;
        for (std::size_t l = 0; l < laneCount; ++l) {
            if (!here[l]) continue;
            if (open[static_cast<std::size_t>(i) + 1][l]) reach[static_cast<std::size_t>(i) + 1][l] = true;
            for (std::size_t n : {l - 1, l + 1}) {
                if (n >= laneCount) continue; // l - 1 wraps for the first lane
                if (!openSpan(l, i, i + changeSteps) || !openSpan(n, i, i + changeSteps)) continue;
                // On the way it is between the two lanes, both open: count it
                // in the new lane from the next step on, so a block in the
                // lane it left is no dead end.
                const int land = std::min(i + changeSteps, steps);
                for (int k = i + 1; k <= land; ++k)
                    reach[static_cast<std::size_t>(k)][n] = true;
            }
        }
    }
    return std::nullopt;
}

std::vector<ChunkPassability::Footprint> ChunkPassability::FootprintsOf(const LevelChunk& chunk) {
    std::vector<Footprint> out;
    const Engine::Transform* root = chunk.transform();
    if (!root) return out;
    std::vector<Engine::Collider*> colliders;
    chunk.sceneObject()->GetComponentsInChildren<Engine::Collider>(colliders, true);
    const Engine::Vector3 origin = root->position();
    for (const Engine::Collider* c : colliders) {
        Kind kind;
        if (c->CompareTag("ObstacleOver")) kind = Kind::Jumpable;
        else if (c->CompareTag("ObstacleUnder") || c->CompareTag("QueueRoll")) kind = Kind::Rollable;
        else if (c->CompareTag("ObstacleFall") ||
                 (!c->isTrigger() && (c->CompareTag("Obstacle") || c->CompareTag("ObstacleMoving"))))
            kind = Kind::Blocked;
        else continue;
        const Engine::Bounds b = c->bounds();
        Footprint f;
        f.xMin = b.center.x - b.extents.x - origin.x;
        f.xMax = b.center.x + b.extents.x - origin.x;
        f.zStart = b.center.z - b.extents.z - origin.z;
        f.zEnd = b.center.z + b.extents.z - origin.z;
        f.kind = kind;
        out.push_back(f);
    }
    return out;
}

std::string ChunkPassability::Check(const LevelChunk& chunk, const Settings& settings) {
    const auto z = FirstImpassableZ(FootprintsOf(chunk), chunk.length(), settings);
    if (!z) return {};
    return fmt::format("Chunk {0} leaves no passable route at z {1}", chunk.name(), Number(*z));
}

std::string ChunkPassability::CheckPair(const LevelChunk& first, const LevelChunk& second, const Settings& settings) {
    std::vector<Footprint> all = FootprintsOf(first);
    for (Footprint f : FootprintsOf(second)) {
        f.zStart += first.length();
        f.zEnd += first.length();
        all.push_back(f);
    }
    const auto z = FirstImpassableZ(all, first.length() + second.length(), settings);
    if (!z) return {};
    return fmt::format("Chunks {0} then {1} leave no passable route at z {2}", first.name(), second.name(), Number(*z));
}

} // namespace Vellgate::Level
