#pragma once
// What the debug menu knows of a member it shows: the declaring type's
// full name and the member's name, and how to reach it. A method is an
// action with at most one parameter (int, float, double or text; any other
// type is recorded as such and never invoked with a value); a value is a
// getter and a setter, with the names and values of an enumeration or the
// declaring type's named option providers when it is offered as a
// drop-down. Also the invariant-culture text of values and its parsing.
// Development builds only.

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vellgate::Debug {

enum class DebugParameterType { None, Int, Float, Double, String, Other };

using DebugArgument = std::variant<std::monostate, int, float, double, std::string>;

struct DebugMember {
    std::string declaringType;
    std::string name;
};

template <class P>
constexpr DebugParameterType ParameterTypeOf() {
    if constexpr (std::is_same_v<P, int>) return DebugParameterType::Int;
    else if constexpr (std::is_same_v<P, float>) return DebugParameterType::Float;
    else if constexpr (std::is_same_v<P, double>) return DebugParameterType::Double;
    else if constexpr (std::is_same_v<P, std::string>) return DebugParameterType::String;
    else return DebugParameterType::Other;
}

struct DebugStaticMethod : DebugMember {
    // None: the method has no parameters.
    DebugParameterType parameterType = DebugParameterType::None;
    // Called with monostate for a method without parameters, else with the
    // argument of the parameter's type.
    std::function<void(const DebugArgument&)> invoke;

    static DebugStaticMethod Of(std::string declaringType, std::string name, std::function<void()> method) {
        DebugStaticMethod m;
        m.declaringType = std::move(declaringType);
        m.name = std::move(name);
        m.invoke = [method = std::move(method)](const DebugArgument&) { method(); };
        return m;
    }
    template <class P>
    static DebugStaticMethod WithParameter(std::string declaringType, std::string name, std::function<void(P)> method) {
        DebugStaticMethod m;
        m.declaringType = std::move(declaringType);
        m.name = std::move(name);
        m.parameterType = ParameterTypeOf<P>();
        m.invoke = [method = std::move(method)](const DebugArgument& argument) {
            if constexpr (ParameterTypeOf<P>() != DebugParameterType::Other) {
                if (const P* value = std::get_if<P>(&argument)) method(*value);
            }
        };
        return m;
    }
};

// Text in the invariant culture: "True"/"False", plain decimals, the
// shortest text that reads back as the same float.
inline std::string DebugText(bool value) { return value ? "True" : "False"; }
inline std::string DebugText(const std::string& value) { return value; }
template <class T>
requires std::is_arithmetic_v<T> std::string DebugText(T value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The value a text stands for in the invariant culture, or none when it is
// not one (trailing characters included).
template <class T>
std::optional<T> ParseInvariant(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else {
        T value{};
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (!text.empty() && *first == '+') ++first;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || first == last) return std::nullopt;
        return value;
    }
}

template <class T>
struct DebugStaticValue : DebugMember {
    using Provider = std::function<std::optional<std::vector<T>>()>;

    explicit DebugStaticValue(DebugMember member, std::function<T()> getter = {}, std::function<void(T)> setter = {})
        : DebugMember(std::move(member)), get(std::move(getter)), set(std::move(setter)) {}

    std::function<T()> get;
    std::function<void(T)> set;
    // An enumeration's values and names in its own order (empty for other types).
    std::vector<std::pair<T, std::string>> enumeration;
    // The declaring type's static properties and methods that yield option
    // values, by name (looked up by a DebugValueAttribute's provider name).
    std::map<std::string, Provider> providerProperties;
    std::map<std::string, Provider> providerMethods;
    // The text of a value; by default the enumeration's name or DebugText.
    std::function<std::string(const T&)> text;

    std::string TextOf(const T& value) const {
        if (text) return text(value);
        for (const auto& [v, name] : enumeration)
            if (v == value) return name;
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            if (enumeration.empty()) return DebugText(value);
        }
        return {};
    }
};

} // namespace Vellgate::Debug
