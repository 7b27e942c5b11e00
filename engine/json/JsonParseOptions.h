#pragma once
// How the JSON reader treats its input.
//
// Lenient (the default) is the reading the game's own files have always had:
// commas are neither required nor counted, a malformed object or array reads
// as null, a bad number as zero. The envelope's digest guarantees those files
// were written by this program, so leniency there never meets hostile bytes.
// Strict is for everything else (network bodies, caches without a digest):
// RFC 8259 grammar, nothing but white space after the value, and every
// malformed input is a FormatError naming the byte offset.
// Complete (lenient mode only) is for a payload that must be one whole
// value: a malformed container, no value at all or text after the value is
// a FormatError there too, so a damaged file is never taken for an empty one.
// Both modes bound nesting to maxDepth containers.
// refuseRepeatedKeys (strict mode only): an object that gives a key twice
// is a FormatError at the second one, for files where that can only be a
// merge gone wrong; otherwise the later value replaces the earlier one.
// Failures are JsonFormatError (a FormatError with the position).

namespace Engine::Json {

struct JsonParseOptions {
    bool ignoreCase = true;
    bool strict = false;
    bool complete = false;
    int maxDepth = 128;
    bool refuseRepeatedKeys = false;
};

} // namespace Engine::Json
