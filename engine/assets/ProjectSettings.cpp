#include "engine/assets/ProjectSettings.h"

#include "engine/assets/ContentFile.h"

#include "engine/base/Errors.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace Engine {

namespace {

using Json = nlohmann::json;

void CheckLayer(int layer, const char* paramName) {
    if (layer < 0 || layer >= ProjectSettings::LayerCount) {
        throw ArgumentOutOfRangeError(paramName);
    }
}

[[noreturn]] void Fail(const std::string& source, const std::string& problem) {
    throw InvalidDataError(source + ": " + problem);
}

const Json& Member(const Json& root, const char* name, const std::string& source) {
    const auto it = root.find(name);
    if (it == root.end()) {
        Fail(source, std::string("missing field '") + name + "' in project settings");
    }
    return *it;
}

} // namespace

ProjectSettings::ProjectSettings() : _tags{"Untagged"} {
    _layers[0] = "Default";
    _collisions.fill(0xFFFFFFFFu);
}

ProjectSettings ProjectSettings::Parse(std::string_view text, const std::string& source) {
    const Json root = ContentFile::Parse(text, source);
    if (!root.is_object()) {
        Fail(source, "project settings must be an object");
    }
    static const std::set<std::string> known{"tags", "layers", "collisionMatrix", "fixedTimestep", "screen"};
    for (const auto& [name, value] : root.items()) {
        if (!known.count(name)) {
            Fail(source, "unknown field '" + name + "' in project settings");
        }
    }

    ProjectSettings settings;
    const Json& tags = Member(root, "tags", source);
    if (!tags.is_array()) {
        Fail(source, "field 'tags' must be an array of strings");
    }
    settings._tags.clear();
    std::set<std::string> seenTags;
    for (const auto& tag : tags) {
        if (!tag.is_string() || tag.get_ref<const std::string&>().empty()) {
            Fail(source, "field 'tags' must be an array of non-empty strings");
        }
        if (!seenTags.insert(tag.get<std::string>()).second) {
            Fail(source, "tag '" + tag.get<std::string>() + "' is listed twice");
        }
        settings._tags.push_back(tag.get<std::string>());
    }
    if (!seenTags.count("Untagged")) {
        Fail(source, "field 'tags' must hold 'Untagged'");
    }

    const Json& layers = Member(root, "layers", source);
    if (!layers.is_array() || layers.size() != LayerCount) {
        Fail(source, "field 'layers' must be an array of 32 strings");
    }
    std::set<std::string> seenLayers;
    for (int i = 0; i < LayerCount; ++i) {
        const Json& name = layers[static_cast<std::size_t>(i)];
        if (!name.is_string()) {
            Fail(source, "field 'layers' must be an array of 32 strings");
        }
        const auto& text = name.get_ref<const std::string&>();
        if (!text.empty() && !seenLayers.insert(text).second) {
            Fail(source, "layer '" + text + "' is named twice");
        }
        settings._layers[static_cast<std::size_t>(i)] = text;
    }

    const Json& matrix = Member(root, "collisionMatrix", source);
    if (!matrix.is_array() || matrix.size() != LayerCount) {
        Fail(source, "field 'collisionMatrix' must be 32 rows of 32 '0'/'1' characters");
    }
    for (int row = 0; row < LayerCount; ++row) {
        const Json& line = matrix[static_cast<std::size_t>(row)];
        if (!line.is_string() || line.get_ref<const std::string&>().size() != LayerCount) {
            Fail(source, "field 'collisionMatrix' must be 32 rows of 32 '0'/'1' characters");
        }
        std::uint32_t bits = 0;
        const auto& text = line.get_ref<const std::string&>();
        for (int column = 0; column < LayerCount; ++column) {
            const char c = text[static_cast<std::size_t>(column)];
            if (c != '0' && c != '1') {
                Fail(source, "field 'collisionMatrix' must be 32 rows of 32 '0'/'1' characters");
            }
            if (c == '1') {
                bits |= 1u << column;
            }
        }
        settings._collisions[static_cast<std::size_t>(row)] = bits;
    }
    for (int a = 0; a < LayerCount; ++a) {
        for (int b = a + 1; b < LayerCount; ++b) {
            if (settings.GetLayerCollision(a, b) != settings.GetLayerCollision(b, a)) {
                Fail(source, "field 'collisionMatrix' is not symmetrical at layers " + std::to_string(a) + " and " +
                                 std::to_string(b));
            }
        }
    }

    const Json& step = Member(root, "fixedTimestep", source);
    if (!step.is_number() || !(step.get<double>() > 0.0) || !std::isfinite(step.get<double>())) {
        Fail(source, "field 'fixedTimestep' must be a positive number");
    }
    settings._fixedTimestep = step.get<double>();

    const Json& screen = Member(root, "screen", source);
    if (!screen.is_object()) {
        Fail(source, "field 'screen' must be an object");
    }
    for (const auto& [name, value] : screen.items()) {
        if (name != "width" && name != "height" && name != "dpi") {
            Fail(source, "unknown field '" + name + "' in screen");
        }
        if (!value.is_number() || !(value.get<double>() > 0.0) || !std::isfinite(value.get<double>()) ||
            ((name != "dpi") && (!value.is_number_integer() || value.get<std::int64_t>() > 65535))) {
            Fail(source, "field 'screen." + name + "' must be a positive number");
        }
        if (name == "width") {
            settings._screenWidth = value.get<int>();
        } else if (name == "height") {
            settings._screenHeight = value.get<int>();
        } else {
            settings._screenDpi = value.get<float>();
        }
    }
    return settings;
}

ProjectSettings ProjectSettings::LoadFile(const std::filesystem::path& path) {
    // Bounded like every content file: a runaway file fails fast instead of
    // filling memory before its first syntax error.
    if (!std::filesystem::is_regular_file(path)) {
        throw IOError("Cannot open project settings '" + path.string() + "'");
    }
    return Parse(ContentFile::Read(path, path.string()), path.string());
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    for (const auto& known : _tags) {
        if (known == tag) {
            return true;
        }
    }
    return false;
}

const std::string& ProjectSettings::LayerToName(int layer) const {
    static const std::string none;
    if (layer < 0 || layer >= LayerCount) {
        return none;
    }
    return _layers[static_cast<std::size_t>(layer)];
}

int ProjectSettings::NameToLayer(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < LayerCount; ++i) {
        if (_layers[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

bool ProjectSettings::GetLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return (_collisions[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

void ProjectSettings::SetLayerCollision(int layer1, int layer2, bool collide) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    auto set = [collide](std::uint32_t& row, int bit) {
        row = collide ? (row | (1u << bit)) : (row & ~(1u << bit));
    };
    set(_collisions[static_cast<std::size_t>(layer1)], layer2);
    set(_collisions[static_cast<std::size_t>(layer2)], layer1);
}

std::uint32_t ProjectSettings::CollisionMask(int layer) const {
    CheckLayer(layer, "layer");
    return _collisions[static_cast<std::size_t>(layer)];
}

} // namespace Engine
