/*
 * Writes reflected objects as JSON or BSON and reads them back. On the way out, Walker visits an
 * object by its TypeInfo and calls an emitter, JsonEmitter or BsonEmitter, that forwards to the
 * matching writer. On the way in, both formats are first parsed into a Value tree, which Converter
 * then moves into the target, recursing member by member. Converter takes default values from the
 * Serializer's _defaults cache. WriteObject picks the format from serializerFormat, whereas
 * reading a seekable stream goes by its content.
 */
#include "persistence/serialization/Serializer.h"

#include "core/streams/StreamExtensions.h"
#include "core/streams/UnbufferedStreamReader.h"
#include "engine/base/Base64.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Guid.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/Stream.h"
#include "engine/base/TimeSpan.h"
#include "engine/json/StoredDateTime.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/MapAdapter.h"
#include "engine/reflect/OptionalAdapter.h"
#include "engine/reflect/PointerAdapter.h"
#include "engine/reflect/PropertyInfo.h"
#include "engine/reflect/SequenceAdapter.h"
#include "engine/reflect/SetAdapter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "persistence/serialization/BsonReader.h"
#include "persistence/serialization/BsonWriter.h"
#include "persistence/serialization/ConversionError.h"
#include "persistence/serialization/ConversionHelper.h"
#include "persistence/serialization/Decimal.h"
#include "persistence/serialization/JsonParser.h"
#include "persistence/serialization/JsonWriter.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <typeindex>
#include <utility>

namespace Vellgate::Persistence::Serialization {

using Engine::TypeInfo;
using Engine::TypeKind;

namespace {

// By dense type number: comparing type_index costs a string compare of
// mangled names for every value written or read.
bool IsTree(const TypeInfo& t) { return t.id() == Engine::TypeIdOf<Value>(); }
// Value and Decimal are recognised by type id, ahead of the switches on kind in Walker and
// Converter.
bool IsDecimal(const TypeInfo& t) { return t.id() == Engine::TypeIdOf<Decimal>(); }
// Such sequences travel as Base64 text or BSON binary instead of an array. Walker and Converter
// cast them to std::vector<std::uint8_t>, so a sequence type with this element kind has to be that
// container.
bool IsBytes(const TypeInfo& t) {
    return t.kind() == TypeKind::Sequence && t.sequence()->elementType().kind() == TypeKind::UInt8;
}

// Enum values are carried as int64 whatever their underlying type. For a UInt64 enum the bits are
// read back as unsigned, so a stored -1 prints as 18446744073709551615.
std::string EnumNumberText(const Engine::EnumInfo& info, std::int64_t v) {
    if (info.underlyingKind() == TypeKind::UInt64)
        return Engine::InvariantNumber::ToString(static_cast<std::uint64_t>(v));
    return Engine::InvariantNumber::ToString(v);
}

// A flags combination without a name of its own is spelled as the names that
// make it up, taken greedily from the largest value down (so a named
// multi-bit member wins over its parts) and listed in ascending value order,
// joined by ", ". Bits that no name covers leave the whole value as a number,
// which is what the reader accepts back; zero without a zero member is "0".
std::string FlagsText(const Engine::EnumInfo& info, std::int64_t v) {
    const auto& entries = info.entries();
    std::vector<std::size_t> taken;
    // Unsigned, so that a value with the top bit set ranks as the largest and not as a negative
    // number.
    auto rest = static_cast<std::uint64_t>(v);
    // With A=1, B=2, AB=3 and C=4, the value 7 first takes C and leaves 3, then takes AB and
    // leaves 0. The result is "AB, C".
    while (rest != 0) {
        std::size_t best = entries.size();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto bits = static_cast<std::uint64_t>(entries[i].value);
            // A zero entry would match every remainder without clearing a bit, and the loop would
            // not end. Entries with bits outside rest are passed over, so a name cannot claim bits
            // the value lacks.
            if (bits == 0 || (rest & bits) != bits) continue;
            if (best == entries.size() || bits > static_cast<std::uint64_t>(entries[best].value)) best = i;
        }
        // Names taken so far are dropped, as a mixture of names and a leftover number is not
        // written.
        if (best == entries.size()) return EnumNumberText(info, v);
        taken.push_back(best);
        rest &= ~static_cast<std::uint64_t>(entries[best].value);
    }
    // Happens just for v == 0, since any other value either takes an entry or returns above.
    if (taken.empty()) return "0";
    std::string text;
    // The names were taken from largest to smallest, so walking backwards gives ascending order.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += entries[*it].name;
    }
    return text;
}

// An exact name wins, even for a flags enum. The number is the last resort and goes out as text,
// because Walker passes this result to String or uses it as a key.
std::string EnumText(const TypeInfo& t, const void* p) {
    const Engine::EnumInfo& info = *t.enumInfo();
    const std::int64_t v = info.Read(p);
    if (const auto* e = info.FindByValue(v)) return e->name;
    if (info.isFlags()) return FlagsText(info, v);
    return EnumNumberText(info, v);
}

// ---------------------------------------------------------------- writing

class JsonEmitter {
public:
    explicit JsonEmitter(JsonWriter& w) : _w(w) {}
    // JSON text puts the key ahead of the value, so it can be written at once; BsonEmitter has to
    // hold it back.
    void Name(std::string_view n) { _w.Key(n); }
    void Null() { _w.Null(); }
    void Bool(bool v) { _w.Bool(v); }
    void Int32(std::int32_t v) { _w.Int64(v); }
    void UInt32(std::uint32_t v) { _w.UInt64(v); }
    void Int64(std::int64_t v) { _w.Int64(v); }
    void UInt64(std::uint64_t v) { _w.UInt64(v); }
    // Goes to Single so that the text is made from the float and not from its widened double.
    void Float(float v) { _w.Single(v); }
    void Double(double v) { _w.Double(v); }
    void String(std::string_view v) { _w.String(v); }
    void Bytes(std::span<const std::uint8_t> v) { _w.String(Engine::Base64::Encode(v)); }
    void Guid(const Engine::Guid& v) { _w.String(v.ToString()); }
    void DateTime(Engine::DateTime v) {
        // The buffer is reused from one date-time to the next, and Append adds to what is already
        // there.
        _text.clear();
        Engine::Json::StoredDateTime::Append(_text, v);
        _w.String(_text);
    }
    void Dec(const Decimal& v) { _w.WriteDecimal(v); }
    void BeginObject() { _w.BeginObject(); }
    void EndObject() { _w.EndObject(); }
    void BeginArray() { _w.BeginArray(); }
    void EndArray() { _w.EndArray(); }
    void Tree(const Value& v) { _w.WriteValue(v); }

private:
    JsonWriter& _w;
    std::string _text;
};

