#pragma once
// The stored level of one robot. Immutable: built through its constructor
// (also when read from the save); With makes a changed copy.

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

class RobotState {
public:
    RobotState() = default;
    explicit RobotState(int level) : _level(level) {}

    int level() const { return _level; }
    RobotState With(std::optional<int> level = std::nullopt) const { return RobotState(level.value_or(_level)); }

    friend bool operator==(const RobotState&, const RobotState&) = default;

    static void Reflect(Engine::TypeBuilder<RobotState>& t);

private:
    int _level = 0;
};

} // namespace Vellgate::Persistence::Save
