/*
 * Turns parsed JSON into live C++ values by walking reflected type descriptions, and builds scene
 * object trees out of the same JSON. ReadFields matches members to fields and hands each to
 * ReadValue, which tries the compact forms of ReadSpecial first and then switches on the type's
 * kind, recursing for containers, records and pointers. Trees are read in two steps that share
 * _objects and _pending: BuildNode makes the nodes and components, enters their ids and queues
 * component fields; ReadPendingFields then fills those fields, when every id can be found. The
 * JSON tree has to outlive the second step, because the queue points into it. A problem is thrown
 * as InvalidDataError with the file's name, so a failed read can leave its target partly filled.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/TemplateRef.h"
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
#include "engine/json/ValueDictionary.h"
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

#include <cmath>
#include <limits>

namespace Engine {

namespace {

using JsonValue = Json::Value;
using Json::ValueKind;

const char* JsonKind(const JsonValue& value) { return ContentFile::KindOf(value); }

// Items and Members expect the caller to have checked the value's kind already. Count does not: it
// answers 0 for anything but a list, so a comparison such as Count(pair) != 2 refuses a non-list
// and a wrong length at once.
const JsonValue::List& Items(const JsonValue& value) { return value.asList(); }
const Json::ValueDictionary& Members(const JsonValue& value) { return value.asDictionary(); }
std::size_t Count(const JsonValue& value) { return value.isList() ? value.asList().size() : 0; }
// Goes through double whatever number kind the JSON holds, so an integer such as 3 is accepted for
// a float field. Digits beyond float precision are rounded away without an error.
float Float(const JsonValue& value) { return static_cast<float>(value.ToDouble()); }

// An empty path stands for the top level, so the name gets no leading dot: "" and "speed" give
// "speed", while "stats" and "speed" give "stats.speed".
std::string Joined(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }

std::string Indexed(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Stores the integer only if Int can hold it and returns false otherwise, leaving the target
// untouched. The JSON side has several integer kinds, so each is range-checked in its own
// signedness before the narrowing cast. For UInt8, 300 is above 255 and is refused rather than
// wrapped to 44.
template <class Int>
bool ReadInteger(const JsonValue& value, void* address) {
    if (value.kind() == ValueKind::UInt64) {
        const auto v = value.asUInt64();
        // Both sides are unsigned here, so a huge value cannot turn negative in the comparison.
        // There is no lower bound to check, as a UInt64 is at least 0.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return false;
        }
        *static_cast<Int*>(address) = static_cast<Int>(v);
        return true;
    }
    if (value.kind() == ValueKind::Int64 || value.kind() == ValueKind::Int32) {
        // Int32 is widened so that one set of range checks serves both signed kinds.
        const auto v = value.kind() == ValueKind::Int64 ? value.asInt64() : std::int64_t{value.asInt32()};
        if constexpr (std::is_unsigned_v<Int>) {
            // The sign has to be tested before the cast: -1 as uint64 is the largest uint64, which
            // would pass the upper bound when Int is itself 64 bits wide.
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
    // Reached for any other kind. Callers that test isInteger first can therefore report a wrong
    // kind and a value out of range as different problems.
    return false;
}

} // namespace

// The database is kept by reference and has to outlive the reader. The file name is used only to
// begin error messages.
ContentReader::ContentReader(AssetDatabase& database, std::string fileName)
    : _database(database), _fileName(std::move(fileName)) {}

void ContentReader::Fail(const std::string& path, const std::string& problem) const {
    throw InvalidDataError(_fileName + ": field '" + path + "' " + problem);
}

// For problems that are not about one known field, such as an unknown member or a malformed node;
// the caller puts the location into the text itself. It throws just as Fail does.
void ContentReader::FailAt(const std::string& problem) const { throw InvalidDataError(_fileName + ": " + problem); }

// Walks the members of the JSON rather than the fields of the type. A field the content leaves out
// keeps the value the object already had, and a member the type lacks is an error, so a misspelt
// name is reported instead of ignored. Names in skip belong to the caller, for example "$type",
// and are passed over before the lookup.
void ContentReader::ReadFields(const JsonValue& fields, const TypeInfo& type, void* object, const std::string& path,
                               std::initializer_list<std::string_view> skip) {
    if (!fields.isDictionary()) {
        if (path.empty()) {
            FailAt(std::string("the fields of ") + type.name() + " must be an object, not " + JsonKind(fields));
        }
        Fail(path, std::string("must be an object of ") + type.name() + "'s fields, not " + JsonKind(fields));
    }
    for (const auto& [name, value] : Members(fields)) {
        bool skipped = false;
        for (std::string_view key : skip)
            skipped = skipped || name == key;
        if (skipped) {
            continue;
        }
        const FieldInfo* field = type.FindField(name);
        // A static field is no part of this object, so content naming one gets the same answer as
        // for a field that does not exist.
        if (field == nullptr || field->isStatic()) {
            FailAt("unknown field '" + name + "' in " + type.name() + (path.empty() ? "" : " at '" + path + "'"));
        }
        const std::string fieldPath = Joined(path, name);
        if (field->isReadOnly()) {
            Fail(fieldPath, "of " + type.name() + " is read-only");
        }
        // The value is read straight into the field's memory inside the object. The field's
        // declared type decides how, and the longer path lets an error deep in nested data name
        // its exact place.
        ReadValue(value, field->type(), type.FieldAddress(object, *field), fieldPath);
    }
}

// The recursive centre of the reader. The address must hold a constructed object of exactly the
// given type, since the cases cast it without a check. Containers are emptied and refilled, not
// merged with what they held.
void ContentReader::ReadValue(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path) {
    // Has to come before the switch: the types handled there are written in a short form of their
    // own, such as [x, y, z], whatever kind reflection gives them.
    if (ReadSpecial(value, type, address, path)) {
        return;
    }
    // Never returns, because Fail throws. That is why the cases below go on to use the value right
    // after calling it without an else.
    auto expect = [&](const char* what) { Fail(path, std::string("must be ") + what + ", not " + JsonKind(value)); };
    // The argument carries only a type: decltype picks the ReadInteger instance, and its value is
    // not used.
    auto integer = [&](auto tag) {
        using Int = decltype(tag);
        if (!value.isInteger()) {
            expect("an integer");
        }
        if (!ReadInteger<Int>(value, address)) {
            Fail(path, "is out of range for " + std::string(TypeKindName(type.kind())));
        }
    };
    switch (type.kind()) {
    case TypeKind::Bool:
        if (!value.isBoolean()) {
            expect("a boolean");
        }
        *static_cast<bool*>(address) = value.asBool();
        return;
    case TypeKind::Int8:
        return integer(std::int8_t{});
    case TypeKind::UInt8:
        return integer(std::uint8_t{});
    case TypeKind::Int16:
        return integer(std::int16_t{});
    case TypeKind::UInt16:
        return integer(std::uint16_t{});
    case TypeKind::Int32:
        return integer(std::int32_t{});
    case TypeKind::UInt32:
        return integer(std::uint32_t{});
    case TypeKind::Int64:
        return integer(std::int64_t{});
    case TypeKind::UInt64:
        return integer(std::uint64_t{});
    case TypeKind::Float:
        if (!value.isNumber()) {
            expect("a number");
        }
        *static_cast<float*>(address) = Float(value);
        return;
    case TypeKind::Double:
        if (!value.isNumber()) {
            expect("a number");
        }
        *static_cast<double*>(address) = value.ToDouble();
        return;
    case TypeKind::String:
        if (!value.isString()) {
            expect("a string");
        }
        *static_cast<std::string*>(address) = value.asString();
        return;
    case TypeKind::Enum:
        return ReadEnum(value, type, address, path);
    case TypeKind::DateTime:
        // The text is parsed directly into the target. A value that is not a string skips the
        // parse and ends in the same error as a text that will not parse.
        if (!value.isString() || !DateTime::TryParseRoundTrip(value.asString(), *static_cast<DateTime*>(address))) {
            expect("a round-trip date text");
        }
        return;
    case TypeKind::TimeSpan:
        if (!value.isString() || !TimeSpan::TryParse(value.asString(), *static_cast<TimeSpan*>(address))) {
            expect("a time span text");
        }
        return;
    case TypeKind::Guid:
        if (!value.isString() || !Guid::TryParse(value.asString(), *static_cast<Guid*>(address))) {
            expect("a GUID text");
        }
        return;
    case TypeKind::Optional: {
        const OptionalAdapter& optional = *type.optional();
        if (value.isNull()) {
            optional.Reset(address);
            return;
        }
        // Emplace makes the contained value first and returns its address for the recursive read.
        // The path stays the same, since an optional adds no level to the JSON.
        ReadValue(value, optional.valueType(), optional.Emplace(address), path);
        return;
    }
    case TypeKind::Pointer:
        return ReadPointer(value, type, address, path);
    case TypeKind::Sequence: {
        if (!value.isList()) {
            expect("an array");
        }
        const SequenceAdapter& sequence = *type.sequence();
        const JsonValue::List& items = Items(value);
        sequence.Clear(address);
        sequence.Reserve(address, items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Each element is appended and then filled in place before the next one is appended,
            // so the address from Append is not used after the sequence has grown again. Indexed
            // gives paths such as "items[2]".
            ReadValue(items[i], sequence.elementType(), sequence.Append(address), Indexed(path, i));
        }
        return;
    }
    case TypeKind::Set: {
        if (!value.isList()) {
            expect("an array");
        }
        const SetAdapter& set = *type.set();
        const JsonValue::List& items = Items(value);
        set.Clear(address);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The element is read into a separate object and inserted once complete. Its place in
            // a set depends on its value, so it cannot be added blank and filled afterwards as
            // sequence elements are.
            auto element = set.elementType().Create();
            ReadValue(items[i], set.elementType(), element.get(), Indexed(path, i));
            // Insert reports false when an equal element is already there. Equality is judged on
            // the read values, so two different spellings of one value also count as a repeat.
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
        auto insert = [&](const JsonValue& key, const JsonValue& item, const std::string& itemPath) {
            // The key is read completely before it is inserted, as its value decides the slot. The
            // mapped value is then read directly into the slot that Insert returns. A repeated key
            // is refused before its value is read, so it cannot overwrite the first one.
            auto keyObject = map.keyType().Create();
            ReadValue(key, map.keyType(), keyObject.get(), itemPath);
            auto [slot, entered] = map.Insert(address, keyObject.get());
            if (!entered) {
                Fail(itemPath, "repeats a key of the map");
            }
            ReadValue(item, map.valueType(), slot, itemPath);
        };
        if (value.isDictionary()) {
            const TypeKind keyKind = map.keyType().kind();
            // JSON member names are texts, so the object form suits only key types that are read
            // from a text. Other keys, numbers for example, need the pair form: [[1, "a"], [2,
            // "b"]].
            if (keyKind != TypeKind::String && keyKind != TypeKind::Enum) {
                Fail(path, "must be an array of [key, value] pairs, its keys are not texts");
            }
            for (const auto& [key, item] : Members(value)) {
                // The member name is wrapped as a JSON string so that it takes the same route as
                // any other value. This is what lets an enum key be looked up by name in ReadEnum.
                insert(JsonValue(key), item, path + "['" + key + "']");
            }
            return;
        }
        if (!value.isList()) {
            expect("an object or an array of [key, value] pairs");
        }
        const JsonValue::List& pairs = Items(value);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const JsonValue& pair = pairs[i];
            if (Count(pair) != 2) {
                Fail(Indexed(path, i), "must be a [key, value] pair");
            }
            insert(Items(pair)[0], Items(pair)[1], Indexed(path, i));
        }
        return;
    }
    case TypeKind::Record:
        // Has to be asked before the general record path: a template reference is written as
        // {"$asset": path}, and ReadFields would look for a field called "$asset".
        if (const ComponentFactory::ReferenceFn reference = _database.components().FindTemplateReference(type)) {
            ReadTemplateReference(value, reference(address), path);
            return;
        }
        // Without this test a type nobody described would look like a record with no fields: an
        // empty object would be accepted and any member reported as unknown, hiding the real
        // cause.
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

// Splits the text at commas, trims spaces from each name and combines the values with a bitwise
// or. With A = 1 and B = 4, "A, B" gives the names "A" and "B" and the result 5. A single name is
// the same loop run once. The target is written after every name has been found, so an unknown
// name leaves it unchanged.
void ContentReader::ReadEnum(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path) {
    const EnumInfo& info = *type.enumInfo();
    if (!value.isString()) {
        Fail(path, "must be the name of a " + type.name() + " value, not " + JsonKind(value));
    }
    // A flags value is its names joined with ", ".
    const std::string& text = value.asString();
    std::int64_t result = 0;
    std::size_t start = 0;
    bool any = false;
    // The comparison includes the end of the text, so an empty text or one ending in a comma still
    // yields an empty name to look up. For "A," the first name is "A", start becomes 2, equal to
    // the size, and the second pass looks up "".
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string name = text.substr(start, end - start);
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        // A name of nothing but spaces has no first character to keep, and substr with npos would
        // throw, so it becomes an empty text instead.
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

// Handles the types with a short written form and returns whether the type was one of them. False
// means the value was not looked at and ReadValue should carry on; a value of the wrong shape for
// a type handled here throws instead.
bool ContentReader::ReadSpecial(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path) {
    const TypeId id = type.id();
    // Writes count consecutive floats beginning at out. The vector branches pass the address of x,
    // so they depend on the components lying next to each other in declaration order.
    auto numbers = [&](std::size_t count, float* out) {
        if (Count(value) != count) {
            Fail(path, "must be an array of " + std::to_string(count) + " numbers");
        }
        const JsonValue::List& items = Items(value);
        for (std::size_t i = 0; i < count; ++i) {
            if (!items[i].isNumber()) {
                Fail(path, "must be an array of " + std::to_string(count) + " numbers");
            }
            out[i] = Float(items[i]);
        }
    };
    auto integers = [&](std::size_t count, int* out) {
        if (Count(value) != count) {
            Fail(path, "must be an array of " + std::to_string(count) + " integers");
        }
        const JsonValue::List& items = Items(value);
        for (std::size_t i = 0; i < count; ++i) {
            if (!items[i].isInteger() || !ReadInteger<int>(items[i], &out[i])) {
                Fail(path, "must be an array of " + std::to_string(count) + " integers");
            }
        }
    };
    // Takes the value and path as arguments rather than the ones of the enclosing call, because
    // gradient keys hold colours deeper inside. The length test refuses texts under four
    // characters before they are parsed; "#RGB" is just long enough.
    auto color = [&](const JsonValue& text, const std::string& at) {
        Color parsed;
        if (!text.isString() || text.asString().size() < 4 || !ParseHtmlString(text.asString(), parsed)) {
            Fail(at, "must be a colour text \"#RRGGBBAA\"");
        }
        return parsed;
    };
    // Checks only that the value is an object with no members beyond the given keys. All keys are
    // optional, and the branch decides what a missing one means.
    auto object = [&](std::initializer_list<const char*> keys) {
        if (!value.isDictionary()) {
            Fail(path, "must be an object, not " + std::string(JsonKind(value)));
        }
        for (const auto& [name, item] : Members(value)) {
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
        // The length picks the meaning: three numbers go through Euler, four are the components x,
        // y, z, w. Any other length falls to the second branch, whose error asks for 4 numbers.
        if (Count(value) == 3) {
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
        // Both parts start at zero and the whole Bounds is replaced, so a part left out of the
        // content becomes zero and does not keep its earlier value.
        Vector3 center{0.0f}, size{0.0f};
        if (const JsonValue* c = value.Find("center")) {
            ReadValue(*c, _database.registry().Get<Vector3>(), &center, Joined(path, "center"));
        }
        if (const JsonValue* s = value.Find("size")) {
            ReadValue(*s, _database.registry().Get<Vector3>(), &size, Joined(path, "size"));
        }
        *static_cast<Bounds*>(address) = Bounds(center, size);
    } else if (id == TypeIdOf<AnimationCurve>()) {
        // Keys as [time, value] or [time, value, inTangent, outTangent].
        if (!value.isList()) {
            Fail(path, "must be an array of keys [time, value(, inTangent, outTangent)]");
        }
        const JsonValue::List& list = Items(value);
        std::vector<Keyframe> keys;
        keys.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const JsonValue& key = list[i];
            // Zeroed for each key, so the short form gets tangents of 0: [0.5, 1] becomes
            // Keyframe(0.5, 1, 0, 0).
            float parts[4] = {};
            const bool ok = Count(key) == 2 || Count(key) == 4;
            // The loop is skipped when the length is wrong. Otherwise a key of five numbers would
            // write past the end of parts before the error below is raised.
            for (std::size_t k = 0; ok && k < Count(key); ++k) {
                if (!Items(key)[k].isNumber()) {
                    Fail(Indexed(path, i), "must be a key [time, value(, inTangent, outTangent)]");
                }
                parts[k] = Float(Items(key)[k]);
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
        // Shared by both key lists. It checks the list, the shape of each pair and the time, then
        // leaves the first item to add, as that is a colour in one list and a number in the other.
        // A missing list is not an error and adds nothing.
        auto pairs = [&](const char* name, auto&& add) {
            const JsonValue* found = value.Find(name);
            if (found == nullptr) {
                return;
            }
            const std::string listPath = Joined(path, name);
            if (!found->isList() || Count(*found) > static_cast<std::size_t>(Gradient::MaxKeys)) {
                Fail(listPath, "must be an array of at most " + std::to_string(Gradient::MaxKeys) + " keys");
            }
            const JsonValue::List& list = Items(*found);
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (Count(list[i]) != 2 || !Items(list[i])[1].isNumber()) {
                    Fail(Indexed(listPath, i), "must be a key [value, time]");
                }
                add(Items(list[i])[0], Float(Items(list[i])[1]), Indexed(listPath, i));
            }
        };
        pairs("colorKeys",
              [&](const JsonValue& c, float t, const std::string& at) { colorKeys.emplace_back(color(c, at), t); });
        pairs("alphaKeys", [&](const JsonValue& a, float t, const std::string& at) {
            if (!a.isNumber()) {
                Fail(at, "must be a key [alpha, time]");
            }
            alphaKeys.emplace_back(Float(a), t);
        });
        // Read as a text compared with two names. For a mode that is not a string, name holds its
        // JSON kind, which serves only the error message. With no mode given the gradient keeps
        // the one it has.
        if (const JsonValue* mode = value.Find("mode")) {
            const std::string name = mode->isString() ? mode->asString() : JsonKind(*mode);
            if (name == "Blend" && mode->isString()) {
                gradient.setMode(GradientMode::Blend);
            } else if (name == "Fixed" && mode->isString()) {
                gradient.setMode(GradientMode::Fixed);
            } else {
                Fail(Joined(path, "mode"), "has no GradientMode named '" + name + "'");
            }
        }
        // Both lists are set together, so the one the content omits is passed back from the
        // gradient's present keys. An empty array counts as omitted: "alphaKeys": [] keeps the
        // present alpha keys.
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
    // Walks up the described bases, so a class derived from Behaviour through several steps is
    // found by recursion. The three types above end the walk without their own bases being needed.
    for (const BaseInfo& base : type.bases()) {
        if (IsComponentType(*base.type)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Tells whether a pointer to this type refers into a scene, which decides how ReadPointer resolves
// and owns it. The factory lookup comes last and covers component types whose described bases do
// not lead to Component.
bool ContentReader::IsSceneType(const TypeInfo& type) const {
    return type.typeIndex() == std::type_index(typeid(SceneObject)) || IsComponentType(type) ||
           _database.components().Contains(type);
}

// Finds what a pointer to pointee should hold when content names a node or a component. It returns
// the address together with the type that address really has, as Assign needs both; two nulls mean
// nothing fits. When a component is given, componentType and componentObject have to describe that
// same component.
std::pair<void*, const TypeInfo*> ContentReader::SceneTarget(SceneObject* node, Component* component,
                                                             const TypeInfo* componentType, void* componentObject,
                                                             const TypeInfo& pointee) const {
    TypeRegistry& registry = _database.registry();
    if (component != nullptr) {
        if (pointee.IsAssignableFrom(*componentType)) {
            return {componentObject, componentType};
        }
        // A component that does not fit itself stands for its node. An id of one component can
        // thus fill a pointer to the SceneObject, its Transform or a sibling component.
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
        // typeid on the dereferenced pointer gives the component's actual class, so a field of a
        // base type also finds derived components. Find returns null for a class the registry does
        // not know, and such a component is passed over.
        const TypeInfo* type = registry.Find(std::type_index(typeid(*candidate)));
        if (type != nullptr && pointee.IsAssignableFrom(*type)) {
            // As its own type first; the pointer adapter upcasts from there.
            return {dynamic_cast<void*>(candidate), type};
        }
    }
    return {nullptr, nullptr};
}

void ContentReader::ReadTemplateReference(const JsonValue& value, TemplateReference& reference,
                                          const std::string& path) {
    if (value.isNull()) {
        reference.Clear();
        return;
    }
    const JsonValue* target = value.Find("$asset");
    // The order of the tests matters: members are counted only once "$asset" has been found, and
    // exactly one member is allowed, so nothing written beside it is silently dropped.
    if (target == nullptr || Members(value).size() != 1 || !target->isString()) {
        Fail(path, "must be {\"$asset\": \"path\"} or null");
    }
    const std::string& name = target->asString();
    // Only that the file is there: reading it is what the reference puts
    // off (its build refuses a file that is no template).
    if (!_database.Exists(name)) {
        Fail(path, "refers to missing asset '" + name + "'");
    }
    reference.Bind(_database, name);
}

// Accepts null, {"$asset": path}, {"$obj": id} or, for owning pointers only, an inline record. The
// first matching key in that order decides, and both reference forms must have a single member, so
// an object with "$asset" and "$obj" together is an error.
void ContentReader::ReadPointer(const JsonValue& value, const TypeInfo& type, void* address, const std::string& path) {
    const PointerAdapter& pointer = *type.pointer();
    const TypeInfo& pointee = pointer.pointeeType();
    if (value.isNull()) {
        pointer.Reset(address);
        return;
    }
    if (!value.isDictionary()) {
        Fail(path,
             "must be an object, {\"$asset\": path}, {\"$obj\": id} or null, not " + std::string(JsonKind(value)));
    }
    // Uses shared_ptr's aliasing constructor with an empty owner: the result carries the address
    // but no reference count, so dropping the pointer deletes nothing. The target must be kept
    // alive elsewhere.
    auto assign = [&](void* target, const TypeInfo& targetType) {
        // Scene objects are owned by their scene: the pointer shares nothing.
        pointer.Assign(address, std::shared_ptr<void>(std::shared_ptr<void>(), target), targetType);
    };
    if (const JsonValue* reference = value.Find("$asset")) {
        if (Members(value).size() != 1 || !reference->isString()) {
            Fail(path, "must be {\"$asset\": \"path\"}");
        }
        const std::string& target = reference->asString();
        if (!_database.Exists(target)) {
            Fail(path, "refers to missing asset '" + target + "'");
        }
        if (IsSceneType(pointee)) {
            // Ownership is refused before the template is loaded. An owning pointer would
            // otherwise hold something whose lifetime belongs to the loaded tree.
            if (pointer.isOwning()) {
                Fail(path, "cannot own a scene object; declare it as a plain pointer");
            }
            if (_database.TypeOfFile(target) != AssetDatabase::TemplateType) {
                Fail(path, "refers to '" + target + "', which is not a template");
            }
            SceneObject* root = _database.LoadTemplate(target);
            // Only the root is given, so the pointer gets the root object, its transform or the
            // first matching component on the root. Components on the root's children are not
            // searched.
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
        // An owning pointer takes a share of the loaded asset and keeps it alive. A plain pointer
        // receives the bare address and is valid only as long as someone else holds the asset.
        if (pointer.isOwning()) {
            pointer.Assign(address, asset.object, *asset.type);
        } else {
            assign(asset.object.get(), *asset.type);
        }
        return;
    }
    if (const JsonValue* reference = value.Find("$obj")) {
        std::int64_t id = 0;
        if (Members(value).size() != 1 || !reference->isInteger() || !ReadInteger<std::int64_t>(*reference, &id)) {
            Fail(path, "must be {\"$obj\": id}");
        }
        // Both lists are empty when no object tree is being read, so the message can say that ids
        // have no meaning here. In a tree without any ids, _pending still has entries during
        // ReadPendingFields, and the reference is reported as a missing object instead.
        if (_objects.empty() && _pending.empty()) {
            Fail(path, "uses {\"$obj\": id}, which only templates and scenes have");
        }
        const auto it = _objects.find(id);
        if (it == _objects.end()) {
            Fail(path, "refers to missing object " + std::to_string(id));
        }
        // Ids name nodes and components only, so a pointer to anything else cannot be filled from
        // one, even when the id exists.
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
    // Without "$type" the declared type is made. With it, the named type must be the declared one
    // or derive from it, which is how a pointer to a base class gets a particular subclass.
    const TypeInfo* concrete = &pointee;
    if (const JsonValue* typeName = value.Find("$type")) {
        if (!typeName->isString()) {
            Fail(Joined(path, "$type"), "must be a type name");
        }
        const std::string& name = typeName->asString();
        concrete = _database.registry().FindByName(name);
        if (concrete == nullptr) {
            Fail(Joined(path, "$type"), "names unknown type '" + name + "'");
        }
        if (!pointee.IsAssignableFrom(*concrete)) {
            Fail(Joined(path, "$type"), "names " + name + ", which is not a " + pointee.name());
        }
    }
    // Tested after "$type" has been resolved, so a base that cannot be created is still fine as
    // the declared type as long as the content names one that can.
    if (!concrete->canCreate()) {
        Fail(path, "holds " + concrete->name() + ", which cannot be made; name a concrete type in \"$type\"");
    }
    // The object is created inside the pointer first and then filled in place. Fields the content
    // omits keep the defaults of the concrete type, and "$type" is skipped because it is not a
    // field.
    void* made = pointer.Emplace(address, *concrete);
    ReadFields(value, *concrete, made, path, {"$type"});
}

// Null means the content asked for no particular kind. It is separate from ReadTransform because
// BuildNode needs the answer earlier: the transform is handed over when the object is made and its
// values are read afterwards.
const ComponentFactory::TransformKind* ContentReader::TransformKindOf(const JsonValue& value,
                                                                      const std::string& path) const {
    const JsonValue* type = value.Find("$type");
    if (type == nullptr) {
        return nullptr;
    }
    if (!type->isString()) {
        Fail(Joined(path, "$type"), "must be a string");
    }
    const ComponentFactory::TransformKind* kind = _database.components().FindTransform(type->asString());
    if (kind == nullptr) {
        Fail(Joined(path, "$type"), "names " + type->asString() + ", which is not a transform kind content can make");
    }
    return kind;
}

// The kind must be the one TransformKindOf gave for the same value. Members left out of the JSON
// leave the transform as it was made.
void ContentReader::ReadTransform(const JsonValue& value, Transform& transform,
                                  const ComponentFactory::TransformKind* kind, const std::string& path) {
    if (!value.isDictionary()) {
        Fail(path, "must be an object with position, rotation and scale");
    }
    TypeRegistry& registry = _database.registry();
    // The kind's layout goes first: a position given beside it then moves
    // the element from where its anchors put it.
    if (kind != nullptr) {
        // The layout is read into a temporary record and applied in one call, so a bad field stops
        // the read before the transform is touched. Position, rotation and scale are skipped here
        // because the loop below reads them.
        const std::shared_ptr<void> record = kind->layout->Create();
        ReadFields(value, *kind->layout, record.get(), path, {"$type", "position", "rotation", "scale"});
        try {
            kind->apply(transform, record.get());
        } catch (const ArgumentError& error) {
            // Values that are well formed but refused by apply come back as an ArgumentError. Its
            // parameter name is put into the path, so the author of the content sees a file and
            // field as with any other error.
            Fail(Joined(path, error.paramName()), error.message());
        }
    }
    for (const auto& [name, item] : Members(value)) {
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

// Makes one object with its components and then its children by recursion, and returns it.
// Component fields are not read here but queued, since they may name ids of objects that come
// later in the tree. The parent path is made of object names and serves error messages only.
SceneObject* ContentReader::BuildNode(const JsonValue& node, Transform* parent, const MakeObject& make,
                                      const std::string& parentPath) {
    if (!node.isDictionary()) {
        FailAt("object at '" + parentPath + "' must be an object, not " + JsonKind(node));
    }
    // One pass over the members finds every known one and refuses the rest.
    const JsonValue* id = nullptr;
    const JsonValue* nameValue = nullptr;
    const JsonValue* active = nullptr;
    const JsonValue* tag = nullptr;
    const JsonValue* layer = nullptr;
    const JsonValue* transform = nullptr;
    const JsonValue* components = nullptr;
    const JsonValue* children = nullptr;
    for (const auto& [key, item] : Members(node)) {
        if (key == "id") id = &item;
        else if (key == "name") nameValue = &item;
        else if (key == "active") active = &item;
        else if (key == "tag") tag = &item;
        else if (key == "layer") layer = &item;
        else if (key == "transform") transform = &item;
        else if (key == "components") components = &item;
        else if (key == "children") children = &item;
        else FailAt("unknown field '" + key + "' in object at '" + parentPath + "'");
    }
    std::string name = "New Object";
    if (nameValue != nullptr) {
        if (!nameValue->isString()) {
            Fail(Joined(parentPath, "name"), "must be a string");
        }
        name = nameValue->asString();
    }
    // Names are joined with slashes and members with dots, so a message can point at
    // "Root/Arm.transform". Sibling objects may share a name, so this path is no unique key.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const ComponentFactory::TransformKind* transformKind =
        transform != nullptr ? TransformKindOf(*transform, path + ".transform") : nullptr;
    // The kind's transform has to exist before the object does, which is why it was looked up
    // first. Null leaves the choice of transform to the make callback.
    SceneObject* object = make(name, parent, transformKind ? transformKind->make() : nullptr);
    const ProjectSettings& settings = _database.projectSettings();

    if (id != nullptr) {
        // The id is entered with the node alone; the null component is what tells SceneTarget to
        // search from the node.
        EnterObject(*id, path + ".id", Entry{object, nullptr, nullptr, nullptr});
    }
    if (tag != nullptr) {
        if (!tag->isString()) {
            Fail(path + ".tag", "must be a string");
        }
        if (!settings.HasTag(tag->asString())) {
            Fail(path + ".tag", "names tag '" + tag->asString() + "', which the project settings do not list");
        }
        object->setTag(tag->asString());
    }
    if (layer != nullptr) {
        int index = -1;
        if (layer->isString()) {
            index = settings.NameToLayer(layer->asString());
            if (index < 0) {
                Fail(path + ".layer",
                     "names layer '" + layer->asString() + "', which the project settings do not list");
            }
        } else if (!layer->isInteger() || !ReadInteger<int>(*layer, &index) || index < 0 || index >= 32) {
            Fail(path + ".layer", "must be a layer name or a number 0 to 31");
        }
        object->setLayer(index);
    }
    if (transform != nullptr) {
        ReadTransform(*transform, *object->transform(), transformKind, path + ".transform");
    }
    if (components != nullptr) {
        if (!components->isList()) {
            Fail(path + ".components", "must be an array");
        }
        const JsonValue::List& list = Items(*components);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const JsonValue& description = list[i];
            const std::string at = Indexed(path + ".components", i);
            const JsonValue* typeValue = description.Find("type");
            // The type is required and checked before the other members, since it decides which
            // component is added; the loop below merely lets it through.
            if (typeValue == nullptr || !typeValue->isString()) {
                Fail(at, "must be an object with a \"type\"");
            }
            const JsonValue* componentId = nullptr;
            const JsonValue* enabled = nullptr;
            const JsonValue* fields = nullptr;
            for (const auto& [key, item] : Members(description)) {
                if (key == "id") componentId = &item;
                else if (key == "enabled") enabled = &item;
                else if (key == "fields") fields = &item;
                else if (key != "type") FailAt("unknown field '" + key + "' in component at '" + at + "'");
            }
            const std::string& typeName = typeValue->asString();
            const TypeInfo* type = _database.registry().FindByName(typeName);
            if (type == nullptr) {
                Fail(at + ".type", "names unknown type '" + typeName + "'");
            }
            // A type known to the registry is not enough: the factory must also have a function to
            // add it. Two separate errors tell a misspelt name from a type that is no addable
            // component.
            const ComponentFactory::AddFn add = _database.components().Find(*type);
            if (add == nullptr) {
                Fail(at + ".type", "names " + typeName + ", which is not a component type content can add");
            }
            const ComponentFactory::Added added = add(*object);
            if (componentId != nullptr) {
                // Nodes and components share one set of ids, so a component may not reuse its
                // node's number. The entry holds both the Component pointer and the object address
                // with its type, because SceneTarget returns the latter pair.
                EnterObject(*componentId, at + ".id", Entry{object, added.component, type, added.object});
            }
            if (enabled != nullptr) {
                auto* behaviour = dynamic_cast<Behaviour*>(added.component);
                // A component that is not a Behaviour has no enabled state, so giving one is an
                // error even when the value is a boolean.
                if (!enabled->isBoolean() || behaviour == nullptr) {
                    Fail(at + ".enabled", "must be a boolean on a behaviour");
                }
                behaviour->setEnabled(enabled->asBool());
            }
            if (fields != nullptr) {
                // The entry points into the JSON and at the new component, and both have to stay
                // in place until ReadPendingFields has run. The path becomes for example
                // "Root/Arm:Motor", and field names follow it after a dot.
                _pending.push_back(Pending{fields, type, added.object, path + ":" + typeName});
            }
        }
    }
    if (children != nullptr) {
        if (!children->isList()) {
            Fail(path + ".children", "must be an array");
        }
        for (const JsonValue& child : Items(*children)) {
            // Children hang from this object's transform and go through the same make callback.
            // Their component fields join the same queue, behind those of this object.
            BuildNode(child, object->transform(), make, path);
        }
    }
    if (active != nullptr) {
        if (!active->isBoolean()) {
            Fail(path + ".active", "must be a boolean");
        }
        // Done last, when the object has its components and whole subtree. The queued component
        // fields are still unread at this point.
        object->SetActive(active->asBool());
    }
    return object;
}

// Records what an id in the content stands for, for later {"$obj": id} lookups. The number may be
// negative or have gaps, but it must fit in 64 signed bits.
void ContentReader::EnterObject(const JsonValue& id, const std::string& path, const Entry& entry) {
    std::int64_t number = 0;
    if (!id.isInteger() || !ReadInteger<std::int64_t>(id, &number)) {
        Fail(path, "must be an integer");
    }
    // emplace does not replace an existing entry, so the first holder of the id stays and the
    // repeat is reported. Overwriting would redirect references without notice.
    if (!_objects.emplace(number, entry).second) {
        Fail(path, "repeats id " + std::to_string(number));
    }
}

// The second step of reading a tree, to be run once BuildNode has returned for the root. By then
// every id is in _objects, so a component can refer to an object further down the file, and two
// components can refer to each other.
void ContentReader::ReadPendingFields() {
    // Reading may load other templates, which never touch this list.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Pending pending = _pending[i];
        ReadFields(*pending.fields, *pending.type, pending.object, pending.path);
    }
    // Cleared after the last entry has been read, not one by one, because ReadPointer takes a
    // non-empty list as the sign that a tree is being read. From here on the reader no longer
    // points into the JSON.
    _pending.clear();
}

} // namespace Engine
