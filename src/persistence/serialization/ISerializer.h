#pragma once
// The object serializer: records to JSON text or BSON bytes and back, over
// the engine's type registry. Objects are passed type-erased as a TypeInfo
// and an address; SerializerExtensions has the typed forms.

#include "persistence/serialization/ValueFwd.h"

namespace Engine {
class TypeInfo;
}

namespace Engine {
class Stream;
}

namespace Vellgate::Persistence::Serialization {

class ISerializer {
public:
    virtual ~ISerializer() = default;
    // value null is ArgumentNullError "value".
    virtual void WriteObject(const Engine::TypeInfo& type, const void* value, Engine::Stream& outputStream) = 0;
    // Replaces the content of target (an object of type).
    virtual void ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream,
                            bool allowBuffering) = 0;
    // The untyped tree of a whole stored payload. Unlike ReadObject's
    // lenient reading, a payload that cannot be read to its end (a malformed
    // container, no value, text after the value) is a FormatError.
    virtual Value ReadDocument(Engine::Stream& inputStream) = 0;
    virtual void ConvertValue(const Engine::TypeInfo& type, void* target, const Value& value) = 0;
};

} // namespace Vellgate::Persistence::Serialization