// Gives Walker the same calls as JsonEmitter over a writer that wants name and value together. It
// remembers the latest name until a value arrives and counts open containers to tell the root
// document from nested ones.
class BsonEmitter {
public:
    explicit BsonEmitter(BsonWriter& w) : _w(w) {}
    // Keeps a view and not a copy: the text must live until the next value or Begin call has used
    // it. Array elements arrive without a new name, so an older one is passed along, which
    // BsonWriter ignores inside an array.
    void Name(std::string_view n) { _name = n; }
    void Null() { _w.Null(_name); }
    void Bool(bool v) { _w.Bool(_name, v); }
    void Int32(std::int32_t v) { _w.Int32(_name, v); }
    // Widened to 64 bits because values above 2,147,483,647 do not fit a signed 32-bit element.
    void UInt32(std::uint32_t v) { _w.Int64(_name, v); }
    void Int64(std::int64_t v) { _w.Int64(_name, v); }
    void UInt64(std::uint64_t v) { _w.UInt64(_name, v); }
    // There is no 32-bit float method on BsonWriter. Widening to double is exact, so casting back
    // on reading gives the same float.
    void Float(float v) { _w.Double(_name, static_cast<double>(v)); }
    void Double(double v) { _w.Double(_name, v); }
    void String(std::string_view v) { _w.String(_name, v); }
    void Bytes(std::span<const std::uint8_t> v) { _w.Binary(_name, 0x00, v); }
    void Guid(const Engine::Guid& v) { _w.WriteGuid(_name, v); }
    void DateTime(Engine::DateTime v) { _w.WriteDateTime(_name, v); }
    void Dec(const Decimal& v) { _w.WriteDecimal(_name, v); }
    // The outermost object becomes the root and has no name; deeper ones use the name last set.
    // EndObject mirrors this, so Begin and End calls must balance.
    void BeginObject() {
        if (_depth++ == 0) _w.BeginRoot();
        else _w.BeginDocument(_name);
    }
    void EndObject() {
        if (--_depth == 0) _w.EndRoot();
        else _w.EndDocument();
    }
    // Arrays have no root form. WriteBsonObject rejects types that would start with one, so an
    // object is already open here.
    void BeginArray() {
        ++_depth;
        _w.BeginArray(_name);
    }
    void EndArray() {
        --_depth;
        _w.EndArray();
    }
    void Tree(const Value& v) {
        // At depth 0 the tree itself is the document, so it must hold a dictionary; WriteRootValue
        // throws for other kinds.
        if (_depth == 0) _w.WriteRootValue(v);
        else _w.WriteValue(_name, v);
    }

private:
    BsonWriter& _w;
    std::string_view _name;
    int _depth = 0;
};

// Turns an object into emitter calls by following its type description. E supplies the format, so
// both formats share one set of rules for nulls, enums, keys and records. An instance serves one
// top-level Write.
template <class E>
class Walker {
public:
    explicit Walker(E& e) : _e(e) { _stack.reserve(16); }

    // Whether a member of this type and value is left out of its record.
    static bool IsNull(const TypeInfo& t, const void* p) {
        // Looks at the outer layer alone. An optional that holds a null pointer counts as present,
        // so its member is written with a null value.
        if (t.kind() == TypeKind::Optional) return !t.optional()->HasValue(p);
        if (t.kind() == TypeKind::Pointer) return t.pointer()->Get(p) == nullptr;
        return false;
    }

