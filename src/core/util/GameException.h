#pragma once
// The game's own error for an invalid run or level state (a run without a
// level or runner, a level generation that cannot go on). It lives at the
// bottom of the game so that the level's generation raises the same error
// the run core catches.

#include <exception>
#include <stdexcept>
#include <string>

namespace Vellgate::Core::Util {

class GameException : public std::runtime_error {
public:
    GameException() : std::runtime_error("") {}
    explicit GameException(const std::string& message) : std::runtime_error(message) {}
    GameException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), _innerException(std::move(innerException)) {}

    const std::exception_ptr& innerException() const { return _innerException; }

private:
    std::exception_ptr _innerException;
};

} // namespace Vellgate::Core::Util
