#include "engine/platform/PlatformCall.h"

namespace Engine {

std::string_view PlatformCall::provider() const {
    const std::string_view full = name;
    return full.substr(0, full.find('.'));
}

std::string_view PlatformCall::operation() const {
    const std::string_view full = name;
    const std::size_t dot = full.find('.');
    return dot == std::string_view::npos ? std::string_view() : full.substr(dot + 1);
}

std::string PlatformCall::JsonLine() const {
    std::string line = "{\"seq\":" + std::to_string(seq) + ",\"frame\":" + std::to_string(frame) + ",\"thread\":";
    line += onMainThread ? "\"main\"" : "\"worker\"";
    line += ",\"provider\":";
    PlatformValue::AppendJsonText(line, provider());
    line += ",\"operation\":";
    PlatformValue::AppendJsonText(line, operation());
    line += ",\"arguments\":[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        values[i].AppendJson(line);
    }
    line += "]}";
    return line;
}

} // namespace Engine