    // The kind decides which C++ type p is cast to, so p must address an object of exactly type t.
    // Containers, optionals and pointers recurse into this method.
    void Write(const TypeInfo& t, const void* p) {
        if (IsTree(t)) {
            _e.Tree(*static_cast<const Value*>(p));
            return;
        }
        if (IsDecimal(t)) {
            _e.Dec(*static_cast<const Decimal*>(p));
            return;
        }
        switch (t.kind()) {
        case TypeKind::Bool:
            _e.Bool(*static_cast<const bool*>(p));
            return;
        case TypeKind::Int8:
            // Signed and unsigned 8-bit and 16-bit integers all fit an int32, so they share one
            // emitter call.
            _e.Int32(*static_cast<const std::int8_t*>(p));
            return;
        case TypeKind::UInt8:
            _e.Int32(*static_cast<const std::uint8_t*>(p));
            return;
        case TypeKind::Int16:
            _e.Int32(*static_cast<const std::int16_t*>(p));
            return;
        case TypeKind::UInt16:
            _e.Int32(*static_cast<const std::uint16_t*>(p));
            return;
        case TypeKind::Int32:
            _e.Int32(*static_cast<const std::int32_t*>(p));
            return;
        case TypeKind::UInt32:
            _e.UInt32(*static_cast<const std::uint32_t*>(p));
            return;
        case TypeKind::Int64:
            _e.Int64(*static_cast<const std::int64_t*>(p));
            return;
        case TypeKind::UInt64:
            _e.UInt64(*static_cast<const std::uint64_t*>(p));
            return;
        case TypeKind::Float:
            _e.Float(*static_cast<const float*>(p));
            return;
        case TypeKind::Double:
            _e.Double(*static_cast<const double*>(p));
            return;
        case TypeKind::String:
            _e.String(*static_cast<const std::string*>(p));
            return;
        case TypeKind::Enum:
            _e.String(EnumText(t, p));
            return;
        case TypeKind::DateTime:
            _e.DateTime(*static_cast<const Engine::DateTime*>(p));
            return;
        case TypeKind::TimeSpan:
            _e.String(static_cast<const Engine::TimeSpan*>(p)->ToString());
            return;
        case TypeKind::Guid:
            _e.Guid(*static_cast<const Engine::Guid*>(p));
            return;
        case TypeKind::Optional: {
            // An empty optional appears as null in a list or map or at the top; as a record member
            // it has been left out already.
            const void* inner = t.optional()->Value(p);
            if (inner == nullptr) _e.Null();
            else Write(t.optional()->valueType(), inner);
            return;
        }
        case TypeKind::Pointer: {
            // The object is written by its run-time type, so members of a derived class are
            // included. No type name goes with them, and Converter creates the declared pointee
            // type when reading.
            const auto [dynType, dynObj] = t.pointer()->GetDynamic(p);
            if (dynObj == nullptr) {
                _e.Null();
                return;
            }
            // Only objects reached through pointers can recur.
            for (const auto& s : _stack) {
                // The type is compared as well because an object and its first member can share
                // one address without being a cycle.
                if (s.first == dynObj && s.second == dynType)
                    throw Engine::InvalidOperationError("Cyclic reference detected in object");
            }
            _stack.emplace_back(dynObj, dynType);
            Write(*dynType, dynObj);
            // Popped once the object is written, so two pointers to the same object in different
            // places are fine; the object is then written twice.
            _stack.pop_back();
            return;
        }
        case TypeKind::Sequence: {
            const Engine::SequenceAdapter& seq = *t.sequence();
            if (IsBytes(t)) {
                const auto& bytes = *static_cast<const std::vector<std::uint8_t>*>(p);
                // Taken before BeginArray, since the bytes go out as one value and not as
                // elements.
                _e.Bytes(bytes);
                return;
            }
            _e.BeginArray();
            const std::size_t n = seq.Size(p);
            const TypeInfo& et = seq.elementType();
            for (std::size_t i = 0; i < n; ++i)
                Write(et, seq.At(p, i));
            _e.EndArray();
            return;
        }
        case TypeKind::Set: {
            const Engine::SetAdapter& set = *t.set();
            _e.BeginArray();
            // Elements go out in the order ForEach gives them, as a plain array; Converter
            // rebuilds the set from a list.
            set.ForEach(p, [&](const void* element) { Write(set.elementType(), element); });
            _e.EndArray();
            return;
        }
        case TypeKind::Map: {
            const Engine::MapAdapter& map = *t.map();
            _e.BeginObject();
            // One string serves all entries of this map. It outlives the Write call for its entry,
            // which BsonEmitter needs as it keeps a view of the name.
            std::string key;
            map.ForEach(p, [&](const void* k, const void* v) {
                key = KeyText(map.keyType(), k);
                _e.Name(key);
                Write(map.valueType(), v);
            });
            _e.EndObject();
            return;
        }
        case TypeKind::Record:
            WriteRecord(t, p);
            return;
        default:
            throw Engine::NotSupportedError("Type " + t.fullName() + " cannot be serialized.");
        }
    }

    // Fields come first, from the most derived class up to its bases, and then the properties in
    // the same class order. Null optionals and pointers leave no key at all, and Converter::Record
    // then keeps what the instance was created with.
    void WriteRecord(const TypeInfo& type, const void* p) {
        _e.BeginObject();
        for (const TypeInfo* t = &type; t != nullptr; t = t->baseClass()) {
            // One upcast per class in the chain, not one per field.
            const void* self = t == &type ? p : type.CastTo(const_cast<void*>(p), *t);
            for (const Engine::FieldInfo& f : t->fields()) {
                if (!f.isPublic() || f.isStatic()) continue;
                // The address already cast to t serves for fields declared by t itself. Any other
                // field is located from the complete object.
                const void* at = &f.declaringType() == t ? f.Address(self) : type.FieldAddress(const_cast<void*>(p), f);
                if (IsNull(f.type(), at)) continue;
                _e.Name(f.name());
                Write(f.type(), at);
            }
        }
        for (const TypeInfo* t = &type; t != nullptr; t = t->baseClass()) {
            for (const Engine::PropertyInfo& prop : t->properties()) {
                if (!prop.hasGetter()) continue;
                const void* self = type.CastTo(const_cast<void*>(p), prop.declaringType());
                // The getter's result is boxed, and the shared pointer must stay alive until Write
                // below has finished with it.
                std::shared_ptr<void> boxed = prop.Get(self);
                if (!boxed || IsNull(prop.type(), boxed.get())) continue;
                _e.Name(prop.name());
                Write(prop.type(), boxed.get());
            }
        }
        _e.EndObject();
    }

    // Map keys have to be text in both formats. Converter feeds the key back as a string Value to
    // the key type's conversion, so each form here must be one which that conversion can parse.
    // Optionals, pointers, records and containers are refused as keys.
    static std::string KeyText(const TypeInfo& t, const void* k) {
        std::string s;
        switch (t.kind()) {
        case TypeKind::String:
            return *static_cast<const std::string*>(k);
        case TypeKind::Enum:
            return EnumText(t, k);
        case TypeKind::Bool:
            return *static_cast<const bool*>(k) ? "True" : "False";
        case TypeKind::Int8:
            return Engine::InvariantNumber::ToString(*static_cast<const std::int8_t*>(k));
        case TypeKind::UInt8:
            return Engine::InvariantNumber::ToString(*static_cast<const std::uint8_t*>(k));
        case TypeKind::Int16:
            return Engine::InvariantNumber::ToString(*static_cast<const std::int16_t*>(k));
        case TypeKind::UInt16:
            return Engine::InvariantNumber::ToString(*static_cast<const std::uint16_t*>(k));
        case TypeKind::Int32:
            return Engine::InvariantNumber::ToString(*static_cast<const std::int32_t*>(k));
        case TypeKind::UInt32:
            return Engine::InvariantNumber::ToString(*static_cast<const std::uint32_t*>(k));
        case TypeKind::Int64:
            return Engine::InvariantNumber::ToString(*static_cast<const std::int64_t*>(k));
        case TypeKind::UInt64:
            return Engine::InvariantNumber::ToString(*static_cast<const std::uint64_t*>(k));
        case TypeKind::Float:
            return Engine::InvariantNumber::ToString(*static_cast<const float*>(k));
        case TypeKind::Double:
            return Engine::InvariantNumber::ToString(*static_cast<const double*>(k));
        case TypeKind::Guid:
            return static_cast<const Engine::Guid*>(k)->ToString();
        case TypeKind::TimeSpan:
            return static_cast<const Engine::TimeSpan*>(k)->ToString();
        case TypeKind::DateTime:
            Engine::Json::StoredDateTime::Append(s, *static_cast<const Engine::DateTime*>(k));
            return s;
        default:
            throw Engine::NotSupportedError("Type " + t.fullName() + " cannot be a dictionary key.");
        }
    }

private:
    E& _e;
    // The pointer targets now being written, outermost first, each with its run-time type. It is a
    // path and not a list of everything seen.
    std::vector<std::pair<const void*, const TypeInfo*>> _stack;
};

