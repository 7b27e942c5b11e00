/*
 * Refuses chunk templates whose layout would not line up and lists the reasons as text. Both
 * loading paths end in CheckedRoot, which turns whatever Problems collects into one exception, so
 * a caller gets either a usable chunk or an error. Run goes over the sorted template paths, loads
 * each one the same way, and turns exceptions into list entries. UnseenSolids is consulted only by
 * Run, after a template has loaded, so an undrawn collider does not stop LoadChecked or Checked.
 */
#include "level/chunks/LevelChunkTemplateCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateRef.h"
#include "engine/base/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/FlatMeshRenderer.h"
#include "level/chunks/LevelChunk.h"
#include "level/paths/LevelPath.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

namespace Vellgate::Level {

namespace {

// One limit serves for distances, for cosines and as the smallest step between neighbouring lanes.
constexpr float Tolerance = 1e-3f;

// Right of a forward direction on the ground (left-handed, y up).
Engine::Vector3 RightOf(Engine::Vector3 forward) { return Engine::Vector3(forward.z, 0.0f, -forward.x); }

// Whether the points run strictly from left to right across forward.
bool LeftToRight(const std::vector<Engine::Vector3>& points, Engine::Vector3 forward) {
    // For forward (0, 0, 1) right is (1, 0, 0): points at x = -2, 0, 2 give steps of 2 and pass,
    // while 2, 0, -2 fails at the first pair.
    const Engine::Vector3 right = RightOf(forward);
    // Starting at 1 means an empty or single-point list has no pair to compare and passes.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!(glm::dot(points[i] - points[i - 1], right) > Tolerance)) return false;
    return true;
}

// An empty list counts as not set. Callers rely on this check before they dereference the paths.
bool AllSet(const std::vector<Paths::LevelPath*>& paths) {
    return !paths.empty() && std::none_of(paths.begin(), paths.end(), [](auto* p) { return p == nullptr; });
}

} // namespace

std::vector<std::string> LevelChunkTemplateCheck::Problems(const LevelChunk& chunkTemplate) {
    std::vector<std::string> problems;
    chunkTemplate.Validate(problems);
    const Engine::Transform* root = chunkTemplate.transform();
    // The dot product with the identity is the cosine of half the turn, and its absolute value is
    // used because q and -q are the same rotation. A turn of 4 degrees gives about 0.9994 and
    // passes; 10 degrees gives about 0.9962 and is refused.
    if (glm::length(root->position()) > Tolerance ||
        std::fabs(std::fabs(glm::dot(root->rotation(), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f))) - 1.0f) > Tolerance)
        problems.emplace_back(RootPlacementMessage);

    const auto& entries = chunkTemplate.entryPaths();
    if (AllSet(entries)) {
        // Measured from the root rather than from the world origin, so a root that is moved
        // together with its entry yields the root message alone.
        if (glm::length(chunkTemplate.entryPosition() - root->position()) > Tolerance)
            problems.emplace_back(EntryOriginMessage);
        // A cosine below 0.999 is refused, which is a deviation of more than about 2.6 degrees in
        // any direction, tilt included.
        if (glm::dot(glm::normalize(chunkTemplate.entryForward()), Engine::Vector3(0.0f, 0.0f, 1.0f)) <
            1.0f - Tolerance)
            problems.emplace_back(EntryForwardMessage);
        std::vector<Engine::Vector3> starts;
        for (auto* path : entries)
            starts.push_back(path->GetPos(0.0f));
        if (!LeftToRight(starts, chunkTemplate.entryForward())) problems.emplace_back(EntryOrderMessage);
    }
    if (const auto& exits = chunkTemplate.exitConfigs()) {
        for (const ConnectionConfig& exit : *exits) {
            // An exit with no paths or a null one has no lane order to judge, and its paths must
            // not be dereferenced below.
            if (!AllSet(exit.paths())) continue;
            std::vector<Engine::Vector3> ends;
            for (auto* path : exit.paths())
                ends.push_back(path->GetPos(path->GetMaxT()));
            // Each exit is judged across its own forward. For an exit facing +x, right is (0, 0,
            // -1), so the leftmost lane has the largest z: 2, 0, -2 is the accepted order.
            if (!LeftToRight(ends, exit.exitForward())) {
                problems.emplace_back(ExitOrderMessage);
                // The message does not say which exit is wrong, so a second one would only repeat
                // it.
                break;
            }
        }
    }
    // Broken slot pairs would only fail when a chunk is set up mid-run.
    std::vector<Art::ArtblockContainer*> containers;
    chunkTemplate.sceneObject()->GetComponentsInChildren(containers, true);
    for (const Art::ArtblockContainer* container : containers)
        container->CheckSlots(problems);
    return problems;
}

