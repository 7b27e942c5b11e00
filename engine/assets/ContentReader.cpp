#include "engine/assets/ContentReader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Gradient.h"
#include "engine/base/Guid.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/MapAdapter.h"
#include "engine/reflect/OptionalAdapter.h"
#include "engine/reflect/PointerAdapter.h"
#include "engine/reflect/SequenceAdapter.h"
#include "engine/reflect/SetAdapter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {

namespace {

using Json = nlohmann::json;

const char* JsonKind(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "a binary value";
    }
}

std::string Joined(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

template <class Int>
bool ReadInteger(const Json& value, void* address) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return false;
        }
        *static_cast<Int*>(address) = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<Int>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<Int>::max()) {
                return false;
            }
        } else {
            if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) {
                return false;
            }
        }
        *static_cast<Int*>(address) = static_cast<Int>(v);
        return true;
    }
    return false;
}

} // namespace

ContentReader::ContentReader(AssetDatabase& database, std::string fileName)
    : _database(database), _fileName(std::move(fileName)) {}

void ContentReader::Fail(const std::string& path, const std::string& problem) const {
    throw InvalidDataError(_fileName + ": field '" + path + "' " + problem);
}

void ContentReader::FailAt(const std::string& problem) const {
    throw InvalidDataError(_fileName + ": " + problem);
}

void ContentReader::ReadFields(const Json& fields, const TypeInfo& type, void* object, const std::string& path) {
    if (!fields.is_object()) {
        if (path.empty()) {
            FailAt(std::string("the fields of ") + type.name() + " must be an object, not " + JsonKind(fields));
        }
        Fail(path, std::string("must be an object of ") + type.name() + "'s fields, not " + JsonKind(fields));
    }
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = type.FindField(name);
        if (field == nullptr || field->isStatic()) {
            FailAt("unknown field '" + name + "' in " + type.name() + (path.empty() ? "" : " at '" + path + "'"));
        }
        const std::string fieldPath = Joined(path, name);
        if (field->isReadOnly()) {
            Fail(fieldPath, "of " + type.name() + " is read-only");
        }
        ReadValue(value, field->type(), type.FieldAddress(object, *field), fieldPath);
    }
}

