/*
 * Turns asset paths into JSON files under the root and loads them as data assets, templates or
 * scene content. Data assets and templates are cached by path and entered before their content is
 * fully read, so a cycle of references ends at the unfinished entry. Nested loads share _loadDepth
 * and the lists of new entries; the outermost load runs the data assets' checks, clears the lists
 * on success and rolls the entries back on failure. Scenes are built straight into their target
 * and are not cached. What is learnt of a file's existence and type is kept apart from the loaded
 * objects and outlives their unloading.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/ContentFile.h"
#include "engine/assets/ContentReader.h"
#include "engine/base/Errors.h"
#include "engine/json/ValueDictionary.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <typeindex>

namespace Engine {

namespace {

using JsonValue = Json::Value;

// Tests one part of a path between slashes. A slash itself passes here: IsSafeAssetPath has
// already split on it, and LoadTextTable, which does not split, tests for it separately.
bool IsSafeSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") {
        return false;
    }
    for (char c : segment) {
        if (c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

// Every part must pass, so an empty one fails the whole path: "ui/" is split into "ui" and "", and
// "ui//menu" has "" in the middle. A leading slash is refused because joining an absolute path to
// the root would replace the root.
bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        if (!IsSafeSegment(
                path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

} // namespace

// Tries the working directory first, then the folder of the executable and each folder above it,
// so a program started from elsewhere still finds its content. The link under /proc exists on
// Linux; where it cannot be read the answer is nullopt.
std::optional<std::filesystem::path> AssetDatabase::FindDefaultRoot() {
    namespace fs = std::filesystem;
    if (fs::is_regular_file(fs::path(DefaultRoot) / "project.json")) return fs::path(DefaultRoot);
    std::error_code error;
    fs::path at = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    // The parent of a root directory is that directory itself, so the comparison with root_path is
    // what ends the climb. The root directory itself is not searched.
    for (at = at.parent_path(); !at.empty() && at != at.root_path(); at = at.parent_path())
        if (fs::is_regular_file(at / DefaultRoot / "project.json")) return at / DefaultRoot;
    return std::nullopt;
}

// A null registry selects the default one. _components is made from _registry, so _registry must
// stay declared before it: members are initialised in declaration order, not in the order written
// here. Without a settings file, _settings keeps its initial value.
AssetDatabase::AssetDatabase(std::filesystem::path root, TypeRegistry* registry)
    : _root(std::move(root)), _registry(registry ? registry : &TypeRegistry::Default()), _components(*_registry) {
    const auto settingsFile = _root / ProjectSettings::FileName;
    if (std::filesystem::exists(settingsFile)) {
        _settings = ProjectSettings::LoadFile(settingsFile);
    }
}

AssetDatabase::~AssetDatabase() = default;

// Maps "ui/menu" to "ui/menu.json" under the root. Both refusals throw, so callers that must
// answer quietly, as Exists does, have to test the path before calling.
std::filesystem::path AssetDatabase::FileFor(std::string_view path) const {
    if (!IsSafeAssetPath(path)) {
        throw ArgumentError("Asset path '" + std::string(path) + "' is not a relative path of plain names.", "path");
    }
    if (!_loadsDevelopmentContent && IsDevelopmentPath(path)) {
        throw ArgumentError("Asset path '" + std::string(path) +
                                "' is development content, which only a development build loads.",
                            "path");
    }
    return _root / (std::string(path) + ".json");
}

bool AssetDatabase::IsDevelopmentPath(std::string_view path) {
    const std::string_view folder = DevelopmentFolder;
    // The size test keeps the index of the slash in range. Requiring that slash keeps out a
    // sibling folder whose name merely begins with the same letters, and the bare folder name.
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

std::string AssetDatabase::DisplayName(std::string_view path) const { return FileFor(path).generic_string(); }

bool AssetDatabase::Exists(std::string_view path) const {
    // A file found once is taken to stay (the type of every file read is
    // kept too); one not found is looked for again, as it may be written yet.
    if (!_loadsDevelopmentContent && IsDevelopmentPath(path)) return false;
    // Stands after the development test, so a path remembered while such content was loadable is
    // still denied once it is not.
    if (_fileTypes.find(path) != _fileTypes.end() || _existing.find(path) != _existing.end()) return true;
    std::error_code error;
    // The path test must come first, as FileFor throws for a malformed path while this method
    // answers false.
    if (!IsSafeAssetPath(path) || !std::filesystem::is_regular_file(FileFor(path), error)) return false;
    _existing.emplace(path);
    return true;
}

// Answers from the remembered types if it can, then from a peek at the file, and parses the whole
// document only when the peek yields no type. The result is remembered, so later calls do not
// touch the file.
std::string AssetDatabase::TypeOfFile(std::string_view path) const {
    const auto known = _fileTypes.find(path);
    if (known != _fileTypes.end()) {
        return known->second;
    }
    const std::string display = DisplayName(path);
    std::optional<std::string> type = ContentFile::PeekType(FileFor(path), display);
    if (!type) {
        const JsonValue document = ContentFile::Parse(ContentFile::Read(FileFor(path), display), display);
        const JsonValue* value = document.Find("type");
        if (value == nullptr || !value->isString()) {
            throw InvalidDataError(display + ": missing \"type\"");
        }
        type = value->asString();
    }
    NoteType(std::string(path), *type);
    return *type;
}

void AssetDatabase::NoteType(const std::string& path, const std::string& type) const {
    // Overwrites an earlier entry, so the type read last is the one remembered.
    _fileTypes.insert_or_assign(path, type);
}

// Returns the cached asset even while its fields are still being read, which is what a reference
// back to it inside a cycle gets. If A refers to B and B to A, A is entered, then B, and B's
// request for A ends at the cache.
LoadedAsset AssetDatabase::LoadAsset(std::string_view path) {
    const auto cached = _assets.find(path);
    if (cached != _assets.end()) {
        return cached->second;
    }
    if (!Exists(path)) {
        FileFor(path); // a malformed path is reported as such
        throw ArgumentError("No asset at '" + std::string(path) + "' (" + DisplayName(path) + " does not exist).",
                            "path");
    }
    // The marks record how long the lists were on entry, so checks and rollback touch only what
    // was entered from here on.
    const std::size_t assetMark = _newAssets.size();
    const std::size_t templateMark = _newTemplates.size();
    ++_loadDepth;
    try {
        LoadedAsset asset = LoadUncached(std::string(path));
        // Checks wait for the outermost load, since an asset inside a cycle may have references
        // that are still half read when its own load returns. They run before the depth drops, so
        // a load started by a check counts as nested and leaves the lists alone.
        if (_loadDepth == 1) {
            RunLoadChecks(assetMark);
        }
        --_loadDepth;
        if (_loadDepth == 0) {
            _newAssets.clear();
            _newTemplates.clear();
        }
        return asset;
    } catch (...) {
        --_loadDepth;
        // A nested load that throws only lowers the depth. Its entries stay listed, so the
        // outermost load can remove them with its own when the failure reaches it.
        if (_loadDepth == 0) {
            Rollback(assetMark, templateMark);
        }
        throw;
    }
}

// The size is read anew each round, so assets entered while a check runs are checked too. Each
// listed path must still be in _assets, as the lookup is dereferenced untested. Only
// InvalidDataError gains the file name; other exceptions pass unchanged.
void AssetDatabase::RunLoadChecks(std::size_t assetMark) const {
    for (std::size_t i = assetMark; i < _newAssets.size(); ++i) {
        const LoadedAsset& asset = _assets.find(_newAssets[i])->second;
        try {
            asset.type->RunLoadCheck(asset.object.get());
        } catch (const InvalidDataError& error) {
            throw InvalidDataError(DisplayName(_newAssets[i]) + ": " + error.what());
        }
    }
}

// Takes everything entered since the marks out of the caches, so a later load starts afresh
// instead of finding half-read content. Template roots are also destroyed through the active
// SceneManager; without one, only their cache entries go.
void AssetDatabase::Rollback(std::size_t assetMark, std::size_t templateMark) {
    for (std::size_t i = assetMark; i < _newAssets.size(); ++i) {
        _assets.erase(_newAssets[i]);
    }
    _newAssets.resize(assetMark);
    for (std::size_t i = templateMark; i < _newTemplates.size(); ++i) {
        const auto it = _templates.find(_newTemplates[i]);
        if (it != _templates.end()) {
            if (SceneManager* scenes = SceneManager::active()) {
                scenes->Destroy(it->second);
            }
            _templates.erase(it);
        }
    }
    _newTemplates.resize(templateMark);
}

// Reads one file into a new object. The code relies on FailAt not returning: typeValue and type
// are dereferenced straight after the tests that call it.
LoadedAsset AssetDatabase::LoadUncached(const std::string& path) {
    const std::string display = DisplayName(path);
    const JsonValue document = ContentFile::Parse(ContentFile::Read(FileFor(path), display), display);
    ContentReader reader(*this, display);
    if (!document.isDictionary()) {
        reader.FailAt("an asset file must be an object with \"type\" and \"fields\"");
    }
    for (const auto& [name, value] : document.asDictionary()) {
        if (name != "type" && name != "fields") {
            reader.FailAt("unknown field '" + name + "' in data asset");
        }
    }
    const JsonValue* typeValue = document.Find("type");
    if (typeValue == nullptr || !typeValue->isString()) {
        reader.FailAt("missing \"type\"");
    }
    const std::string& typeName = typeValue->asString();
    // Noted before templates and scenes are turned away, so the type found in the file is
    // remembered even when this load fails.
    NoteType(path, typeName);
    if (typeName == TemplateType || typeName == SceneType) {
        throw InvalidDataError(display + ": is a " + typeName + ", not a data asset");
    }
    const TypeInfo* type = _registry->FindByName(typeName);
    if (type == nullptr || !type->isRegistered()) {
        reader.FailAt("unknown type '" + typeName + "'");
    }
    if (!type->canCreate()) {
        reader.FailAt("type '" + typeName + "' cannot be made without arguments");
    }
    // The object starts as its type creates it, and "fields" is optional: without it the asset
    // keeps those initial values.
    LoadedAsset asset{type, type->Create()};
    // Entered before its fields are read, so a cycle of references ends here.
    _assets.emplace(path, asset);
    // The unfinished asset is already in the cache, so its path must be listed before the fields
    // are read; otherwise a failure there would leave it for later callers to find.
    _newAssets.push_back(path);
    if (const JsonValue* fields = document.Find("fields")) {
        reader.ReadFields(*fields, *type, asset.object.get(), "");
    }
    return asset;
}

// The path serves only the error message. An empty cast result means the asset's type does not fit
// the target, and is reported as bad data.
std::shared_ptr<void> AssetDatabase::CastTo(const LoadedAsset& asset, const TypeInfo& target, std::string_view path) {
    auto cast = asset.type->CastTo(asset.object, target);
    if (!cast) {
        throw InvalidDataError(DisplayName(path) + ": is a " + asset.type->name() + ", not a " + target.name());
    }
    return cast;
}

// An unknown path is ignored. The next LoadAsset of the path reads the file again and makes a new
// object, distinct from one still held elsewhere.
void AssetDatabase::Unload(std::string_view path) {
    const auto it = _assets.find(path);
    if (it != _assets.end()) {
        _assets.erase(it);
    }
}

// Not to be called during a load, because RunLoadChecks expects every newly listed asset to be in
// the cache still.
void AssetDatabase::UnloadAll() { _assets.clear(); }

// Follows the same steps as LoadAsset, with the same depth and lists, so templates and assets that
// pull each other in succeed or roll back together. The pointer returned is the cached root
// itself, not a copy, and is valid until UnloadTemplates or a rollback destroys it.
SceneObject* AssetDatabase::LoadTemplate(std::string_view path) {
    const auto cached = _templates.find(path);
    if (cached != _templates.end()) {
        return cached->second;
    }
    if (!Exists(path)) {
        FileFor(path);
        throw ArgumentError("No template at '" + std::string(path) + "' (" + DisplayName(path) + " does not exist).",
                            "path");
    }
    const std::size_t assetMark = _newAssets.size();
    const std::size_t templateMark = _newTemplates.size();
    ++_loadDepth;
    try {
        SceneObject* root = BuildTemplate(std::string(path));
        // The assets the template pulled in are finished as a data asset's
        // are (a material's look, a texture's picture).
        if (_loadDepth == 1) RunLoadChecks(assetMark);
        --_loadDepth;
        if (_loadDepth == 0) {
            _newAssets.clear();
            _newTemplates.clear();
        }
        return root;
    } catch (...) {
        --_loadDepth;
        if (_loadDepth == 0) {
            Rollback(assetMark, templateMark);
        }
        throw;
    }
}

void AssetDatabase::BuildReferencedTemplates() {
    while (!_unbuiltReferences.empty()) {
        // The path is copied and removed before the load, so no iterator is held while
        // LoadTemplate runs, and paths added meanwhile are picked up by a later round.
        const std::string path = *_unbuiltReferences.begin();
        _unbuiltReferences.erase(_unbuiltReferences.begin());
        if (!IsTemplateBuilt(path)) LoadTemplate(path);
    }
}

// Pointers handed out by LoadTemplate must not be used after this. The roots are destroyed before
// the map is cleared, as the map is where they are found.
void AssetDatabase::UnloadTemplates() {
    if (SceneManager* scenes = SceneManager::active()) {
        for (const auto& [path, root] : _templates) {
            scenes->Destroy(root);
        }
    }
    _templates.clear();
}

// Needs an active SceneManager, which makes the root, and tests for it before reading the file.
// The node tree is built first, then the pending fields are read, and the component checks come
// last so that they see filled components.
SceneObject* AssetDatabase::BuildTemplate(const std::string& path) {
    SceneManager* scenes = SceneManager::active();
    if (scenes == nullptr) {
        throw InvalidOperationError("Templates need an active SceneManager.");
    }
    const std::string display = DisplayName(path);
    const JsonValue document = ContentFile::Parse(ContentFile::Read(FileFor(path), display), display);
    ContentReader reader(*this, display);
    const JsonValue* typeValue = document.Find("type");
    if (typeValue == nullptr || !typeValue->isString() || typeValue->asString() != TemplateType) {
        reader.FailAt("a template file must be {\"type\": \"Template\", \"root\": {...}}");
    }
    for (const auto& [name, value] : document.asDictionary()) {
        if (name != "type" && name != "root") {
            reader.FailAt("unknown field '" + name + "' in template");
        }
    }
    NoteType(path, TemplateType);
    const JsonValue* rootNode = document.Find("root");
    if (rootNode == nullptr) {
        reader.FailAt("missing \"root\"");
    }
    SceneObject* root = nullptr;
    // BuildNode calls this for each node. The call without a parent makes the root and stores it
    // in the outer variable, which the checks below dereference; calls with a parent make
    // children.
    auto make = [&](const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) -> SceneObject* {
        if (parent == nullptr) {
            root = scenes->CreateTemplate(name, std::move(transform));
            // Entered at once so that a template reaching itself through
            // another one finds this root instead of building it again.
            _templates.emplace(path, root);
            _newTemplates.push_back(path);
            return root;
        }
        return SceneObject::Create(name, parent, std::move(transform));
    };
    reader.BuildNode(*rootNode, nullptr, make, "");
    reader.ReadPendingFields();
    RunComponentLoadChecks(*root->transform(), display);
    return root;
}

// Walks the tree from the node down, parents before children. typeid on the dereferenced component
// gives its run-time class, so the check of the derived type is found; types unknown to the
// registry or without a check are skipped. An error reads as file, object name, then reason.
void AssetDatabase::RunComponentLoadChecks(Transform& node, const std::string& display) const {
    SceneObject* object = node.sceneObject();
    for (int i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        const TypeInfo* type = _registry->Find(std::type_index(typeid(*component)));
        if (type == nullptr || !type->hasLoadCheck()) {
            continue;
        }
        try {
            type->RunLoadCheck(component);
        } catch (const InvalidDataError& error) {
            throw InvalidDataError(display + ": " + object->name() + ": " + error.what());
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        RunComponentLoadChecks(*node.GetChild(i), display);
    }
}

// False for a missing file or one of another type, but true for a file whose type cannot be read,
// so that the load goes ahead and reports the reason.
bool AssetDatabase::HasScene(std::string_view path) const {
    if (!Exists(path)) {
        return false;
    }
    try {
        return TypeOfFile(path) == SceneType;
    } catch (const Exception&) {
        // Broken files are reported by BuildScene, which the load then runs.
        return true;
    }
}

namespace {

// Returns a reference into the document, so the caller must keep the document alive while it walks
// the list. Any top-level field besides "type" and "objects" is refused.
const JsonValue::List& SceneObjects(const JsonValue& document, ContentReader& reader) {
    const JsonValue* typeValue = document.Find("type");
    if (typeValue == nullptr || !typeValue->isString() || typeValue->asString() != AssetDatabase::SceneType) {
        reader.FailAt("a scene file must be {\"type\": \"Scene\", \"objects\": [...]}");
    }
    for (const auto& [name, value] : document.asDictionary()) {
        if (name != "type" && name != "objects") {
            reader.FailAt("unknown field '" + name + "' in scene");
        }
    }
    const JsonValue* objects = document.Find("objects");
    if (objects == nullptr || !objects->isList()) {
        reader.FailAt("field 'objects' must be an array");
    }
    return objects->asList();
}

} // namespace

// Reads the file on every call and makes new objects each time.
void AssetDatabase::BuildScene(std::string_view path, Scene& scene) {
    const std::string display = DisplayName(path);
    const JsonValue document = ContentFile::Parse(ContentFile::Read(FileFor(path), display), display);
    ContentReader reader(*this, display);
    const JsonValue::List& objects = SceneObjects(document, reader);
    auto make = [&scene](const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
        return scene.CreateObject(name, parent, std::move(transform));
    };
    for (const JsonValue& node : objects) {
        reader.BuildNode(node, nullptr, make, "");
    }
    // One reader serves all the top-level nodes, and its pending fields wait until the last node
    // is built, so a field may refer to an object that comes later in the file.
    reader.ReadPendingFields();
}

void AssetDatabase::BuildSceneUnder(std::string_view path, Transform& parent) {
    const std::string display = DisplayName(path);
    const JsonValue document = ContentFile::Parse(ContentFile::Read(FileFor(path), display), display);
    ContentReader reader(*this, display);
    const JsonValue::List& objects = SceneObjects(document, reader);
    // Top-level nodes arrive without a parent and are hung under the given transform; deeper nodes
    // keep the parent BuildNode gives them.
    auto make = [&parent](const std::string& name, Transform* under, std::unique_ptr<Transform> transform) {
        return SceneObject::Create(name, under ? under : &parent, std::move(transform));
    };
    for (const JsonValue& node : objects) {
        reader.BuildNode(node, nullptr, make, "");
    }
    reader.ReadPendingFields();
}

// Builds its file name without FileFor, so it makes its own test of the name. "de" reads "de.json"
// in the text folder, anew on each call, as tables are not cached here.
TextTable AssetDatabase::LoadTextTable(std::string_view language) const {
    // The language comes from the save game or the device: outside input
    // that must not steer the path anywhere but one file of the folder.
    if (!IsSafeSegment(language) || language.find('/') != std::string_view::npos) {
        throw ArgumentError("Language '" + std::string(language) + "' is not a plain name.", "language");
    }
    const auto file = _root / TextFolder / (std::string(language) + ".json");
    const std::string display = file.generic_string();
    if (!std::filesystem::is_regular_file(file)) {
        throw ArgumentError("No text table for '" + std::string(language) + "' (" + display + " does not exist).",
                            "language");
    }
    return TextTable::Parse(ContentFile::Read(file, display), std::string(language), display);
}

std::vector<std::string> AssetDatabase::AvailableLanguages() const {
    std::vector<std::string> languages;
    std::error_code error;
    // With the error code passed, a missing text folder gives an empty range instead of an
    // exception, and so an empty list. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(_root / TextFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // The stem drops only the last extension, giving the name LoadTextTable expects:
            // "de.json" becomes "de".
            languages.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified, so sorting keeps the list the same from run to run.
    std::sort(languages.begin(), languages.end());
    return languages;
}

} // namespace Engine
