#pragma once
// The untyped tree that the JSON and BSON readers build and the serializer
// converts into records: null, boolean, string (UTF-8), 64-bit integer and
// double (JSON and BSON), and from BSON only 32-bit integer, unsigned 64-bit
// integer, decimal, byte array, GUID and UTC date-time; ordered lists and
// dictionaries (ValueDictionary, insertion order, keys optionally compared
// ignoring case). Values own their children and copy deeply; a tree cannot
// contain itself.
//
// Failures: an accessor for the wrong kind is InvalidOperationError
// ("Value is not a <kind>.").

#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "engine/json/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class ValueDictionary;

enum class ValueKind : std::uint8_t {
    Null,
    Boolean,
    String,
    Int64,
    Double,
    Int32,
    UInt64,
    Decimal,
    Bytes,
    Guid,
    DateTime,
    List,
    Dictionary
};

class Value {
public:
    using List = std::vector<Value>;
    using Bytes = std::vector<std::uint8_t>;

    Value() noexcept : _kind(ValueKind::Null) { _u.int64 = 0; }
    Value(std::nullptr_t) noexcept : Value() {}
    Value(bool v) noexcept : _kind(ValueKind::Boolean) { _u.boolean = v; }
    Value(std::int32_t v) noexcept : _kind(ValueKind::Int32) { _u.int32 = v; }
    Value(std::int64_t v) noexcept : _kind(ValueKind::Int64) { _u.int64 = v; }
    Value(std::uint64_t v) noexcept : _kind(ValueKind::UInt64) { _u.uint64 = v; }
    Value(double v) noexcept : _kind(ValueKind::Double) { _u.dbl = v; }
    Value(const Decimal& v) noexcept : _kind(ValueKind::Decimal) { _u.dec = v; }
    Value(const Engine::Guid& v) noexcept : _kind(ValueKind::Guid) { _u.guid = v; }
    Value(const Engine::DateTime& v) noexcept : _kind(ValueKind::DateTime) { _u.dateTime = v; }
    Value(std::string v);
    Value(std::string_view v) : Value(std::string(v)) {}
    Value(const char* v) : Value(std::string(v)) {}
    Value(Bytes v);
    Value(List v);
    Value(ValueDictionary v);
    template <class T>
    Value(const T*) = delete; // no pointer-to-bool surprises

    static Value MakeList() { return Value(List{}); }
    static Value MakeDictionary(bool ignoreCase = false);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value() {
        if (OwnsStorage()) Reset();
    }

    ValueKind kind() const { return _kind; }
    bool isNull() const { return _kind == ValueKind::Null; }
    bool isString() const { return _kind == ValueKind::String; }
    bool isList() const { return _kind == ValueKind::List; }
    bool isDictionary() const { return _kind == ValueKind::Dictionary; }
    bool isBoolean() const { return _kind == ValueKind::Boolean; }
    // Int32, Int64, UInt64, Double or Decimal.
    bool isNumber() const;
    // Int32, Int64 or UInt64 (the reader's whole numbers).
    bool isInteger() const {
        return _kind == ValueKind::Int32 || _kind == ValueKind::Int64 || _kind == ValueKind::UInt64;
    }
    // Any number as a double; InvalidOperationError for other kinds.
    double ToDouble() const;
    // A dictionary's value of key; null when absent or not a dictionary.
    const Value* Find(std::string_view key) const;

    bool asBool() const;
    std::int32_t asInt32() const;
    std::int64_t asInt64() const;
    std::uint64_t asUInt64() const;
    double asDouble() const;
    const Decimal& asDecimal() const;
    const Engine::Guid& asGuid() const;
    const Engine::DateTime& asDateTime() const;
    const std::string& asString() const;
    std::string& asString();
    const Bytes& asBytes() const;
    const List& asList() const;
    List& asList();
    const ValueDictionary& asDictionary() const;
    ValueDictionary& asDictionary();

    // Deep equality; numbers of different kinds are different values.
    friend bool operator==(const Value& a, const Value& b);

    static const char* KindName(ValueKind kind);

private:
    // Whether the kind holds a string or a heap child (scalars need no clean-up).
    bool OwnsStorage() const noexcept { return ((1u << static_cast<unsigned>(_kind)) & HeapKinds) != 0; }
    static constexpr unsigned HeapKinds =
        (1u << static_cast<unsigned>(ValueKind::String)) | (1u << static_cast<unsigned>(ValueKind::Bytes)) |
        (1u << static_cast<unsigned>(ValueKind::List)) | (1u << static_cast<unsigned>(ValueKind::Dictionary));
    void Reset() noexcept;
    void CopyFrom(const Value& other);
    void MoveFrom(Value& other) noexcept;
    [[noreturn]] void ThrowKind(ValueKind wanted) const;

    union Payload {
        Payload() : int64(0) {}
        ~Payload() {}
        bool boolean;
        std::int32_t int32;
        std::int64_t int64;
        std::uint64_t uint64;
        double dbl;
        Decimal dec;
        Engine::Guid guid;
        Engine::DateTime dateTime;
        std::string str;
        Bytes* bytes;
        List* list;
        ValueDictionary* dict;
    } _u;
    ValueKind _kind;
};

} // namespace Engine::Json
