#pragma once
// Declared default values of parameters, by parameter name:
// Engine::Defaults{{"bonusTier", 0}, {"label", "none"}}. A value is converted
// to the parameter's type when the constructor is registered: exact type,
// any arithmetic type to any other, a string literal to std::string; any
// other mismatch is an ArgumentError naming the parameter.

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Defaults {
public:
    Defaults() = default;
    Defaults(std::initializer_list<std::pair<std::string, std::any>> values) : _values(values) {}

    // The value declared for the name, or null.
    const std::any* Find(std::string_view name) const noexcept;
    const std::vector<std::pair<std::string, std::any>>& values() const noexcept { return _values; }

private:
    std::vector<std::pair<std::string, std::any>> _values;
};

} // namespace Engine
