#pragma once
// Names one started routine across frames: an index and a generation, so a
// handle to a routine that has ended never matches a later routine that
// reuses its slot. A default handle names nothing.

#include <cstdint>

namespace Engine {

class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

    std::uint32_t index() const { return _index; }
    std::uint32_t generation() const { return _generation; }
    explicit operator bool() const { return _generation != 0; }
    // Asks the active scheduler; false for an empty handle or without one.
    bool IsRunning() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
