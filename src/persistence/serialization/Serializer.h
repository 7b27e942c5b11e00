#pragma once
// The object serializer over the engine's type registry. Writing walks a
// value by its TypeInfo: a record's public fields (name not starting with
// "_"), its own before inherited ones, then its properties with getters,
// each under its registered name; empty optionals and null pointers are
// left out, zeros and false are written. Enumerations are written by name,
// date-times as UTC round-trip text (see ConversionHelper), time spans as
// "[-][d.]hh:mm:ss[.fffffff]", GUIDs as "D" text (BSON: binary subtype 4),
// std::vector<std::uint8_t> as Base64 (BSON: binary), maps as objects with
// their keys' text, sets and vectors as arrays. A value of type Value (the
// untyped tree) is written as it is.
//
// Reading parses into the tree (JSON; BSON when a seekable stream sniffs as
// BSON) and converts it: keys match members ignoring case when ignoreCase,
// keys with characters outside [A-Za-z0-9_] also match with those removed,
// unknown keys are ignored, members without a key keep the constructor's
// value. A failed conversion is ConversionError "Error assigning <member>.
// Could not convert <value> to <type>" with its cause, or the type's default
// with ignoreErrors. Abstract targets are NotSupportedError "Cannot
// instantiate <type>, abstract type.".
//
// Outside data: set strict for input this program did not write under its
// digest (network bodies): JSON is then read by the strict grammar and
// malformed input is a FormatError instead of a null tree. Both modes bound
// nesting to 128 levels, and the writers refuse to write deeper.
//
// One instance may be used by several callers in turn; options are set
// once after construction. Cycles through pointers are InvalidOperationError
// "Cyclic reference detected in object".

#include "persistence/serialization/IBsonSerializer.h"
#include "persistence/serialization/IJsonSerializer.h"
#include "persistence/serialization/ISerializer.h"
#include "persistence/serialization/SerializerFormat.h"
#include "persistence/serialization/ValueFwd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Serialization {

class Serializer : public ISerializer, public IJsonSerializer, public IBsonSerializer {
public:
    SerializerFormat serializerFormat = SerializerFormat::Bson;
    bool indent = true;
    bool ignoreCase = true;
    bool ignoreErrors = false;
    bool strict = false;

    Serializer();
    ~Serializer() override;

    void WriteJsonValue(const Engine::TypeInfo& type, const void* value, std::string& writer) override;
    void ReadJsonValue(const Engine::TypeInfo& type, void* target, std::string_view reader) override;
    void WriteBsonObject(const Engine::TypeInfo& type, const void* value, std::vector<std::uint8_t>& writer) override;
    void ReadBsonObject(const Engine::TypeInfo& type, void* target, std::span<const std::uint8_t> reader) override;
    void WriteObject(const Engine::TypeInfo& type, const void* value, Engine::Stream& outputStream) override;
    void ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream,
                    bool allowBuffering) override;
    Value ReadDocument(Engine::Stream& inputStream) override;
    void ConvertValue(const Engine::TypeInfo& type, void* target, const Value& value) override;

    // The untyped tree of a stream, by the same format rules as ReadObject.
    Value ReadTree(Engine::Stream& inputStream, bool allowBuffering);
    Value ParseJson(std::string_view text) const;

    // Whether a type can be the top of a BSON document (records, maps,
    // pointers to them, tree dictionaries).
    static bool CanBeBsonObject(const Engine::TypeInfo& type);

    // Used by the conversion: a default instance of a type, made once.
    const void* DefaultInstance(const Engine::TypeInfo& type);

    static void Reflect(Engine::TypeBuilder<Serializer>& t);

private:
    Value ReadTree(Engine::Stream& inputStream, bool allowBuffering, bool complete);
    Value ParseJson(std::string_view text, bool complete) const;

    std::map<const Engine::TypeInfo*, std::shared_ptr<void>> _defaults;
};

} // namespace Vellgate::Persistence::Serialization
