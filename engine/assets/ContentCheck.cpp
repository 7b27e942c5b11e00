/*
 * Walks a content root, sends each .json file to the loader that fits its place or its type, and
 * turns what the loaders throw into a list of problems, so one broken file does not end the run.
 * Templates and scenes get a second pass over their built components for tag fields. The files
 * share one database, so an asset loaded for an earlier file may already be cached when its own
 * turn comes.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TagAttribute.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <typeindex>

namespace Engine {

namespace {

// The text fields marked as naming a scene tag, on every component under
// the object, against the project's tags.
template <class Report>
void CheckMarkedFields(const AssetDatabase& database, const SceneObject& root, const std::string& file,
                       const Report& report) {
    std::vector<Component*> components;
    root.GetComponentsInChildren(components, true);
    for (Component* component : components) {
        // Looks up the component's own class, not Component; a class the registry does not know is
        // passed over.
        const TypeInfo* type = database.registry().Find(std::type_index(typeid(*component)));
        if (!type) continue;
        for (const std::string& problem :
             EditorInspector::TagAttribute::Check(*type, component, database.projectSettings().tags()))
            report(file, file + ": " + problem);
    }
}

} // namespace

std::vector<ContentProblem> ContentCheck::Run(AssetDatabase& database) {
    std::vector<ContentProblem> problems;
    std::set<std::string> seen;
    auto report = [&](const std::string& file, const std::string& message) {
        // The message alone is the key: if a.json and b.json both fail with the same text about
        // c.json, one problem is kept, filed under a.json.
        if (seen.insert(message).second) {
            problems.push_back(ContentProblem{file, message});
        }
    };

    // Templates and scenes are built in the active SceneManager. One made here lives until the
    // function returns; one that was already active is used and left in place.
    std::unique_ptr<SceneManager> ownScenes;
    if (SceneManager::active() == nullptr) {
        ownScenes = std::make_unique<SceneManager>();
    }
    SceneManager& scenes = *SceneManager::active();

    std::vector<std::filesystem::path> files;
    // With an error code a failed listing ends the loop instead of throwing, and the files
    // gathered until then are still checked.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(database.root(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // A build that does not load development content does not check it;
        // release content that refers to it still fails.
        if (it->is_directory() && !database.loadsDevelopmentContent() && it.depth() == 0 &&
            it->path().filename() == AssetDatabase::DevelopmentFolder) {
            // Stops the next increment from entering the folder. Only depth 0 counts, so a folder
            // of the same name further down is still walked.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    if (error) {
        report(database.root().generic_string(),
               "Cannot list " + database.root().generic_string() + ": " + error.message());
    }
    // Directory order is unspecified; sorting keeps the problem list, and the file a shared
    // problem is filed under, the same between runs.
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        const auto relative = std::filesystem::relative(file, database.root());
        const std::string display = file.generic_string();
        std::string assetPath = relative.generic_string();
        // The extension was checked above, so five characters are there to cut:
        // Logging/LogData.json (20) becomes Logging/LogData (15).
        assetPath.resize(assetPath.size() - 5); // ".json"
        try {
            if (relative == ProjectSettings::FileName) {
                ProjectSettings::LoadFile(file);
            } else if (relative.begin() != relative.end() && *relative.begin() == AssetDatabase::TextFolder &&
                       relative.parent_path() == AssetDatabase::TextFolder) {
                // Only files directly in the folder are text tables; one in a subfolder of it goes
                // to the typed branch below.
                database.LoadTextTable(relative.stem().string());
            } else {
                const std::string type = database.TypeOfFile(assetPath);
                if (type == AssetDatabase::TemplateType) {
                    if (SceneObject* root = database.LoadTemplate(assetPath))
                        CheckMarkedFields(database, *root, display, report);
                } else if (type == AssetDatabase::SceneType) {
                    // The holder is a scratch parent for the scene's objects and must be destroyed
                    // on both ways out, or they would stay in the template store.
                    SceneObject* holder = scenes.CreateTemplate("content-check:" + assetPath);
                    try {
                        database.BuildSceneUnder(assetPath, *holder->transform());
                        CheckMarkedFields(database, *holder, display, report);
                    } catch (...) {
                        scenes.Destroy(holder);
                        throw;
                    }
                    scenes.Destroy(holder);
                } else {
                    database.LoadAsset(assetPath);
                }
            }
        } catch (const std::exception& failure) {
            report(display, failure.what());
        }
    }
    // Has to come before ownScenes ends at the return: the caller's database outlives it and would
    // keep pointers to destroyed roots. With the caller's own manager the built templates stay
    // cached.
    if (ownScenes) {
        database.UnloadTemplates();
    }
    scenes.RunDeferredDestroys();
    return problems;
}

std::vector<ContentProblem> ContentCheck::Run(const std::filesystem::path& root, TypeRegistry& registry) {
    std::unique_ptr<AssetDatabase> database;
    try {
        database = std::make_unique<AssetDatabase>(root, &registry);
    } catch (const std::exception& failure) {
        // Without a database nothing else can be checked, so this is the only problem returned.
        return {ContentProblem{(root / ProjectSettings::FileName).generic_string(), failure.what()}};
    }
    return Run(*database);
}

std::vector<std::string> ContentCheck::AssetPathsOfType(const AssetDatabase& database, std::string_view type) {
    std::vector<std::string> paths;
    std::error_code error;
    // Unlike Run, this walk enters the development folder too; whether such a path has a type is
    // left to TypeOfFile, and a path it throws for is left out.
    for (auto it = std::filesystem::recursive_directory_iterator(database.root(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string path = std::filesystem::relative(it->path(), database.root()).replace_extension().generic_string();
        try {
            if (database.TypeOfFile(path) == type) paths.push_back(std::move(path));
        } catch (const std::exception&) {
            // Run reports the unreadable file.
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace Engine