// ---------------------------------------------------------------- reading

class Converter {
public:
    // Keeps a reference to the serializer for its cached default instances, so the Converter must
    // not outlive it.
    Converter(Serializer& s, bool ignoreErrors) : _s(s), _ignoreErrors(ignoreErrors) {}

    // Converts value into target. On failure: the type's default with
    // ignoreErrors; else a ConversionError. A ConversionError of a nested
    // member passes on unchanged, so the message names the innermost member.
    void Convert(const TypeInfo& t, void* target, const Value& v, std::string_view member) {
        bool ok = false;
        std::exception_ptr cause;
        try {
            // There are two ways to fail: false means that the value's kind does not suit the
            // type, an exception that the kind suits but the content does not. Both lead to the
            // same ConversionError, and the second also carries its cause.
            ok = TryConvert(t, target, v, member);
        } catch (const ConversionError&) {
            if (!_ignoreErrors) throw;
        } catch (const Engine::NotSupportedError&) {
            // An abstract or constructor-less target is reported as such at
            // the top; the member being filled wraps it.
            if (member.empty() && !_ignoreErrors) throw;
            cause = std::current_exception();
        } catch (...) {
            cause = std::current_exception();
        }
        if (ok) return;
        if (_ignoreErrors) {
            // The failure is settled at this level, so the surrounding record or list carries on
            // with its other entries.
            SetDefault(t, target);
            return;
        }
        std::string msg;
        // The root and container entries have no member name, and their message starts directly
        // with "Could not convert".
        if (!member.empty()) msg = "Error assigning " + std::string(member) + ". ";
        msg += "Could not convert " + ConversionHelper::Display(v) + " to " + t.fullName();
        throw ConversionError(msg, cause);
    }

private:
    // Optionals and pointers are emptied without needing an instance. Other types are copied from
    // the cached default; when the type cannot be created, the target is left as it is.
    void SetDefault(const TypeInfo& t, void* target) {
        if (t.kind() == TypeKind::Optional) {
            t.optional()->Reset(target);
            return;
        }
        if (t.kind() == TypeKind::Pointer) {
            t.pointer()->Reset(target);
            return;
        }
        if (const void* d = _s.DefaultInstance(t)) t.Copy(target, d);
    }

