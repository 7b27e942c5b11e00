#include "engine/json/Value.h"

#include "engine/base/Errors.h"
#include "engine/json/ValueDictionary.h"

#include <new>
#include <string>
#include <utility>

namespace Engine::Json {

Value::Value(std::string v) : _kind(ValueKind::String) { new (&_u.str) std::string(std::move(v)); }
Value::Value(Bytes v) : _kind(ValueKind::Bytes) { _u.bytes = new Bytes(std::move(v)); }
Value::Value(List v) : _kind(ValueKind::List) { _u.list = new List(std::move(v)); }
Value::Value(ValueDictionary v) : _kind(ValueKind::Dictionary) { _u.dict = new ValueDictionary(std::move(v)); }

Value Value::MakeDictionary(bool ignoreCase) { return Value(ValueDictionary(ignoreCase)); }

Value::Value(const Value& other) : _kind(ValueKind::Null) { CopyFrom(other); }
Value::Value(Value&& other) noexcept : _kind(ValueKind::Null) { MoveFrom(other); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);
        Reset();
        MoveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The other value may be a child of this one: detach it first.
        Value taken(std::move(other));
        Reset();
        MoveFrom(taken);
    }
    return *this;
}

void Value::Reset() noexcept {
    switch (_kind) {
    case ValueKind::String:
        _u.str.~basic_string();
        break;
    case ValueKind::Bytes:
        delete _u.bytes;
        break;
    case ValueKind::List:
        delete _u.list;
        break;
    case ValueKind::Dictionary:
        delete _u.dict;
        break;
    default:
        break;
    }
    _kind = ValueKind::Null;
    _u.int64 = 0;
}

void Value::CopyFrom(const Value& other) {
    switch (other._kind) {
    case ValueKind::String:
        new (&_u.str) std::string(other._u.str);
        break;
    case ValueKind::Bytes:
        _u.bytes = new Bytes(*other._u.bytes);
        break;
    case ValueKind::List:
        _u.list = new List(*other._u.list);
        break;
    case ValueKind::Dictionary:
        _u.dict = new ValueDictionary(*other._u.dict);
        break;
    case ValueKind::Decimal:
        _u.dec = other._u.dec;
        break;
    case ValueKind::Guid:
        _u.guid = other._u.guid;
        break;
    case ValueKind::DateTime:
        _u.dateTime = other._u.dateTime;
        break;
    default:
        _u.uint64 = other._u.uint64;
        break;
    }
    _kind = other._kind;
}

void Value::MoveFrom(Value& other) noexcept {
    switch (other._kind) {
    case ValueKind::String:
        new (&_u.str) std::string(std::move(other._u.str));
        other._u.str.~basic_string();
        break;
    case ValueKind::Decimal:
        _u.dec = other._u.dec;
        break;
    case ValueKind::Guid:
        _u.guid = other._u.guid;
        break;
    case ValueKind::DateTime:
        _u.dateTime = other._u.dateTime;
        break;
    case ValueKind::Bytes:
        _u.bytes = other._u.bytes;
        break;
    case ValueKind::List:
        _u.list = other._u.list;
        break;
    case ValueKind::Dictionary:
        _u.dict = other._u.dict;
        break;
    default:
        _u.uint64 = other._u.uint64;
        break;
    }
    _kind = other._kind;
    other._kind = ValueKind::Null;
    other._u.int64 = 0;
}

const char* Value::KindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Null:
        return "null";
    case ValueKind::Boolean:
        return "boolean";
    case ValueKind::String:
        return "string";
    case ValueKind::Int64:
        return "64-bit integer";
    case ValueKind::Double:
        return "double";
    case ValueKind::Int32:
        return "32-bit integer";
    case ValueKind::UInt64:
        return "unsigned 64-bit integer";
    case ValueKind::Decimal:
        return "decimal";
    case ValueKind::Bytes:
        return "byte array";
    case ValueKind::Guid:
        return "GUID";
    case ValueKind::DateTime:
        return "date-time";
    case ValueKind::List:
        return "list";
    case ValueKind::Dictionary:
        return "dictionary";
    }
    return "value";
}

