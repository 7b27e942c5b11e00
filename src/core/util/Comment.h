#pragma once
// A designer's note on a scene object. When the component is created, a
// note of type Error is logged at error level (tag "Comment:<object
// name>", this component as context) so a scene that still carries it
// shows up in the log; the other types log nothing. The component then
// disables itself.

#include "engine/scene/Behaviour.h"

#include <string>

namespace Vellgate::Core::Util {

class Comment : public Engine::Behaviour {
public:
    enum class LogType { None = 0, Info = 1, Warning = 2, Error = 3 };

    Comment() = default;
    Comment(std::string text, LogType logType) : comment(std::move(text)), _logType(logType) {}

    std::string comment;

protected:
    void Awake() override;

private:
    LogType _logType = LogType::None;
};

} // namespace Vellgate::Core::Util
