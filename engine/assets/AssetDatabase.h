#pragma once
// The designer content under one root folder ("content" by default): data
// assets, templates, scenes, per-language text tables and the project
// settings, each found by its path without extension ("Logging/LogData" is
// <root>/Logging/LogData.json).
//
// File forms:
//   data asset  {"type": "LogData", "fields": {...}}: fields by stored name,
//               read through the type registry;
//   template    {"type": "Template", "root": node}: built once into the
//               scene manager's template store and cached; Instantiate it;
//   scene       {"type": "Scene", "objects": [node...]}: built into a
//               loading scene by SceneManager (this is its ISceneSource);
//   node        {"id", "name", "active", "tag", "layer", "transform":
//               {"position", "rotation", "scale"}, "components": [{"type",
//               "id", "enabled", "fields"}], "children": [node...]}.
// Values: enumerations by name (flags as "A, B"), colours "#RRGGBBAA",
// vectors as arrays, rotations as Euler degrees [x, y, z] or [x, y, z, w],
// curves as key lists, {"$asset": "path"} for another asset (a data asset,
// or a template for a SceneObject/component/Transform field), {"$obj": id}
// for a node or component of the same template or scene.
//
// Data assets are cached by path. An asset is entered in the cache before
// its fields are read, so assets may refer to each other in a cycle; when
// any asset of one Load fails, every asset that Load added is dropped again.
//
// A type may register a load check (TypeBuilder::LoadCheck): it runs on
// every data asset of that type once the outermost Load has read them all,
// and its InvalidDataError refuses the whole Load, prefixed with the file;
// on a component type it runs on each such component of a template once
// the template is built (prefixed with the file and the object's name), and
// refuses the template the same way.
//
// Failures: a missing asset is ArgumentError("path") from Load (TryLoad
// gives null); a path with "..", "." or a backslash segment is
// ArgumentError("path"); broken content is InvalidDataError whose message
// starts with the file's name and names the field, e.g.
// "content/Logging/LogData.json: unknown field 'levelz' in LogData";
// a file that cannot be read is IOError. Main thread only.

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/LoadedAsset.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/TextTable.h"
#include "engine/scene/ISceneSource.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
class TypeInfo;
class TypeRegistry;

class AssetDatabase : public ISceneSource {
public:
    static constexpr const char* DefaultRoot = "content";
    static constexpr const char* TemplateType = "Template";
    static constexpr const char* SceneType = "Scene";
    static constexpr const char* TextFolder = "Localization";
    // Content only a development build loads (the developers' tools' data):
    // a database that does not load it treats its paths as not there, and
    // loading one, or content that refers to one, fails.
    static constexpr const char* DevelopmentFolder = "Development";

    // registry: null uses TypeRegistry::Default(). Reads the project settings when root holds project.json (broken
    // settings throw); otherwise the defaults apply.
    explicit AssetDatabase(std::filesystem::path root = DefaultRoot, TypeRegistry* registry = nullptr);

    // The content folder of a program started from anywhere: "content"
    // under the working folder, else the source tree's, found upwards from
    // the executable; a folder counts when it holds project.json.
    static std::optional<std::filesystem::path> FindDefaultRoot();
    ~AssetDatabase() override;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& root() const { return _root; }
    TypeRegistry& registry() const { return *_registry; }
    ComponentFactory& components() { return _components; }
    const ProjectSettings& projectSettings() const { return _settings; }
    // On in a development build, off otherwise.
    bool loadsDevelopmentContent() const { return _loadsDevelopmentContent; }
    void setLoadsDevelopmentContent(bool value) { _loadsDevelopmentContent = value; }
    static bool IsDevelopmentPath(std::string_view path);