void Value::ThrowKind(ValueKind wanted) const {
    throw Engine::InvalidOperationError(std::string("Value is not a ") + KindName(wanted) + ".");
}

bool Value::isNumber() const {
    switch (_kind) {
    case ValueKind::Int32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
    case ValueKind::Double:
    case ValueKind::Decimal:
        return true;
    default:
        return false;
    }
}

double Value::ToDouble() const {
    switch (_kind) {
    case ValueKind::Int32:
        return _u.int32;
    case ValueKind::Int64:
        return static_cast<double>(_u.int64);
    case ValueKind::UInt64:
        return static_cast<double>(_u.uint64);
    case ValueKind::Double:
        return _u.dbl;
    case ValueKind::Decimal:
        return _u.dec.ToDouble();
    default:
        ThrowKind(ValueKind::Double);
    }
}

const Value* Value::Find(std::string_view key) const {
    return _kind == ValueKind::Dictionary ? _u.dict->Find(key) : nullptr;
}

#define VG_VALUE_ACCESSOR(Ret, Name, Kind, Member)                                                                     \
    Ret Value::Name() const {                                                                                          \
        if (_kind != ValueKind::Kind) ThrowKind(ValueKind::Kind);                                                      \
        return Member;                                                                                                 \
    }
VG_VALUE_ACCESSOR(bool, asBool, Boolean, _u.boolean)
VG_VALUE_ACCESSOR(std::int32_t, asInt32, Int32, _u.int32)
VG_VALUE_ACCESSOR(std::int64_t, asInt64, Int64, _u.int64)
VG_VALUE_ACCESSOR(std::uint64_t, asUInt64, UInt64, _u.uint64)
VG_VALUE_ACCESSOR(double, asDouble, Double, _u.dbl)
VG_VALUE_ACCESSOR(const Decimal&, asDecimal, Decimal, _u.dec)
VG_VALUE_ACCESSOR(const Engine::Guid&, asGuid, Guid, _u.guid)
VG_VALUE_ACCESSOR(const Engine::DateTime&, asDateTime, DateTime, _u.dateTime)
VG_VALUE_ACCESSOR(const std::string&, asString, String, _u.str)
VG_VALUE_ACCESSOR(const Value::Bytes&, asBytes, Bytes, *_u.bytes)
VG_VALUE_ACCESSOR(const Value::List&, asList, List, *_u.list)
VG_VALUE_ACCESSOR(const ValueDictionary&, asDictionary, Dictionary, *_u.dict)
#undef VG_VALUE_ACCESSOR

std::string& Value::asString() {
    if (_kind != ValueKind::String) ThrowKind(ValueKind::String);
    return _u.str;
}
Value::List& Value::asList() {
    if (_kind != ValueKind::List) ThrowKind(ValueKind::List);
    return *_u.list;
}
ValueDictionary& Value::asDictionary() {
    if (_kind != ValueKind::Dictionary) ThrowKind(ValueKind::Dictionary);
    return *_u.dict;
}

bool operator==(const Value& a, const Value& b) {
    if (a._kind != b._kind) return false;
    switch (a._kind) {
    case ValueKind::Null:
        return true;
    case ValueKind::Boolean:
        return a._u.boolean == b._u.boolean;
    case ValueKind::Int32:
        return a._u.int32 == b._u.int32;
    case ValueKind::Int64:
        return a._u.int64 == b._u.int64;
    case ValueKind::UInt64:
        return a._u.uint64 == b._u.uint64;
    case ValueKind::Double:
        return a._u.dbl == b._u.dbl;
    case ValueKind::Decimal:
        return a._u.dec == b._u.dec;
    case ValueKind::Guid:
        return a._u.guid == b._u.guid;
    case ValueKind::DateTime:
        return a._u.dateTime == b._u.dateTime && a._u.dateTime.kind() == b._u.dateTime.kind();
    case ValueKind::String:
        return a._u.str == b._u.str;
    case ValueKind::Bytes:
        return *a._u.bytes == *b._u.bytes;
    case ValueKind::List:
        return *a._u.list == *b._u.list;
    case ValueKind::Dictionary:
        return *a._u.dict == *b._u.dict;
    }
    return false;
}

} // namespace Engine::Json