void ContentReader::ReadValue(const Json& value, const TypeInfo& type, void* address, const std::string& path) {
    if (ReadSpecial(value, type, address, path)) {
        return;
    }
    auto expect = [&](const char* what) { Fail(path, std::string("must be ") + what + ", not " + JsonKind(value)); };
    auto integer = [&](auto tag) {
        using Int = decltype(tag);
        if (!value.is_number_integer()) {
            expect("an integer");
        }
        if (!ReadInteger<Int>(value, address)) {
            Fail(path, "is out of range for " + std::string(TypeKindName(type.kind())));
        }
    };
    switch (type.kind()) {
    case TypeKind::Bool:
        if (!value.is_boolean()) {
            expect("a boolean");
        }
        *static_cast<bool*>(address) = value.get<bool>();
        return;
    case TypeKind::Int8: return integer(std::int8_t{});
    case TypeKind::UInt8: return integer(std::uint8_t{});
    case TypeKind::Int16: return integer(std::int16_t{});
    case TypeKind::UInt16: return integer(std::uint16_t{});
    case TypeKind::Int32: return integer(std::int32_t{});
    case TypeKind::UInt32: return integer(std::uint32_t{});
    case TypeKind::Int64: return integer(std::int64_t{});
    case TypeKind::UInt64: return integer(std::uint64_t{});
    case TypeKind::Float:
        if (!value.is_number()) {
            expect("a number");
        }
        *static_cast<float*>(address) = value.get<float>();
        return;
    case TypeKind::Double:
        if (!value.is_number()) {
            expect("a number");
        }
        *static_cast<double*>(address) = value.get<double>();
        return;
    case TypeKind::String:
        if (!value.is_string()) {
            expect("a string");
        }
        *static_cast<std::string*>(address) = value.get<std::string>();
        return;
    case TypeKind::Enum: return ReadEnum(value, type, address, path);
    case TypeKind::DateTime:
        if (!value.is_string() ||
            !DateTime::TryParseRoundTrip(value.get_ref<const std::string&>(), *static_cast<DateTime*>(address))) {
            expect("a round-trip date text");
        }
        return;
    case TypeKind::TimeSpan:
        if (!value.is_string() ||
            !TimeSpan::TryParse(value.get_ref<const std::string&>(), *static_cast<TimeSpan*>(address))) {
            expect("a time span text");
        }
        return;
    case TypeKind::Guid:
        if (!value.is_string() || !Guid::TryParse(value.get_ref<const std::string&>(), *static_cast<Guid*>(address))) {
            expect("a GUID text");
        }
        return;
    case TypeKind::Optional: {
        const OptionalAdapter& optional = *type.optional();
        if (value.is_null()) {
            optional.Reset(address);
            return;
        }
        ReadValue(value, optional.valueType(), optional.Emplace(address), path);
        return;
    }
    case TypeKind::Pointer: return ReadPointer(value, type, address, path);
    case TypeKind::Sequence: {
        if (!value.is_array()) {
            expect("an array");
        }
        const SequenceAdapter& sequence = *type.sequence();
        sequence.Clear(address);
        sequence.Reserve(address, value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            ReadValue(value[i], sequence.elementType(), sequence.Append(address), Indexed(path, i));
        }
        return;
    }
    case TypeKind::Set: {
        if (!value.is_array()) {
            expect("an array");
        }
        const SetAdapter& set = *type.set();
        set.Clear(address);
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto element = set.elementType().Create();
            ReadValue(value[i], set.elementType(), element.get(), Indexed(path, i));
            if (!set.Insert(address, element.get())) {
                Fail(Indexed(path, i), "repeats an element of the set");
            }
        }
        return;
    }
    case TypeKind::Map: {
        const MapAdapter& map = *type.map();
        map.Clear(address);
        // Text keys are written as an object; other keys as [key, value] pairs.
        auto insert = [&](const Json& key, const Json& item, const std::string& itemPath) {
            auto keyObject = map.keyType().Create();
            ReadValue(key, map.keyType(), keyObject.get(), itemPath);
            auto [slot, entered] = map.Insert(address, keyObject.get());
            if (!entered) {
                Fail(itemPath, "repeats a key of the map");
            }
            ReadValue(item, map.valueType(), slot, itemPath);
        };
        if (value.is_object()) {
            const TypeKind keyKind = map.keyType().kind();
            if (keyKind != TypeKind::String && keyKind != TypeKind::Enum) {
                Fail(path, "must be an array of [key, value] pairs, its keys are not texts");
            }
            for (const auto& [key, item] : value.items()) {
                insert(Json(key), item, path + "['" + key + "']");
            }
            return;
        }
        if (!value.is_array()) {
            expect("an object or an array of [key, value] pairs");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& pair = value[i];
            if (!pair.is_array() || pair.size() != 2) {
                Fail(Indexed(path, i), "must be a [key, value] pair");
            }
            insert(pair[0], pair[1], Indexed(path, i));
        }
        return;
    }
    case TypeKind::Record:
        if (!type.isRegistered() && type.fields().empty()) {
            Fail(path, "has type " + type.fullName() + ", which is not registered");
        }
        ReadFields(value, type, address, path);
        return;
    case TypeKind::Function:
    case TypeKind::Other:
        Fail(path, "has type " + type.fullName() + ", which content cannot set");
    }
}

void ContentReader::ReadEnum(const Json& value, const TypeInfo& type, void* address, const std::string& path) {
    const EnumInfo& info = *type.enumInfo();
    if (!value.is_string()) {
        Fail(path, "must be the name of a " + type.name() + " value, not " + JsonKind(value));
    }
    // A flags value is its names joined with ", ".
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t result = 0;
    std::size_t start = 0;
    bool any = false;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string name = text.substr(start, end - start);
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
        const EnumInfo::Entry* entry = info.FindByName(name);
        if (entry == nullptr) {
            Fail(path, "has no " + type.name() + " named '" + name + "'");
        }
        result |= entry->value;
        any = true;
        start = end + 1;
    }
    if (!any) {
        Fail(path, "has no " + type.name() + " named ''");
    }
    info.Write(address, result);
}