    // Converts a scalar to the integer type T with a range check. It returns false for kinds that
    // have no integer reading, throws OverflowError when the number does not fit and FormatError
    // when text is not a number. out is assigned on success alone.
    template <class T>
    static bool IntegerFrom(const Value& v, T& out) {
        long double x = 0;
        switch (v.kind()) {
        case ValueKind::Int32:
            x = v.asInt32();
            break;
        case ValueKind::Int64: {
            const std::int64_t i = v.asInt64();
            // 64-bit integers are compared as integers and return early, so they do not pass
            // through the floating-point x. The unsigned branch rules out negatives first, because
            // -1 cast to uint64 would look like a huge number.
            if constexpr (std::is_signed_v<T>) {
                if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    throw Engine::OverflowError();
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max())
                    throw Engine::OverflowError();
            }
            out = static_cast<T>(i);
            return true;
        }
        case ValueKind::UInt64: {
            const std::uint64_t u = v.asUInt64();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw Engine::OverflowError();
            out = static_cast<T>(u);
            return true;
        }
        case ValueKind::Double: {
            const double d = v.asDouble();
            // NaN compares false with both limits, so the range check at the end would let it
            // through.
            if (std::isnan(d)) throw Engine::OverflowError();
            // So 2.5 gives 2 and 3.5 gives 4. Infinity passes here and is stopped by the range
            // check.
            x = std::nearbyint(d); // ties to even under the default rounding mode
            break;
        }
        case ValueKind::Decimal:
            x = std::nearbyint(v.asDecimal().ToDouble());
            break;
        case ValueKind::Boolean:
            x = v.asBool() ? 1 : 0;
            break;
        case ValueKind::String: {
            if constexpr (std::is_signed_v<T>) {
                std::int64_t i = 0;
                if (!Engine::InvariantNumber::TryParseInt64(v.asString(), i)) throw Engine::FormatError();
                x = static_cast<long double>(i);
            } else {
                // Parsed as unsigned from the start, so that text above the int64 maximum, such as
                // 18446744073709551615, can still fill a uint64.
                std::uint64_t u = 0;
                if (!Engine::InvariantNumber::TryParseUInt64(v.asString(), u)) throw Engine::FormatError();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw Engine::OverflowError();
                out = static_cast<T>(u);
                return true;
            }
            break;
        }
        default:
            return false;
        }
        // Catches what the cases above left in x: 300 into a uint8_t throws. The check must
        // precede the cast, which is undefined for a floating value outside T's range.
        if (x < static_cast<long double>(std::numeric_limits<T>::min()) ||
            x > static_cast<long double>(std::numeric_limits<T>::max()))
            throw Engine::OverflowError();
        out = static_cast<T>(x);
        return true;
    }

    // Also the route for Float and for numeric values read into a Bool. Integers beyond 2^53 are
    // rounded to a representable double; no range error is raised for them.
    static bool DoubleFrom(const Value& v, double& out) {
        switch (v.kind()) {
        case ValueKind::Int32:
            out = v.asInt32();
            return true;
        case ValueKind::Int64:
            out = static_cast<double>(v.asInt64());
            return true;
        case ValueKind::UInt64:
            out = static_cast<double>(v.asUInt64());
            return true;
        case ValueKind::Double:
            out = v.asDouble();
            return true;
        case ValueKind::Decimal:
            out = v.asDecimal().ToDouble();
            return true;
        case ValueKind::Boolean:
            out = v.asBool() ? 1.0 : 0.0;
            return true;
        case ValueKind::String:
            if (!Engine::InvariantNumber::TryParseDouble(v.asString(), out)) throw Engine::FormatError();
            return true;
        default:
            return false;
        }
    }

    // Converts into a local first, so a failed conversion leaves the target's old value in place.
    template <class T>
    static bool Integer(void* target, const Value& v) {
        T out{};
        if (!IntegerFrom(v, out)) return false;
        *static_cast<T*>(target) = out;
        return true;
    }

    // Text may hold names, numbers or a comma-separated mixture, whose values are combined with
    // OR. That covers what EnumText writes for names and flags. Numeric kinds take the stricter
    // path at the end.
    bool Enum(const TypeInfo& t, void* target, const Value& v) {
        const Engine::EnumInfo& info = *t.enumInfo();
        if (v.isString()) {
            std::string_view s = v.asString();
            std::int64_t total = 0;
            bool any = false;
            // "AB, C" with AB=3 and C=4 yields 3 | 4 = 7. A trailing comma is tolerated because
            // the loop stops once nothing is left.
            while (!s.empty()) {
                const auto comma = s.find(',');
                std::string_view part = s.substr(0, comma);
                while (!part.empty() && part.front() == ' ')
                    part.remove_prefix(1);
                while (!part.empty() && part.back() == ' ')
                    part.remove_suffix(1);
                std::int64_t number = 0;
                const Engine::EnumInfo::Entry* found = nullptr;
                // Names are matched without regard to case. If two differ in case alone, the entry
                // listed first wins.
                for (const auto& e : info.entries()) {
                    if (e.name.size() == part.size() &&
                        std::equal(part.begin(), part.end(), e.name.begin(), [](char a, char b) {
                            // The casts to unsigned char are needed, since tolower is undefined
                            // for negative char values.
                            return std::tolower(static_cast<unsigned char>(a)) ==
                                   std::tolower(static_cast<unsigned char>(b));
                        })) {
                        found = &e;
                        break;
                    }
                }
                if (found != nullptr) total |= found->value;
                else if (Engine::InvariantNumber::TryParseInt64(part, number)) total |= number;
                else throw Engine::ArgumentError("Requested value '" + std::string(part) + "' was not found.");
                any = true;
                if (comma == std::string_view::npos) break;
                s.remove_prefix(comma + 1);
            }
            // Reached by an empty string, for which the loop body does not run at all.
            if (!any) throw Engine::ArgumentError("Must specify valid information for parsing in the string.");
            info.Write(target, total);
            return true;
        }
        std::int64_t n = 0;
        if (!IntegerFrom(v, n)) return false;
        // A number must equal one defined entry. With entries 1, 2 and 4, the number 7 is refused
        // here, while the text "7" is accepted above.
        if (info.FindByValue(n) == nullptr) throw Engine::ArgumentError("Enum value not defined");
        info.Write(target, n);
        return true;
    }

    // Takes any scalar by its text form, so the number 5 read into a string member gives "5". Null
    // does not get this far: TryConvert has already turned it into an empty string.
    bool String(void* target, const Value& v) {
        auto text = ConversionHelper::ValueAsString(v);
        if (!text) return false;
        *static_cast<std::string*>(target) = std::move(*text);
        return true;
    }

    // Text without an offset is taken as UTC, and text with one is converted to UTC.
    static Engine::DateTime ParseDate(const std::string& s) {
        return Engine::DateTime::Parse(s, Engine::DateTimeStyles::AllowWhiteSpaces |
                                              Engine::DateTimeStyles::AssumeUniversal |
                                              Engine::DateTimeStyles::AdjustToUniversal);
    }

    // Lookup of a member key, with the sanitised-key rule when the keys need it.
    const Value* FindKey(const ValueDictionary& d, bool clean, std::string_view name) {
        // With clean keys the dictionary's own lookup is enough. Otherwise each key is tried as it
        // stands and again with its other characters removed, so "my-key" also answers to "mykey".
        if (clean) return d.Find(name);
        const Value* found = nullptr;
        for (const auto& e : d) {
            std::string stripped;
            for (char c : e.key) {
                if (IsKeyChar(c)) stripped.push_back(c);
            }
            // There is no break, so when several keys match, the last one in the dictionary's
            // order wins.
            if (KeyEquals(d.ignoreCase(), e.key, name) || KeyEquals(d.ignoreCase(), stripped, name)) found = &e.value;
        }
        return found;
    }
    // The characters a key may hold without counting as unclean: ASCII letters, digits and
    // underscore. Judged by range and not by locale.
    static bool IsKeyChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    // Folds ASCII letters alone, by adding 32 to 'A' to 'Z'; other bytes must be equal. Also used
    // to recognise "true" and "false".
    static bool KeyEquals(bool ignoreCase, std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
            }
            if (x != y) return false;
        }
        return true;
    }

    // Creates a fresh instance state in target, then assigns the members that have a key: first
    // fields, then properties. Keys that match no member are ignored, and members without a key
    // keep the value they were created with.
    void Record(const TypeInfo& type, void* target, const ValueDictionary& d) {
        if (type.isAbstract())
            throw Engine::NotSupportedError("Cannot instantiate " + type.fullName() + ", abstract type.");
        // Worked out once per record, because it decides for each lookup below whether the slow
        // comparison is needed.
        bool clean = true;
        for (const auto& e : d) {
            for (char c : e.key) {
                if (!IsKeyChar(c)) {
                    clean = false;
                    break;
                }
            }
            if (!clean) break;
        }
        // The instance: the default constructor when there is one, else the
        // constructor with the most parameters, filled from the keys.
        const auto& ctors = type.constructors();
        const Engine::ConstructorInfo* best = nullptr;
        bool hasDefault = false;
        for (const auto& c : ctors) {
            if (c.parameters().empty()) hasDefault = true;
            // The comparison is strict, so of several constructors with equally many parameters
            // the first one listed is used.
            if (best == nullptr || c.parameters().size() > best->parameters().size()) best = &c;
        }
        if (hasDefault || (best == nullptr && type.canCreate())) {
            // Overwrites the previous content, so that a member missing from the data ends up with
            // its default and not with an old value.
            SetDefault(type, target);
        } else if (best != nullptr) {
            std::vector<std::shared_ptr<void>> args;
            for (const Engine::ParameterInfo& param : best->parameters()) {
                std::shared_ptr<void> arg;
                // Parameters are matched by name in the same way as members. A missing one takes
                // its declared default, or else a newly created value of its type, so the argument
                // count fits the constructor.
                const Value* v = FindKey(d, clean, param.name);
                if (v != nullptr) {
                    arg = param.type->Create();
                    Convert(*param.type, arg.get(), *v, param.name);
                } else if (param.hasDefault) {
                    arg = param.defaultValue;
                } else {
                    arg = param.type->Create();
                }
                args.push_back(std::move(arg));
            }
            std::shared_ptr<void> made = best->Invoke(args);
            // The constructor makes a separate object, and its content is copied into the caller's
            // target.
            type.Copy(target, made.get());
        } else {
            throw Engine::NotSupportedError("Cannot instantiate " + type.fullName() + ", no public constructor.");
        }
        for (const TypeInfo* t = &type; t != nullptr; t = t->baseClass()) {
            for (const Engine::FieldInfo& f : t->fields()) {
                // Read-only fields can get a value through the constructor alone. A writable field
                // whose name matches a constructor parameter is assigned again here from the same
                // key.
                if (!f.isPublic() || f.isStatic() || f.isReadOnly()) continue;
                const Value* v = FindKey(d, clean, f.name());
                if (v == nullptr) continue;
                Convert(f.type(), type.FieldAddress(target, f), *v, f.name());
            }
        }
        for (const TypeInfo* t = &type; t != nullptr; t = t->baseClass()) {
            for (const Engine::PropertyInfo& prop : t->properties()) {
                if (!prop.hasSetter()) continue;
                const Value* v = FindKey(d, clean, prop.name());
                if (v == nullptr) continue;
                // A property has no address to convert into, so the value is built in a temporary
                // and handed to the setter.
                std::shared_ptr<void> tmp = prop.type().Create();
                Convert(prop.type(), tmp.get(), *v, prop.name());
                // The setter expects the class that declares the property, which may be a base at
                // a different address within the object.
                prop.Set(type.CastTo(target, prop.declaringType()), tmp.get());
            }
        }
    }

    // The order of the tests matters. A tree target takes any value including null, an optional
    // gives null its own meaning, and only then do the general null rules apply. Returning false
    // leaves the error or the default to Convert.
    bool TryConvert(const TypeInfo& t, void* target, const Value& v, std::string_view member) {
        if (IsTree(t)) {
            *static_cast<Value*>(target) = v;
            return true;
        }
        const TypeKind kind = t.kind();
        if (kind == TypeKind::Optional) {
            if (v.isNull()) {
                t.optional()->Reset(target);
                return true;
            }
            // The inner value is created first and filled in place. When it fails under
            // ignoreErrors, the nested Convert gives it the default of its type, so the optional
            // ends up filled and not empty.
            void* inner = t.optional()->Emplace(target);
            Convert(t.optional()->valueType(), inner, v, member);
            return true;
        }
        // Null empties pointers and strings and resets containers and records to their default.
        // Numbers, booleans, enums, dates, time spans and GUIDs refuse it.
        if (v.isNull()) {
            switch (kind) {
            case TypeKind::Pointer:
                t.pointer()->Reset(target);
                return true;
            case TypeKind::String:
                static_cast<std::string*>(target)->clear();
                return true;
            case TypeKind::Sequence:
            case TypeKind::Map:
            case TypeKind::Set:
            case TypeKind::Record:
                SetDefault(t, target);
                return true;
            default:
                return false;
            }
        }
        if (IsDecimal(t)) {
            Decimal& out = *static_cast<Decimal*>(target);
            switch (v.kind()) {
            case ValueKind::Decimal:
                out = v.asDecimal();
                return true;
            case ValueKind::Int32:
                out = Decimal::FromInt64(v.asInt32());
                return true;
            case ValueKind::Int64:
                out = Decimal::FromInt64(v.asInt64());
                return true;
            case ValueKind::UInt64:
                // Goes through text because FromInt64 cannot take values above the int64 maximum.
                out = Decimal::Parse(Engine::InvariantNumber::ToString(v.asUInt64()));
                return true;
            case ValueKind::Double:
                out = Decimal::Parse(Engine::InvariantNumber::ToString(v.asDouble()));
                return true;
            case ValueKind::String:
                out = Decimal::Parse(v.asString());
                return true;
            default:
                return false;
            }
        }
        switch (kind) {
        case TypeKind::Bool:
            switch (v.kind()) {
            case ValueKind::Boolean:
                *static_cast<bool*>(target) = v.asBool();
                return true;
            case ValueKind::String: {
                // Works on a copy with the outer spaces removed; the error message below quotes
                // the text as it came.
                std::string s = v.asString();
                while (!s.empty() && s.back() == ' ')
                    s.pop_back();
                while (!s.empty() && s.front() == ' ')
                    s.erase(s.begin());
                if (KeyEquals(true, s, "true")) *static_cast<bool*>(target) = true;
                else if (KeyEquals(true, s, "false")) *static_cast<bool*>(target) = false;
                else throw Engine::FormatError("String '" + v.asString() + "' was not recognized as a valid Boolean.");
                return true;
            }
            default: {
                double d = 0;
                // Any non-zero number is true, so 0.5 is true as well: nothing is rounded first.
                if (!DoubleFrom(v, d)) return false;
                *static_cast<bool*>(target) = d != 0;
                return true;
            }
            }
        case TypeKind::Int8:
            return Integer<std::int8_t>(target, v);
        case TypeKind::UInt8:
            return Integer<std::uint8_t>(target, v);
        case TypeKind::Int16:
            return Integer<std::int16_t>(target, v);
        case TypeKind::UInt16:
            return Integer<std::uint16_t>(target, v);
        case TypeKind::Int32:
            return Integer<std::int32_t>(target, v);
        case TypeKind::UInt32:
            return Integer<std::uint32_t>(target, v);
        case TypeKind::Int64:
            return Integer<std::int64_t>(target, v);
        case TypeKind::UInt64:
            return Integer<std::uint64_t>(target, v);
        case TypeKind::Float: {
            double d = 0;
            // The number is read as a double and then narrowed, so it can lose digits on the way.
            if (!DoubleFrom(v, d)) return false;
            *static_cast<float*>(target) = static_cast<float>(d);
            return true;
        }
        case TypeKind::Double:
            return DoubleFrom(v, *static_cast<double*>(target));
        case TypeKind::String:
            return String(target, v);
        case TypeKind::Enum:
            return Enum(t, target, v);
        case TypeKind::DateTime:
            // A value that is already a date-time is copied with no further adjustment. JSON
            // carries dates as text, which goes through ParseDate.
            if (v.kind() == ValueKind::DateTime) {
                *static_cast<Engine::DateTime*>(target) = v.asDateTime();
                return true;
            }
            if (!v.isString()) return false;
            *static_cast<Engine::DateTime*>(target) = ParseDate(v.asString());
            return true;
        case TypeKind::TimeSpan:
            if (!v.isString()) return false;
            *static_cast<Engine::TimeSpan*>(target) = Engine::TimeSpan::Parse(v.asString());
            return true;
        case TypeKind::Guid:
            if (v.kind() == ValueKind::Guid) {
                *static_cast<Engine::Guid*>(target) = v.asGuid();
                return true;
            }
            if (v.isString()) {
                *static_cast<Engine::Guid*>(target) = Engine::Guid::Parse(v.asString());
                return true;
            }
            // A GUID may also arrive as raw bytes, but 16 is the one length accepted.
            if (v.kind() == ValueKind::Bytes && v.asBytes().size() == 16) {
                *static_cast<Engine::Guid*>(target) = Engine::Guid(std::span<const std::uint8_t>(v.asBytes()));
                return true;
            }
            return false;
        case TypeKind::Sequence: {
            // Neither branch is final: a byte sequence given as a list of numbers falls through to
            // the element-wise code below.
            if (IsBytes(t)) {
                if (v.kind() == ValueKind::Bytes) {
                    *static_cast<std::vector<std::uint8_t>*>(target) = v.asBytes();
                    return true;
                }
                if (v.isString()) {
                    *static_cast<std::vector<std::uint8_t>*>(target) = Engine::Base64::Decode(v.asString());
                    return true;
                }
            }
            if (!v.isList()) return false;
            const Engine::SequenceAdapter& seq = *t.sequence();
            // Earlier elements are removed, so reading replaces the content and does not add to
            // it.
            seq.Clear(target);
            seq.Reserve(target, v.asList().size());
            // Each new slot is filled before the next Append, so a later reallocation does not
            // matter. Under ignoreErrors a bad element becomes its type's default and keeps its
            // position.
            for (const Value& e : v.asList())
                Convert(seq.elementType(), seq.Append(target), e, {});
            return true;
        }
        case TypeKind::Set: {
            if (!v.isList()) return false;
            const Engine::SetAdapter& set = *t.set();
            set.Clear(target);
            const TypeInfo& et = set.elementType();
            for (const Value& e : v.asList()) {
                // Set elements are finished before insertion, since their place in the set depends
                // on their value.
                std::shared_ptr<void> tmp = et.Create();
                Convert(et, tmp.get(), e, {});
                set.Insert(target, tmp.get());
            }
            return true;
        }
        case TypeKind::Map: {
            if (!v.isDictionary()) return false;
            const Engine::MapAdapter& map = *t.map();
            map.Clear(target);
            // One key object is reused for all entries and overwritten by each conversion.
            std::shared_ptr<void> key = map.keyType().Create();
            for (const auto& e : v.asDictionary()) {
                // The reverse of Walker::KeyText: the stored key text goes through the normal
                // conversion to the key type.
                Convert(map.keyType(), key.get(), Value(e.key), {});
                // Insert returns the address of the mapped value, which the next call then fills
                // in place.
                void* slot = map.Insert(target, key.get()).first;
                Convert(map.valueType(), slot, e.value, {});
            }
            return true;
        }
        case TypeKind::Pointer: {
            const Engine::PointerAdapter& ptr = *t.pointer();
            // A pointer that does not own its target would leave the new object without an owner,
            // so reading into one is refused, although Walker can write it.
            if (!ptr.isOwning())
                throw Engine::NotSupportedError("Cannot read a reference to " + ptr.pointeeType().fullName() + ".");
            const TypeInfo& pt = ptr.pointeeType();
            if (pt.isAbstract())
                throw Engine::NotSupportedError("Cannot instantiate " + pt.fullName() + ", abstract type.");
            // Creates the declared pointee type and fills it in place. The member name is passed
            // on, so an error inside still names the member that holds the pointer.
            void* obj = ptr.Emplace(target, pt);
            Convert(pt, obj, v, member);
            return true;
        }
        case TypeKind::Record:
            if (!v.isDictionary()) return false;
            Record(t, target, v.asDictionary());
            return true;
        default:
            // Gives a clearer error than a plain mismatch when an abstract type of some other kind
            // is given a dictionary.
            if (t.isAbstract() && v.isDictionary())
                throw Engine::NotSupportedError("Cannot instantiate " + t.fullName() + ", abstract type.");
            return false;
        }
    }

    Serializer& _s;
    bool _ignoreErrors;
};

} // namespace

