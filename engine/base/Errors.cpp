#include "engine/base/Errors.h"

#include <utility>

namespace Engine {

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner)) {}

ArgumentError::ArgumentError(std::string message, std::string paramName, std::exception_ptr inner)
    : Exception(std::move(message), std::move(inner)), _paramName(std::move(paramName)) {}

ArgumentNullError::ArgumentNullError(std::string paramName, std::string message)
    : ArgumentError(std::move(message), std::move(paramName)) {}

ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string paramName, std::string message)
    : ArgumentError(std::move(message), std::move(paramName)) {}

ObjectDisposedError::ObjectDisposedError(std::string objectName, std::string message)
    : Exception(std::move(message)), _objectName(std::move(objectName)) {}

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace Engine
