#include "debug/menu/DebugInfo.h"

namespace Vellgate::Debug {

namespace {

// The marker's value of the given parameter type as an argument, or none.
std::optional<DebugArgument> MarkerValue(const DebugMethodAttribute& marker, DebugParameterType type) {
    switch (type) {
    case DebugParameterType::Int:
        if (marker.intValue) return DebugArgument(*marker.intValue);
        break;
    case DebugParameterType::Float:
        if (marker.floatValue) return DebugArgument(*marker.floatValue);
        break;
    case DebugParameterType::Double:
        if (marker.doubleValue) return DebugArgument(*marker.doubleValue);
        break;
    case DebugParameterType::String:
        if (marker.stringValue) return DebugArgument(*marker.stringValue);
        break;
    case DebugParameterType::None:
        return DebugArgument();
    case DebugParameterType::Other:
        break;
    }
    return std::nullopt;
}

// An option's text: the marker's value of the parameter's kind, empty when
// it has none; none for a method without a parameter of a shown kind.
std::optional<std::string> OptionText(const DebugMethodAttribute& marker, DebugParameterType type) {
    if (type == DebugParameterType::None || type == DebugParameterType::Other) return std::nullopt;
    const std::optional<DebugArgument> value = MarkerValue(marker, type);
    if (!value) return std::string();
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return {};
            else return DebugText(v);
        },
        *value);
}

const DebugMethodAttribute& FirstMarker(const std::vector<DebugMethodAttribute>& markers) {
    if (markers.empty()) throw Engine::ArgumentError("A debug method needs at least one marker", "markers");
    return markers.front();
}

} // namespace

DebugMethodInfo::DebugMethodInfo(DebugStaticMethod m, const std::vector<DebugMethodAttribute>& markers)
    : DebugInfo(FirstMarker(markers), m, GetCustomName(markers.front(), m)), method(std::move(m)),
      _type(method.parameterType) {
    if (markers.size() > 1) {
        std::vector<std::string> texts;
        for (const DebugMethodAttribute& marker : markers) {
            std::optional<std::string> text = OptionText(marker, _type);
            if (!text) {
                texts.clear();
                break;
            }
            texts.push_back(std::move(*text));
        }
        options = std::move(texts);
        return;
    }
    std::optional<DebugArgument> argument = MarkerValue(markers.front(), _type);
    if (!argument) {
        registrationError = "The debug method " + fullPath + " has no marker value of its parameter's type";
        return;
    }
    onClicked = [invoke = method.invoke, argument = std::move(*argument)]() { invoke(argument); };
}

void DebugMethodInfo::InvokeWithOption(const std::string& optionText) const {
    if (!method.invoke) return;
    std::optional<DebugArgument> argument;
    switch (_type) {
    case DebugParameterType::Int:
        if (auto v = ParseInvariant<int>(optionText)) argument = *v;
        break;
    case DebugParameterType::Float:
        if (auto v = ParseInvariant<float>(optionText)) argument = *v;
        break;
    case DebugParameterType::Double:
        if (auto v = ParseInvariant<double>(optionText)) argument = *v;
        break;
    case DebugParameterType::String:
        argument = optionText;
        break;
    default:
        break;
    }
    if (argument) method.invoke(*argument);
}

std::string DebugFieldInfo::GetInfoName(const DebugAttribute& marker, const DebugMember& member,
                                        const std::string& displayName) {
    std::string custom = GetCustomName(marker, member);
    if (!custom.empty() && !displayName.empty()) custom += "_";
    return custom + displayName;
}

std::string DebugDropDownInfo::currentValue() const {
    if (!_getText) return "<null>";
    std::string text = _getText();
    return text.empty() ? "<null>" : text;
}

void DebugDropDownInfo::Choose(std::size_t index) const {
    if (_setIndex) _setIndex(index);
}

} // namespace Vellgate::Debug