Serializer::Serializer() = default;
Serializer::~Serializer() = default;

// Returns a shared instance, created on first request and owned by _defaults. Callers copy from it
// and must not change it, since later defaults of that type come from the same object. Null means
// that the type cannot be created.
const void* Serializer::DefaultInstance(const TypeInfo& type) {
    auto it = _defaults.find(&type);
    if (it != _defaults.end()) return it->second.get();
    if (!type.canCreate()) return nullptr;
    auto made = type.Create();
    // Read before the move below, which hands the object over to the cache.
    const void* p = made.get();
    _defaults.emplace(&type, std::move(made));
    return p;
}

// A BSON root has to be a document, so lists and scalars are ruled out. Pointers and optionals are
// judged by what they hold. A tree passes here by type, and its actual kind is tested when
// WriteRootValue runs.
bool Serializer::CanBeBsonObject(const TypeInfo& type) {
    if (IsTree(type)) return true;
    switch (type.kind()) {
    case TypeKind::Record:
    case TypeKind::Map:
        return true;
    case TypeKind::Pointer:
        return CanBeBsonObject(type.pointer()->pointeeType());
    case TypeKind::Optional:
        return CanBeBsonObject(type.optional()->valueType());
    default:
        return false;
    }
}

void Serializer::WriteJsonValue(const TypeInfo& type, const void* value, std::string& writer) {
    // No sink is passed, so the complete text stays in the caller's string and needs no Flush.
    JsonWriter w(writer, indent);
    if (value == nullptr) {
        w.Null();
        return;
    }
    JsonEmitter e(w);
    Walker<JsonEmitter> walker(e);
    walker.Write(type, value);
}