bool ContentReader::ReadSpecial(const Json& value, const TypeInfo& type, void* address, const std::string& path) {
    const TypeId id = type.id();
    auto numbers = [&](std::size_t count, float* out) {
        if (!value.is_array() || value.size() != count) {
            Fail(path, "must be an array of " + std::to_string(count) + " numbers");
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!value[i].is_number()) {
                Fail(path, "must be an array of " + std::to_string(count) + " numbers");
            }
            out[i] = value[i].get<float>();
        }
    };
    auto integers = [&](std::size_t count, int* out) {
        if (!value.is_array() || value.size() != count) {
            Fail(path, "must be an array of " + std::to_string(count) + " integers");
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!value[i].is_number_integer() || !ReadInteger<int>(value[i], &out[i])) {
                Fail(path, "must be an array of " + std::to_string(count) + " integers");
            }
        }
    };
    auto color = [&](const Json& text, const std::string& at) {
        Color parsed;
        if (!text.is_string() || text.get_ref<const std::string&>().size() < 4 ||
            !ParseHtmlString(text.get_ref<const std::string&>(), parsed)) {
            Fail(at, "must be a colour text \"#RRGGBBAA\"");
        }
        return parsed;
    };
    auto object = [&](std::initializer_list<const char*> keys) {
        if (!value.is_object()) {
            Fail(path, "must be an object, not " + std::string(JsonKind(value)));
        }
        for (const auto& [name, item] : value.items()) {
            bool known = false;
            for (const char* key : keys) {
                known = known || name == key;
            }
            if (!known) {
                FailAt("unknown field '" + name + "' in " + type.name() + " at '" + path + "'");
            }
        }
    };

    if (id == TypeIdOf<Vector2>()) {
        numbers(2, &static_cast<Vector2*>(address)->x);
    } else if (id == TypeIdOf<Vector3>()) {
        numbers(3, &static_cast<Vector3*>(address)->x);
    } else if (id == TypeIdOf<Vector4>()) {
        numbers(4, &static_cast<Vector4*>(address)->x);
    } else if (id == TypeIdOf<Vector2Int>()) {
        integers(2, &static_cast<Vector2Int*>(address)->x);
    } else if (id == TypeIdOf<Vector3Int>()) {
        integers(3, &static_cast<Vector3Int*>(address)->x);
    } else if (id == TypeIdOf<Quaternion>()) {
        float parts[4] = {};
        if (value.is_array() && value.size() == 3) {
            numbers(3, parts);
            *static_cast<Quaternion*>(address) = Euler(parts[0], parts[1], parts[2]);
        } else {
            numbers(4, parts);
            *static_cast<Quaternion*>(address) = QuaternionXYZW(parts[0], parts[1], parts[2], parts[3]);
        }
    } else if (id == TypeIdOf<Color>()) {
        *static_cast<Color*>(address) = color(value, path);
    } else if (id == TypeIdOf<Color32>()) {
        *static_cast<Color32*>(address) = Color32(color(value, path));
    } else if (id == TypeIdOf<Rect>()) {
        float parts[4] = {};
        numbers(4, parts);
        *static_cast<Rect*>(address) = Rect(parts[0], parts[1], parts[2], parts[3]);
    } else if (id == TypeIdOf<Bounds>()) {
        object({"center", "size"});
        Vector3 center{0.0f}, size{0.0f};
        if (value.contains("center")) {
            ReadValue(value["center"], _database.registry().Get<Vector3>(), &center, Joined(path, "center"));
        }
        if (value.contains("size")) {
            ReadValue(value["size"], _database.registry().Get<Vector3>(), &size, Joined(path, "size"));
        }
        *static_cast<Bounds*>(address) = Bounds(center, size);
    } else if (id == TypeIdOf<AnimationCurve>()) {
        // Keys as [time, value] or [time, value, inTangent, outTangent].
        if (!value.is_array()) {
            Fail(path, "must be an array of keys [time, value(, inTangent, outTangent)]");
        }
        std::vector<Keyframe> keys;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& key = value[i];
            float parts[4] = {};
            const bool ok = key.is_array() && (key.size() == 2 || key.size() == 4);
            for (std::size_t k = 0; ok && k < key.size(); ++k) {
                if (!key[k].is_number()) {
                    Fail(Indexed(path, i), "must be a key [time, value(, inTangent, outTangent)]");
                }
                parts[k] = key[k].get<float>();
            }
            if (!ok) {
                Fail(Indexed(path, i), "must be a key [time, value(, inTangent, outTangent)]");
            }
            keys.emplace_back(parts[0], parts[1], parts[2], parts[3]);
        }
        static_cast<AnimationCurve*>(address)->setKeys(std::move(keys));
    } else if (id == TypeIdOf<Gradient>()) {
        // {"mode": "Blend", "colorKeys": [["#RRGGBBAA", t]...], "alphaKeys": [[a, t]...]}
        object({"mode", "colorKeys", "alphaKeys"});
        auto& gradient = *static_cast<Gradient*>(address);
        std::vector<GradientColorKey> colorKeys;
        std::vector<GradientAlphaKey> alphaKeys;
        auto pairs = [&](const char* name, auto&& add) {
            if (!value.contains(name)) {
                return;
            }
            const Json& list = value[name];
            const std::string listPath = Joined(path, name);
            if (!list.is_array() || list.size() > static_cast<std::size_t>(Gradient::MaxKeys)) {
                Fail(listPath, "must be an array of at most " + std::to_string(Gradient::MaxKeys) + " keys");
            }
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!list[i].is_array() || list[i].size() != 2 || !list[i][1].is_number()) {
                    Fail(Indexed(listPath, i), "must be a key [value, time]");
                }
                add(list[i][0], list[i][1].get<float>(), Indexed(listPath, i));
            }
        };
        pairs("colorKeys", [&](const Json& c, float t, const std::string& at) {
            colorKeys.emplace_back(color(c, at), t);
        });
        pairs("alphaKeys", [&](const Json& a, float t, const std::string& at) {
            if (!a.is_number()) {
                Fail(at, "must be a key [alpha, time]");
            }
            alphaKeys.emplace_back(a.get<float>(), t);
        });
        if (value.contains("mode")) {
            const Json& mode = value["mode"];
            if (mode == "Blend") {
                gradient.setMode(GradientMode::Blend);
            } else if (mode == "Fixed") {
                gradient.setMode(GradientMode::Fixed);
            } else {
                Fail(Joined(path, "mode"), "has no GradientMode named '" +
                                               (mode.is_string() ? mode.get<std::string>() : mode.dump()) + "'");
            }
        }
        gradient.SetKeys(colorKeys.empty() ? gradient.colorKeys() : colorKeys,
                         alphaKeys.empty() ? gradient.alphaKeys() : alphaKeys);
    } else {
        return false;
    }
    return true;
}

