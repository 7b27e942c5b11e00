/*
 * Turns the project settings JSON into a checked value object and answers layer, tag and collision
 * queries on it. Parse starts from a default-constructed object, overwrites it member by member
 * and returns it only once every check has passed, so a caller gets complete settings or an
 * exception. Collisions are held as one 32-bit row per layer, where bit n stands for layer n.
 * Parsing and SetLayerCollision both keep that table symmetrical, which lets CollisionMask answer
 * from a single row.
 */
#include "engine/assets/ProjectSettings.h"

#include "engine/assets/ContentFile.h"
#include "engine/base/Errors.h"
#include "engine/json/ValueDictionary.h"

#include <cmath>
#include <set>

namespace Engine {

namespace {

using JsonValue = Json::Value;

// Guards both the array index and the shift count: a layer of 32 or more would make the 32-bit
// shifts below undefined.
void CheckLayer(int layer, const char* paramName) {
    if (layer < 0 || layer >= ProjectSettings::LayerCount) {
        throw ArgumentOutOfRangeError(paramName);
    }
}

[[noreturn]] void Fail(const std::string& source, const std::string& problem) {
    throw InvalidDataError(source + ": " + problem);
}

// The result points into root, so root must outlive it.
const JsonValue& Member(const JsonValue& root, const char* name, const std::string& source) {
    const JsonValue* found = root.Find(name);
    if (found == nullptr) {
        Fail(source, std::string("missing field '") + name + "' in project settings");
    }
    return *found;
}

// Gives null for a value of another kind, so callers can test kind and length in one condition and
// report both with the same message.
const JsonValue::List* ListOf(const JsonValue& value) { return value.isList() ? &value.asList() : nullptr; }

} // namespace

ProjectSettings::ProjectSettings() : _tags{"Untagged"} {
    _layers[0] = "Default";
    // All bits set means each layer collides with all 32, itself included.
    _collisions.fill(0xFFFFFFFFu);
}

ProjectSettings ProjectSettings::Parse(std::string_view text, const std::string& source) {
    const JsonValue root = ContentFile::Parse(text, source);
    if (!root.isDictionary()) {
        Fail(source, "project settings must be an object");
    }
    // Rejecting unknown names makes a misspelled member fail by its own name, before the lookups
    // below report the correct one as missing.
    static const std::set<std::string> known{"tags", "layers", "collisionMatrix", "fixedTimestep", "screen"};
    for (const auto& [name, value] : root.asDictionary()) {
        if (!known.count(name)) {
            Fail(source, "unknown field '" + name + "' in project settings");
        }
    }

    ProjectSettings settings;
    const JsonValue::List* tags = ListOf(Member(root, "tags", source));
    if (tags == nullptr) {
        Fail(source, "field 'tags' must be an array of strings");
    }
    // Drops the constructor's "Untagged", which the file must list itself; keeping it would put
    // that tag in the list twice.
    settings._tags.clear();
    std::set<std::string> seenTags;
    for (const auto& tag : *tags) {
        if (!tag.isString() || tag.asString().empty()) {
            Fail(source, "field 'tags' must be an array of non-empty strings");
        }
        if (!seenTags.insert(tag.asString()).second) {
            Fail(source, "tag '" + tag.asString() + "' is listed twice");
        }
        settings._tags.push_back(tag.asString());
    }
    if (!seenTags.count("Untagged")) {
        Fail(source, "field 'tags' must hold 'Untagged'");
    }

    const JsonValue::List* layers = ListOf(Member(root, "layers", source));
    if (layers == nullptr || layers->size() != LayerCount) {
        Fail(source, "field 'layers' must be an array of 32 strings");
    }
    std::set<std::string> seenLayers;
    for (int i = 0; i < LayerCount; ++i) {
        const JsonValue& name = (*layers)[static_cast<std::size_t>(i)];
        if (!name.isString()) {
            Fail(source, "field 'layers' must be an array of 32 strings");
        }
        const auto& text = name.asString();
        // Empty names skip the duplicate check, since any number of layers may be unnamed.
        if (!text.empty() && !seenLayers.insert(text).second) {
            Fail(source, "layer '" + text + "' is named twice");
        }
        settings._layers[static_cast<std::size_t>(i)] = text;
    }

    const JsonValue::List* matrix = ListOf(Member(root, "collisionMatrix", source));
    if (matrix == nullptr || matrix->size() != LayerCount) {
        Fail(source, "field 'collisionMatrix' must be 32 rows of 32 '0'/'1' characters");
    }
    for (int row = 0; row < LayerCount; ++row) {
        const JsonValue& line = (*matrix)[static_cast<std::size_t>(row)];
        if (!line.isString() || line.asString().size() != LayerCount) {
            Fail(source, "field 'collisionMatrix' must be 32 rows of 32 '0'/'1' characters");
        }
        std::uint32_t bits = 0;
        const auto& text = line.asString();
        for (int column = 0; column < LayerCount; ++column) {
            const char c = text[static_cast<std::size_t>(column)];
            if (c != '0' && c != '1') {
                Fail(source, "field 'collisionMatrix' must be 32 rows of 32 '0'/'1' characters");
            }
            if (c == '1') {
                // The leftmost character is layer 0 and becomes the lowest bit, the reverse of how
                // a binary number is written. A row starting "101" with zeros after it gives 1 | 4
                // = 5: layers 0 and 2.
                bits |= 1u << column;
            }
        }
        settings._collisions[static_cast<std::size_t>(row)] = bits;
    }
    // Runs after all rows are stored, because each pair compares two rows. Starting b at a + 1
    // visits each pair once and skips the diagonal, which is its own mirror.
    for (int a = 0; a < LayerCount; ++a) {
        for (int b = a + 1; b < LayerCount; ++b) {
            if (settings.GetLayerCollision(a, b) != settings.GetLayerCollision(b, a)) {
                Fail(source, "field 'collisionMatrix' is not symmetrical at layers " + std::to_string(a) + " and " +
                                 std::to_string(b));
            }
        }
    }

    const JsonValue& step = Member(root, "fixedTimestep", source);
    // Written as !(x > 0.0) rather than x <= 0.0 so that NaN is rejected too; infinity needs the
    // separate test.
    if (!step.isNumber() || !(step.ToDouble() > 0.0) || !std::isfinite(step.ToDouble())) {
        Fail(source, "field 'fixedTimestep' must be a positive number");
    }
    settings._fixedTimestep = step.ToDouble();

    const JsonValue& screen = Member(root, "screen", source);
    if (!screen.isDictionary()) {
        Fail(source, "field 'screen' must be an object");
    }
    // Goes over the members present, so each one is optional: {"width": 800} changes the width and
    // leaves height 1920 and dpi 440 from the defaults.
    for (const auto& [name, value] : screen.asDictionary()) {
        if (name != "width" && name != "height" && name != "dpi") {
            Fail(source, "unknown field '" + name + "' in screen");
        }
        // Width and height must also be whole and at most 65535, so the casts to int below lose
        // nothing. A dpi of 440.5 passes, while a width of 440.5 fails.
        if (!value.isNumber() || !(value.ToDouble() > 0.0) || !std::isfinite(value.ToDouble()) ||
            ((name != "dpi") && (!value.isInteger() || value.ToDouble() > 65535))) {
            Fail(source, "field 'screen." + name + "' must be a positive number");
        }
        if (name == "width") {
            settings._screenWidth = static_cast<int>(value.ToDouble());
        } else if (name == "height") {
            settings._screenHeight = static_cast<int>(value.ToDouble());
        } else {
            settings._screenDpi = static_cast<float>(value.ToDouble());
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
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    if (layer < 0 || layer >= LayerCount) {
        return none;
    }
    return _layers[static_cast<std::size_t>(layer)];
}

int ProjectSettings::NameToLayer(std::string_view name) const {
    // Without this, an empty name would match the first unnamed layer and return its index instead
    // of -1.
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
    // With row 5 (binary 101), layer2 = 2 gives 5 >> 2 = 1, so true; layer2 = 1 gives 2, whose
    // lowest bit is 0, so false.
    return (_collisions[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

void ProjectSettings::SetLayerCollision(int layer1, int layer2, bool collide) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    // Changes one bit and keeps the other 31: clearing bit 3 of 0xFFFFFFFF leaves 0xFFFFFFF7. When
    // both layers are the same, the two calls below set the same bit twice, with the same result.
    auto set = [collide](std::uint32_t& row, int bit) { row = collide ? (row | (1u << bit)) : (row & ~(1u << bit)); };
    set(_collisions[static_cast<std::size_t>(layer1)], layer2);
    set(_collisions[static_cast<std::size_t>(layer2)], layer1);
}

std::uint32_t ProjectSettings::CollisionMask(int layer) const {
    CheckLayer(layer, "layer");
    return _collisions[static_cast<std::size_t>(layer)];
}

} // namespace Engine
