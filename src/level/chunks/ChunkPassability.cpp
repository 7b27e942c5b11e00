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

bool Covers(const ChunkPassability::Footprint& f, float lane, float halfWidth) {
    return f.xMax > lane - halfWidth && f.xMin < lane + halfWidth;
}

std::string Number(float z) { return fmt::format("{:g}", std::round(z * 100.0f) / 100.0f); }

} // namespace

std::optional<float> ChunkPassability::FirstImpassableZ(const std::vector<Footprint>& footprints, float length,
                                                        const Settings& settings) {
    const std::size_t laneCount = settings.lanes.size();
    if (laneCount == 0 || !(settings.step > 0.0f)) return std::nullopt;
    const int steps = static_cast<int>(std::ceil(length / settings.step));
    const int changeSteps = std::max(1, static_cast<int>(std::ceil(settings.laneChangeDistance / settings.step)));
    const std::size_t rows = static_cast<std::size_t>(steps) + 1;
    auto zAt = [&](int i) { return std::min(static_cast<float>(i) * settings.step, length); };
    // Per lane and step (lane-major): whether a block stands there, and
    // whether a way through (jump or roll) lies over it. Each footprint marks
    // only the steps it spans; the lane lets the runner through where no
    // block stands or a way through does.
    std::vector<unsigned char> blocked(laneCount * rows, 0), wayThrough(laneCount * rows, 0);
    for (const Footprint& f : footprints) {
        if (!(f.zEnd >= 0.0f) || !(f.zStart <= length) || f.zStart > f.zEnd) continue;
        // The step range around the footprint, each step then tested on its
        // own z so that the boundaries are exactly those of z in [zStart, zEnd].
        const int from = static_cast<int>(std::max(0.0f, std::floor(f.zStart / settings.step) - 1.0f));
        const int to = static_cast<int>(std::min(static_cast<float>(steps), std::ceil(f.zEnd / settings.step) + 1.0f));
        unsigned char* const marks = f.kind == Kind::Blocked ? blocked.data() : wayThrough.data();
        for (std::size_t l = 0; l < laneCount; ++l) {
            if (!Covers(f, settings.lanes[l], settings.laneHalfWidth)) continue;
            unsigned char* const lane = marks + l * rows;
            for (int i = from; i <= to; ++i) {
                const float z = zAt(i);
                if (z >= f.zStart && z <= f.zEnd) lane[i] = 1;
            }
        }
    }
    // closedBefore[l][k]: the lane's closed steps before step k, so that a
    // stretch of steps is open when its count is 0.
    std::vector<int> closedBefore(laneCount * (rows + 1), 0);
    for (std::size_t l = 0; l < laneCount; ++l) {
        const unsigned char* const b = blocked.data() + l * rows;
        const unsigned char* const w = wayThrough.data() + l * rows;
        int* const before = closedBefore.data() + l * (rows + 1);
        for (std::size_t i = 0; i < rows; ++i)
            before[i + 1] = before[i] + ((b[i] && !w[i]) ? 1 : 0);
    }
    auto openAt = [&](std::size_t lane, int i) {
        const int* const before = closedBefore.data() + lane * (rows + 1);
        return before[i + 1] == before[i];
    };
    auto openSpan = [&](std::size_t lane, int from, int to) {
        const int* const before = closedBefore.data() + lane * (rows + 1);
        return before[std::min(to, steps) + 1] == before[from];
    };
    // reach[i][lane] (step-major): the runner can be in the lane at step i.
    // A change started at step i lands at i + changeSteps when both lanes
    // stay open all the way.
    std::vector<unsigned char> reach(rows * laneCount, 0);
    for (std::size_t l = 0; l < laneCount; ++l)
        reach[l] = openAt(l, 0) ? 1 : 0;
    for (int i = 0; i <= steps; ++i) {
        const unsigned char* const here = reach.data() + static_cast<std::size_t>(i) * laneCount;
        bool any = false;
        for (std::size_t l = 0; l < laneCount; ++l)
            any = any || here[l];
        if (!any) return zAt(i);
        if (i == steps) break;
        unsigned char* const next = reach.data() + (static_cast<std::size_t>(i) + 1) * laneCount;
        for (std::size_t l = 0; l < laneCount; ++l) {
            if (!here[l]) continue;
            if (openAt(l, i + 1)) next[l] = 1;
            for (std::size_t n : {l - 1, l + 1}) {
                if (n >= laneCount) continue; // l - 1 wraps for the first lane
                if (!openSpan(l, i, i + changeSteps) || !openSpan(n, i, i + changeSteps)) continue;
                // On the way it is between the two lanes, both open: count it
                // in the new lane from the next step on, so a block in the
                // lane it left is no dead end.
                const int land = std::min(i + changeSteps, steps);
                for (int k = i + 1; k <= land; ++k)
                    reach[static_cast<std::size_t>(k) * laneCount + n] = 1;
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
    return CheckPair(first, FootprintsOf(first), second, FootprintsOf(second), settings);
}

std::string ChunkPassability::CheckPair(const LevelChunk& first, const std::vector<Footprint>& firstFootprints,
                                        const LevelChunk& second, const std::vector<Footprint>& secondFootprints,
                                        const Settings& settings) {
    std::vector<Footprint> all = firstFootprints;
    all.reserve(firstFootprints.size() + secondFootprints.size());
    for (Footprint f : secondFootprints) {
        f.zStart += first.length();
        f.zEnd += first.length();
        all.push_back(f);
    }
    const auto z = FirstImpassableZ(all, first.length() + second.length(), settings);
    if (!z) return {};
    return fmt::format("Chunks {0} then {1} leave no passable route at z {2}", first.name(), second.name(), Number(*z));
}

} // namespace Vellgate::Level