void Serializer::WriteBsonObject(const TypeInfo& type, const void* value, std::vector<std::uint8_t>& writer) {
    if (value == nullptr) throw Engine::ArgumentNullError("obj");
    if (!CanBeBsonObject(type)) throw Engine::NotSupportedError("Unsupported type.");
    // The address can be valid while the optional or pointer behind it is empty. A BSON root
    // cannot express null, so this is treated like a missing object.
    if (Walker<BsonEmitter>::IsNull(type, value)) throw Engine::ArgumentNullError("obj");
    BsonWriter w(writer);
    BsonEmitter e(w);
    Walker<BsonEmitter> walker(e);
    walker.Write(type, value);
}

void Serializer::WriteObject(const TypeInfo& type, const void* value, Engine::Stream& outputStream) {
    if (value == nullptr) throw Engine::ArgumentNullError("value");
    if (serializerFormat == SerializerFormat::Json) {
        std::string text;
        text.reserve(4096);
        // With the stream as sink, text leaves in blocks of about 64 KiB. An error halfway through
        // a large object can therefore leave its beginning in the stream.
        JsonWriter w(text, indent, &outputStream);
        JsonEmitter e(w);
        Walker<JsonEmitter> walker(e);
        walker.Write(type, value);
        // Delivers what stayed below the spill threshold; for a small object that is the entire
        // text.
        w.Flush();
        outputStream.Flush();
        return;
    }
    if (serializerFormat == SerializerFormat::Bson) {
        std::vector<std::uint8_t> bytes;
        // BSON lengths are patched when a document closes, so the bytes are completed in memory
        // first. If building them fails, nothing has reached the stream.
        WriteBsonObject(type, value, bytes);
        outputStream.Write(bytes);
        outputStream.Flush();
        return;
    }
    throw Engine::NotSupportedError("Serializer format not supported: " +
                                    std::to_string(static_cast<int>(serializerFormat)));
}

