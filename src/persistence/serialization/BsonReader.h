#pragma once
// Reads one BSON document into the untyped tree (a ValueDictionary; arrays
// become lists, element names ignored). Every declared length is checked
// against the bytes that remain in the enclosing document before anything
// is read or allocated, and nesting is bounded, so hostile input can
// neither read out of bounds nor allocate more than its own size.
//
// Failures: input shorter than a declared length or a field is
// EndOfStreamError; a length below its minimum, an element running past its
// document, a GUID of other than 16 bytes, a name without its terminator or
// nesting deeper than maxDepth is InvalidDataError; an unknown type byte is
// InvalidDataError "Unknown BSON type for <name>: <type as decimal>"; a
// repeated name (in any case when ignoring case) is ArgumentError "An item
// with the same key has already been added. Key: <name>". Ill-formed UTF-8
// in names and strings reads as U+FFFD. The terminator byte is not checked.

#include "persistence/serialization/Value.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {
class Stream;
}

namespace Vellgate::Persistence::Serialization {

class BsonReader {
public:
    static constexpr int DefaultMaxDepth = 128;

    // The document at the start of data; consumed (if given) receives its length.
    static Value ReadDocument(std::span<const std::uint8_t> data, bool ignoreCase, std::size_t* consumed = nullptr,
                              int maxDepth = DefaultMaxDepth);
    // Reads exactly one document's bytes from the stream's position.
    static Value ReadDocument(Engine::Stream& stream, bool ignoreCase, int maxDepth = DefaultMaxDepth);

    // Whether the stream, from its position, could hold a document: at least
    // 5 bytes remain, the declared length is in [5, remaining] and its last
    // byte is 0. The position is restored; probing errors mean no.
    // Requires a seekable stream (ArgumentError "Stream must be seekable", "inputStream").
    static bool IsBson(Engine::Stream& stream);
};

} // namespace Vellgate::Persistence::Serialization