std::vector<std::string> LevelChunkTemplateCheck::UnseenSolids(const LevelChunk& chunkTemplate) {
    std::vector<std::string> problems;
    std::vector<Engine::Collider*> colliders;
    chunkTemplate.sceneObject()->GetComponentsInChildren<Engine::Collider>(colliders, true);
    std::vector<Engine::MeshRenderer*> renderers;
    for (const Engine::Collider* collider : colliders) {
        if (collider->isTrigger()) continue;
        // Emptied for each collider, so that renderers found for the one before cannot count for
        // this one.
        renderers.clear();
        collider->sceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(renderers, true);
        // With no renderers at all any_of is false, so a bare collider is reported too.
        const bool drawn = std::any_of(renderers.begin(), renderers.end(), [](const Engine::MeshRenderer* r) {
            // A template's flat renderers make their mesh when an
            // instance wakes: the name tells whether one will.
            if (const auto* flat = dynamic_cast<const Art::FlatMeshRenderer*>(r))
                return Art::FlatMeshRenderer::KnownMesh(flat->_mesh);
            return r->mesh() != nullptr;
        });
        // Added per collider, so an object with two undrawn solid colliders is named twice.
        if (!drawn) problems.push_back("The solid collider " + collider->sceneObject()->name() + " has no renderer!");
    }
    return problems;
}

namespace {

LevelChunk* CheckedRoot(Engine::SceneObject* root, const std::string& file) {
    auto* chunk = root ? root->GetComponent<LevelChunk>() : nullptr;
    // A null root and a root without the component end in the same error, thrown before Problems
    // needs a chunk to refer to.
    if (!chunk) throw Engine::InvalidDataError(file + ": chunk template has no LevelChunk on its root");
    const std::vector<std::string> problems = LevelChunkTemplateCheck::Problems(*chunk);
    if (problems.empty()) return chunk;
    std::string message = file + ": chunk template " + root->name() + " is refused:";
    for (const std::string& problem : problems)
        message += " " + problem;
    throw Engine::InvalidDataError(message);
}

} // namespace

LevelChunk* LevelChunkTemplateCheck::LoadChecked(Engine::AssetDatabase& database, std::string_view path) {
    return CheckedRoot(database.LoadTemplate(path), database.FileFor(path).generic_string());
}

LevelChunk* LevelChunkTemplateCheck::Checked(const Engine::TemplateReference& chunkTemplate) {
    return CheckedRoot(chunkTemplate.root(), chunkTemplate.file());
}

std::vector<std::string> LevelChunkTemplateCheck::TemplatePaths(const Engine::AssetDatabase& database) {
    std::vector<std::string> paths;
    const std::filesystem::path folder = database.root() / ChunkFolder;
    // A missing folder gives an empty list, not the exception directory_iterator would throw.
    if (!std::filesystem::is_directory(folder)) return paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The asset path drops the extension: Bridge.json becomes Level/Chunks/Bridge. Subfolders
        // are not entered.
        const std::string path = std::string(ChunkFolder) + "/" + entry.path().stem().string();
        if (database.TypeOfFile(path) == Engine::AssetDatabase::TemplateType) paths.push_back(path);
    }
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<Engine::ContentProblem> LevelChunkTemplateCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : TemplatePaths(database)) {
        // The try block sits inside the loop so that one broken template does not end the check of
        // the others. A template refused by LoadChecked never reaches UnseenSolids, so its undrawn
        // colliders show up only once its other problems are gone.
        try {
            const LevelChunk* chunk = LoadChecked(database, path);
            const std::vector<std::string> unseen = UnseenSolids(*chunk);
            if (!unseen.empty()) {
                const std::string file = database.FileFor(path).generic_string();
                std::string message = file + ": chunk template " + chunk->sceneObject()->name() + " is refused:";
                for (const std::string& problem : unseen)
                    message += " " + problem;
                problems.push_back({file, message});
            }
        } catch (const std::exception& error) {
            problems.push_back({database.FileFor(path).generic_string(), error.what()});
        }
    }
    return problems;
}

} // namespace Vellgate::Level
