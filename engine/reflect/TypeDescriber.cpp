/*
 * Produces readable type names and carries the non-template checks that the templates in the
 * header call. DemangleTypeName feeds DefaultTypeName, CastForPointer guards pointer stores, and
 * CheckParameterNames settles the name list that MakeParameters later indexes. Failed checks are
 * reported as ArgumentError.
 */
#include "engine/reflect/TypeDescriber.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Engine::Detail {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never scanned again, even if
    // it contains the searched text.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // __cxa_demangle allocates the buffer with malloc, so it is released with free once name holds
    // its own copy. After a failure plain is null, which free accepts, and name keeps the mangled
    // spelling.
    std::free(plain);
    // This pass must come first: it turns std::__cxx11::basic_string<...> into
    // std::basic_string<...>, the spelling the next pass searches for.
    ReplaceAll(name, "std::__cxx11::", "std::");
    ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    return name;
}

void* CastForPointer(const TypeInfo& pointee, const TypeInfo& type, void* object) {
    void* cast = type.CastTo(object, pointee);
    // A null object passes through as null; only a non-null object that cannot be upcast is an
    // error.
    if (!cast && object) throw ArgumentError(type.fullName() + " is not a " + pointee.fullName() + ".", "type");
    return cast;
}

void ThrowDefaultMismatch(const std::string& parameter, const TypeInfo& type) {
    throw ArgumentError("Default value of parameter " + parameter + " does not fit its type " + type.fullName() + ".",
                        parameter);
}

std::vector<std::string> CheckParameterNames(std::vector<std::string> names, std::size_t count,
                                             const Defaults& defaults) {
    if (names.empty()) {
        for (std::size_t i = 0; i < count; ++i)
            names.push_back("arg" + std::to_string(i));
    } else if (names.size() != count) {
        throw ArgumentError("Expected " + std::to_string(count) + " parameter names, got " +
                                std::to_string(names.size()) + ".",
                            "names");
    }
    // Runs after the names are filled in, so defaults may refer to generated names. With count 2
    // and no names, a default for "arg1" is accepted and one for "arg2" throws.
    for (const auto& [name, value] : defaults.values()) {
        bool found = false;
        for (const std::string& n : names)
            found = found || n == name;
        if (!found) throw ArgumentError("No parameter named " + name + " takes a default.", "defaults");
    }
    return names;
}

} // namespace Engine::Detail
