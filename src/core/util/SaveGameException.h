#pragma once
// The error kind for save-game failures: an I/O error with the usual
// message and inner error. Catch it as Engine::IOError where any file
// failure will do.

#include "engine/base/Errors.h"

#include <exception>
#include <string>

namespace Vellgate::Core::Util {

class SaveGameException : public Engine::IOError {
public:
    SaveGameException() = default;
    explicit SaveGameException(std::string message, std::exception_ptr inner = nullptr)
        : Engine::IOError(std::move(message), inner) {}
    const char* kindName() const noexcept override { return "SaveGameException"; }
};

} // namespace Vellgate::Core::Util
