#pragma once
// The short class name of a state (no namespace, no template arguments),
// as the state machine's messages and descriptions print it. Header-only so
// that subsystems which only name states need no link to app/.

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vellgate::Core::States {

class StateTypeName {
public:
    StateTypeName() = delete;

    static std::string Of(const std::type_info& type) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         std::free);
        std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
        // Template arguments may hold "::" of their own; the class's own
        // name ends where its argument list begins.
        const auto open = full.find('<');
        std::string head = open == std::string::npos ? full : full.substr(0, open);
        const auto colon = head.rfind("::");
        return colon == std::string::npos ? head : head.substr(colon + 2);
    }
    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
    // Of the dynamic type; "null" for no state.
    template <class T>
    static std::string OfObject(const T* state) {
        return state ? Of(typeid(*state)) : std::string("null");
    }
};

} // namespace Vellgate::Core::States