// The short form accepts what the lenient reader accepts; ReadDocument reaches the other overload
// with complete set.
Value Serializer::ParseJson(std::string_view text) const { return ParseJson(text, false); }

Value Serializer::ParseJson(std::string_view text, bool complete) const {
    JsonParseOptions options;
    options.ignoreCase = ignoreCase;
    options.strict = strict;
    options.complete = complete;
    return JsonParser::Parse(text, options);
}

Value Serializer::ReadTree(Engine::Stream& inputStream, bool allowBuffering) {
    return ReadTree(inputStream, allowBuffering, false);
}

Value Serializer::ReadDocument(Engine::Stream& inputStream) { return ReadTree(inputStream, true, true); }

Value Serializer::ReadTree(Engine::Stream& inputStream, bool allowBuffering, bool complete) {
    bool bson = false;
    // Detecting the format takes a look at the first bytes, which needs a stream that can go back.
    // For a seekable stream serializerFormat is not consulted; for others it decides, and an
    // unknown format throws.
    if (inputStream.canSeek()) {
        bson = BsonReader::IsBson(inputStream);
    } else if (serializerFormat == SerializerFormat::Bson) {
        bson = true;
    } else if (serializerFormat != SerializerFormat::Json) {
        throw Engine::NotSupportedError("Serializer format not supported: " +
                                        std::to_string(static_cast<int>(serializerFormat)));
    }
    // allowBuffering and complete concern the JSON paths alone and have no effect on BSON.
    if (bson) return BsonReader::ReadDocument(inputStream, ignoreCase);
    // Without buffering the parser pulls its text from the stream through the reader. The other
    // path first takes everything up to the end of the stream into memory.
    if (!allowBuffering) {
        Core::Streams::UnbufferedStreamReader reader(inputStream);
        JsonParseOptions options;
        options.ignoreCase = ignoreCase;
        options.strict = strict;
        options.complete = complete;
        return JsonParser::Parse(reader, options);
    }
    const std::vector<std::uint8_t> bytes = Core::Streams::StreamExtensions::ReadAllBytes(inputStream);
    return ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), complete);
}

void Serializer::ReadJsonValue(const TypeInfo& type, void* target, std::string_view reader) {
    ConvertValue(type, target, ParseJson(reader));
}

void Serializer::ReadBsonObject(const TypeInfo& type, void* target, std::span<const std::uint8_t> reader) {
    ConvertValue(type, target, BsonReader::ReadDocument(reader, ignoreCase));
}

// The tree is complete before conversion starts, so a payload that fails to parse leaves target
// unchanged. An error during conversion can leave it partly filled.
void Serializer::ReadObject(const TypeInfo& type, void* target, Engine::Stream& inputStream, bool allowBuffering) {
    ConvertValue(type, target, ReadTree(inputStream, allowBuffering));
}

// Starts with an empty member name, which marks the top level in Convert. The other three reading
// methods end here, so ignoreErrors applies to them all alike.
void Serializer::ConvertValue(const TypeInfo& type, void* target, const Value& value) {
    Converter c(*this, ignoreErrors);
    c.Convert(type, target, value, {});
}

void Serializer::Reflect(Engine::TypeBuilder<Serializer>& t) {
    t.Name("Serializer").Implements<ISerializer>().Implements<IJsonSerializer>().Implements<IBsonSerializer>();
}

} // namespace Vellgate::Persistence::Serialization