    // ---- data assets ----
    template <class T>
    std::shared_ptr<T> Load(std::string_view path);
    // Null when no file has the path; broken content still throws.
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view path);
    LoadedAsset LoadAsset(std::string_view path);
    bool Exists(std::string_view path) const;
    // Drops the cached asset; the next Load reads the file again.
    void Unload(std::string_view path);
    void UnloadAll();

    // ---- templates and scenes ----
    // The template's root in the template store, built on first use.
    SceneObject* LoadTemplate(std::string_view path);
    // Whether LoadTemplate has built it (and it has not been unloaded).
    bool IsTemplateBuilt(std::string_view path) const { return _templates.find(path) != _templates.end(); }
    // Builds, in path order, every template a TemplateRef read from this
    // database refers to and nothing has built yet: what content put off,
    // made before a run's frames need it. Fails as LoadTemplate.
    void BuildReferencedTemplates();
    // A TemplateRef read from content refers to the path (the reader's note).
    void NoteTemplateReference(const std::string& path) { _unbuiltReferences.insert(path); }
    // Destroys the cached template roots (through the active SceneManager)
    // and forgets them; needed before the SceneManager that holds them goes.
    void UnloadTemplates();
    bool HasScene(std::string_view path) const override;
    void BuildScene(std::string_view path, Scene& scene) override;
    // Builds a scene file's objects under parent without waking anything
    // (the content check builds scenes into the template store this way).
    void BuildSceneUnder(std::string_view path, Transform& parent);

    // ---- texts ----
    // language must be a plain file name ("en", "pt-BR"); else ArgumentError("language").
    TextTable LoadTextTable(std::string_view language) const;
    // File stems under Localization/, sorted.
    std::vector<std::string> AvailableLanguages() const;

    // <root>/<path>.json after checking the path (see Failures).
    std::filesystem::path FileFor(std::string_view path) const;
    // The "type" of an asset file without loading it: known once the file
    // has been read, else from its first bytes when it starts with its type
    // (the file is read whole only when it does not). Remembered for the
    // database's life. IOError/InvalidDataError as for a load, for what the
    // read sees; a file broken further on is refused by its load.
    std::string TypeOfFile(std::string_view path) const;

private:
    LoadedAsset LoadUncached(const std::string& path);
    SceneObject* BuildTemplate(const std::string& path);
    void Rollback(std::size_t assetMark, std::size_t templateMark);
    // Runs the load checks of the data assets added since assetMark.
    void RunLoadChecks(std::size_t assetMark) const;
    // Runs the load checks of the components under node (a template's).
    void RunComponentLoadChecks(Transform& node, const std::string& display) const;
    std::shared_ptr<void> CastTo(const LoadedAsset& asset, const TypeInfo& target, std::string_view path);
    std::string DisplayName(std::string_view path) const;
    void NoteType(const std::string& path, const std::string& type) const;

#ifdef VG_DEVELOPMENT_BUILD
    bool _loadsDevelopmentContent = true;
#else
    bool _loadsDevelopmentContent = false;
#endif
    std::filesystem::path _root;
    TypeRegistry* _registry;
    ComponentFactory _components;
    ProjectSettings _settings;
    std::map<std::string, LoadedAsset, std::less<>> _assets;
    std::map<std::string, SceneObject*, std::less<>> _templates;
    // Template paths TemplateRefs refer to that may not be built yet.
    std::set<std::string> _unbuiltReferences;
    // Files found so far, so that a reference checked again costs no look.
    mutable std::set<std::string, std::less<>> _existing;
    // The "type" of each file seen so far, so that asking costs no read.
    mutable std::map<std::string, std::string, std::less<>> _fileTypes;
    // Paths entered by the outermost Load still running, so that a failure
    // anywhere in it can drop them all.
    std::vector<std::string> _newAssets;
    std::vector<std::string> _newTemplates;
    int _loadDepth = 0;
};

template <class T>
std::shared_ptr<T> AssetDatabase::Load(std::string_view path) {
    return std::static_pointer_cast<T>(CastTo(LoadAsset(path), _registry->Get<T>(), path));
}

template <class T>
std::shared_ptr<T> AssetDatabase::TryLoad(std::string_view path) {
    if (!Exists(path)) {
        return nullptr;
    }
    return Load<T>(path);
}

} // namespace Engine
