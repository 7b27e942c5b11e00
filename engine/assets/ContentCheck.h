#pragma once
// Loads every file under a content root the way the game would and lists
// every problem instead of stopping at the first: project settings, text
// tables under Localization/, data assets, templates and scenes (scenes are
// built into the template store, so nothing wakes). Used by the
// vellgate-content-check tool in CI and by tests. Each problem names the
// file it was found in; a problem found in a referenced file is listed once.
// Needs the types the content names to be registered (and component types
// added to the database's ComponentFactory) beforehand. Creates a
// SceneManager for the run when none is active.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetDatabase;
class TypeRegistry;

struct ContentProblem {
    std::string file;
    std::string message;
};

class ContentCheck {
public:
    static std::vector<ContentProblem> Run(AssetDatabase& database);
    // Opens the root itself, so broken project settings are a problem too.
    static std::vector<ContentProblem> Run(const std::filesystem::path& root, TypeRegistry& registry);
    // The asset paths (no extension) of the content's files of one type,
    // sorted; unreadable files are left to Run to report.
    static std::vector<std::string> AssetPathsOfType(const AssetDatabase& database, std::string_view type);
};

} // namespace Engine