namespace {

// Scene types are recognised by their C++ identity rather than through the
// registry, so that reading content never makes the registry describe
// SceneObject or Component itself (neither is a value it could copy).
bool IsComponentType(const TypeInfo& type) {
    const std::type_index index = type.typeIndex();
    if (index == std::type_index(typeid(Component)) || index == std::type_index(typeid(Transform)) ||
        index == std::type_index(typeid(Behaviour))) {
        return true;
    }
    for (const BaseInfo& base : type.bases()) {
        if (IsComponentType(*base.type)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool ContentReader::IsSceneType(const TypeInfo& type) const {
    return type.typeIndex() == std::type_index(typeid(SceneObject)) || IsComponentType(type) ||
           _database.components().Contains(type);
}

std::pair<void*, const TypeInfo*> ContentReader::SceneTarget(SceneObject* node, Component* component,
                                                              const TypeInfo* componentType, void* componentObject,
                                                              const TypeInfo& pointee) const {
    TypeRegistry& registry = _database.registry();
    if (component != nullptr) {
        if (pointee.IsAssignableFrom(*componentType)) {
            return {componentObject, componentType};
        }
        node = component->sceneObject();
    }
    if (node == nullptr) {
        return {nullptr, nullptr};
    }
    if (pointee.typeIndex() == std::type_index(typeid(SceneObject))) {
        return {node, &pointee};
    }
    if (pointee.typeIndex() == std::type_index(typeid(Transform))) {
        return {node->transform(), &pointee};
    }
    // The node's first component of that type, in component order.
    for (int i = 0; i < node->componentCount(); ++i) {
        Component* candidate = node->GetComponentAt(i);
        if (!candidate->alive()) {
            continue;
        }
        const TypeInfo* type = registry.Find(std::type_index(typeid(*candidate)));
        if (type != nullptr && pointee.IsAssignableFrom(*type)) {
            // As its own type first; the pointer adapter upcasts from there.
            return {dynamic_cast<void*>(candidate), type};
        }
    }
    return {nullptr, nullptr};
}

void ContentReader::ReadPointer(const Json& value, const TypeInfo& type, void* address, const std::string& path) {
    const PointerAdapter& pointer = *type.pointer();
    const TypeInfo& pointee = pointer.pointeeType();
    if (value.is_null()) {
        pointer.Reset(address);
        return;
    }
    if (!value.is_object()) {
        Fail(path, "must be an object, {\"$asset\": path}, {\"$obj\": id} or null, not " + std::string(JsonKind(value)));
    }
    auto assign = [&](void* target, const TypeInfo& targetType) {
        // Scene objects are owned by their scene: the pointer shares nothing.
        pointer.Assign(address, std::shared_ptr<void>(std::shared_ptr<void>(), target), targetType);
    };
    if (value.contains("$asset")) {
        const Json& reference = value["$asset"];
        if (value.size() != 1 || !reference.is_string()) {
            Fail(path, "must be {\"$asset\": \"path\"}");
        }
        const std::string target = reference.get<std::string>();
        if (!_database.Exists(target)) {
            Fail(path, "refers to missing asset '" + target + "'");
        }
        if (IsSceneType(pointee)) {
            if (pointer.isOwning()) {
                Fail(path, "cannot own a scene object; declare it as a plain pointer");
            }
            if (_database.TypeOfFile(target) != AssetDatabase::TemplateType) {
                Fail(path, "refers to '" + target + "', which is not a template");
            }
            SceneObject* root = _database.LoadTemplate(target);
            auto [object, objectType] = SceneTarget(root, nullptr, nullptr, nullptr, pointee);
            if (object == nullptr) {
                Fail(path, "refers to template '" + target + "', whose root has no " + pointee.name());
            }
            assign(object, *objectType);
            return;
        }
        const LoadedAsset asset = _database.LoadAsset(target);
        if (!pointee.IsAssignableFrom(*asset.type)) {
            Fail(path, "refers to '" + target + "', a " + asset.type->name() + ", not a " + pointee.name());
        }
        if (pointer.isOwning()) {
            pointer.Assign(address, asset.object, *asset.type);
        } else {
            assign(asset.object.get(), *asset.type);
        }
        return;
    }
    if (value.contains("$obj")) {
        const Json& reference = value["$obj"];
        if (value.size() != 1 || !reference.is_number_integer()) {
            Fail(path, "must be {\"$obj\": id}");
        }
        if (_objects.empty() && _pending.empty()) {
            Fail(path, "uses {\"$obj\": id}, which only templates and scenes have");
        }
        const auto it = _objects.find(reference.get<std::int64_t>());
        if (it == _objects.end()) {
            Fail(path, "refers to missing object " + std::to_string(reference.get<std::int64_t>()));
        }
        if (!IsSceneType(pointee)) {
            Fail(path, "refers to object " + std::to_string(it->first) + ", but holds a " + pointee.name());
        }
        const Entry& entry = it->second;
        auto [object, objectType] = SceneTarget(entry.node, entry.component, entry.type, entry.object, pointee);
        if (object == nullptr) {
            Fail(path, "refers to object " + std::to_string(it->first) + ", which is not and has no " + pointee.name());
        }
        assign(object, *objectType);
        return;
    }
    // An inline record, optionally of a derived type named by "$type".
    if (!pointer.isOwning()) {
        Fail(path, "must be {\"$asset\": path}, {\"$obj\": id} or null");
    }
    const TypeInfo* concrete = &pointee;
    Json fields = value;
    if (value.contains("$type")) {
        if (!value["$type"].is_string()) {
            Fail(Joined(path, "$type"), "must be a type name");
        }
        const std::string name = value["$type"].get<std::string>();
        concrete = _database.registry().FindByName(name);
        if (concrete == nullptr) {
            Fail(Joined(path, "$type"), "names unknown type '" + name + "'");
        }
        if (!pointee.IsAssignableFrom(*concrete)) {
            Fail(Joined(path, "$type"), "names " + name + ", which is not a " + pointee.name());
        }
        fields.erase("$type");
    }
    if (!concrete->canCreate()) {
        Fail(path, "holds " + concrete->name() + ", which cannot be made; name a concrete type in \"$type\"");
    }
    void* made = pointer.Emplace(address, *concrete);
    ReadFields(fields, *concrete, made, path);
}

const ComponentFactory::TransformKind* ContentReader::TransformKindOf(const Json& value, const std::string& path) const {
    if (!value.is_object() || !value.contains("$type")) {
        return nullptr;
    }
    const Json& type = value["$type"];
    if (!type.is_string()) {
        Fail(Joined(path, "$type"), "must be a string");
    }
    const ComponentFactory::TransformKind* kind = _database.components().FindTransform(type.get<std::string>());
    if (kind == nullptr) {
        Fail(Joined(path, "$type"), "names " + type.get<std::string>() + ", which is not a transform kind content can make");
    }
    return kind;
}

void ContentReader::ReadTransform(const Json& value, Transform& transform,
                                  const ComponentFactory::TransformKind* kind, const std::string& path) {
    if (!value.is_object()) {
        Fail(path, "must be an object with position, rotation and scale");
    }
    TypeRegistry& registry = _database.registry();
    // The kind's layout goes first: a position given beside it then moves
    // the element from where its anchors put it.
    if (kind != nullptr) {
        Json layout = Json::object();
        for (const auto& [name, item] : value.items()) {
            if (name != "$type" && name != "position" && name != "rotation" && name != "scale") {
                layout[name] = item;
            }
        }
        const std::shared_ptr<void> record = kind->layout->Create();
        ReadFields(layout, *kind->layout, record.get(), path);
        try {
            kind->apply(transform, record.get());
        } catch (const ArgumentError& error) {
            Fail(Joined(path, error.paramName()), error.message());
        }
    }
    for (const auto& [name, item] : value.items()) {
        if (name == "position") {
            Vector3 v{0.0f};
            ReadValue(item, registry.Get<Vector3>(), &v, Joined(path, name));
            transform.setLocalPosition(v);
        } else if (name == "rotation") {
            Quaternion q = QuaternionIdentity;
            ReadValue(item, registry.Get<Quaternion>(), &q, Joined(path, name));
            transform.setLocalRotation(q);
        } else if (name == "scale") {
            Vector3 v{1.0f};
            ReadValue(item, registry.Get<Vector3>(), &v, Joined(path, name));
            transform.setLocalScale(v);
        } else if (kind == nullptr) {
            FailAt("unknown field '" + name + "' in Transform at '" + path + "'");
        }
    }
}

SceneObject* ContentReader::BuildNode(const Json& node, Transform* parent, const MakeObject& make,
                                      const std::string& parentPath) {
    if (!node.is_object()) {
        FailAt("object at '" + parentPath + "' must be an object, not " + JsonKind(node));
    }
    static const char* const known[] = {"id", "name", "active", "tag", "layer", "transform", "components", "children"};
    for (const auto& [name, item] : node.items()) {
        bool ok = false;
        for (const char* key : known) {
            ok = ok || name == key;
        }
        if (!ok) {
            FailAt("unknown field '" + name + "' in object at '" + parentPath + "'");
        }
    }
    std::string name = "New Object";
    if (node.contains("name")) {
        if (!node["name"].is_string()) {
            Fail(Joined(parentPath, "name"), "must be a string");
        }
        name = node["name"].get<std::string>();
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const ComponentFactory::TransformKind* transformKind =
        node.contains("transform") ? TransformKindOf(node["transform"], path + ".transform") : nullptr;
    SceneObject* object = make(name, parent, transformKind ? transformKind->make() : nullptr);
    const ProjectSettings& settings = _database.projectSettings();

    if (node.contains("id")) {
        if (!node["id"].is_number_integer()) {
            Fail(path + ".id", "must be an integer");
        }
        if (!_objects.emplace(node["id"].get<std::int64_t>(), Entry{object, nullptr, nullptr, nullptr}).second) {
            Fail(path + ".id", "repeats id " + std::to_string(node["id"].get<std::int64_t>()));
        }
    }
    if (node.contains("tag")) {
        const Json& tag = node["tag"];
        if (!tag.is_string()) {
            Fail(path + ".tag", "must be a string");
        }
        if (!settings.HasTag(tag.get<std::string>())) {
            Fail(path + ".tag", "names tag '" + tag.get<std::string>() + "', which the project settings do not list");
        }
        object->setTag(tag.get<std::string>());
    }
    if (node.contains("layer")) {
        const Json& layer = node["layer"];
        int index = -1;
        if (layer.is_string()) {
            index = settings.NameToLayer(layer.get<std::string>());
            if (index < 0) {
                Fail(path + ".layer", "names layer '" + layer.get<std::string>() + "', which the project settings do not list");
            }
        } else if (layer.is_number_integer() && layer.get<std::int64_t>() >= 0 && layer.get<std::int64_t>() < 32) {
            index = layer.get<int>();
        } else {
            Fail(path + ".layer", "must be a layer name or a number 0 to 31");
        }
        object->setLayer(index);
    }
    if (node.contains("transform")) {
        ReadTransform(node["transform"], *object->transform(), transformKind, path + ".transform");
    }
    if (node.contains("components")) {
        const Json& components = node["components"];
        if (!components.is_array()) {
            Fail(path + ".components", "must be an array");
        }
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Json& description = components[i];
            const std::string at = Indexed(path + ".components", i);
            if (!description.is_object() || !description.contains("type") || !description["type"].is_string()) {
                Fail(at, "must be an object with a \"type\"");
            }
            for (const auto& [key, item] : description.items()) {
                if (key != "type" && key != "id" && key != "enabled" && key != "fields") {
                    FailAt("unknown field '" + key + "' in component at '" + at + "'");
                }
            }
            const std::string typeName = description["type"].get<std::string>();
            const TypeInfo* type = _database.registry().FindByName(typeName);
            if (type == nullptr) {
                Fail(at + ".type", "names unknown type '" + typeName + "'");
            }
            const ComponentFactory::AddFn add = _database.components().Find(*type);
            if (add == nullptr) {
                Fail(at + ".type", "names " + typeName + ", which is not a component type content can add");
            }
            const ComponentFactory::Added added = add(*object);
            if (description.contains("id")) {
                if (!description["id"].is_number_integer()) {
                    Fail(at + ".id", "must be an integer");
                }
                const auto id = description["id"].get<std::int64_t>();
                if (!_objects.emplace(id, Entry{object, added.component, type, added.object}).second) {
                    Fail(at + ".id", "repeats id " + std::to_string(id));
                }
            }
            if (description.contains("enabled")) {
                auto* behaviour = dynamic_cast<Behaviour*>(added.component);
                if (!description["enabled"].is_boolean() || behaviour == nullptr) {
                    Fail(at + ".enabled", "must be a boolean on a behaviour");
                }
                behaviour->setEnabled(description["enabled"].get<bool>());
            }
            if (description.contains("fields")) {
                _pending.push_back(Pending{&description["fields"], type, added.object, path + ":" + typeName});
            }
        }
    }
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array()) {
            Fail(path + ".children", "must be an array");
        }
        for (const Json& child : children) {
            BuildNode(child, object->transform(), make, path);
        }
    }
    if (node.contains("active")) {
        if (!node["active"].is_boolean()) {
            Fail(path + ".active", "must be a boolean");
        }
        object->SetActive(node["active"].get<bool>());
    }
    return object;
}

void ContentReader::ReadPendingFields() {
    // Reading may load other templates, which never touch this list.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Pending pending = _pending[i];
        ReadFields(*pending.fields, *pending.type, pending.object, pending.path);
    }
    _pending.clear();
}

} // namespace Engine
