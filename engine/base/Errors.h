#pragma once
// The engine's standard error kinds. Misuse and broken data throw one of
// these; each carries the exact message text the game gives it, the name of
// the offending parameter where the kind has one, and the error that caused
// it (if any) so that wrapped failures keep their cause.

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);
    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& message() const noexcept { return _message; }
    // The error this one wraps, or null.
    std::exception_ptr inner() const noexcept { return _inner; }
    // Short kind name, e.g. "InvalidOperationError"; used in log lines.
    virtual const char* kindName() const noexcept { return "Exception"; }

private:
    std::string _message;
    std::exception_ptr _inner;
};

// Errors that name a parameter.
class ArgumentError : public Exception {
public:
    explicit ArgumentError(std::string message, std::string paramName = {}, std::exception_ptr inner = nullptr);
    const std::string& paramName() const noexcept { return _paramName; }
    const char* kindName() const noexcept override { return "ArgumentError"; }

private:
    std::string _paramName;
};

class ArgumentNullError : public ArgumentError {
public:
    // The default message is "Value cannot be null.".
    explicit ArgumentNullError(std::string paramName, std::string message = "Value cannot be null.");
    const char* kindName() const noexcept override { return "ArgumentNullError"; }
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(std::string paramName,
                                     std::string message = "Specified argument was out of the range of valid values.");
    const char* kindName() const noexcept override { return "ArgumentOutOfRangeError"; }
};

#define VG_ENGINE_ERROR_KIND(Name, Default)                                                                            \
    class Name : public Exception {                                                                                    \
    public:                                                                                                            \
        explicit Name(std::string message = Default, std::exception_ptr inner = nullptr)                               \
            : Exception(std::move(message), inner) {}                                                                  \
        const char* kindName() const noexcept override { return #Name; }                                               \
    };

VG_ENGINE_ERROR_KIND(EndOfStreamError, "Unable to read beyond the end of the stream.")
VG_ENGINE_ERROR_KIND(InvalidDataError, "Found invalid data while decoding.")
VG_ENGINE_ERROR_KIND(IOError, "I/O error occurred.")
VG_ENGINE_ERROR_KIND(NotSupportedError, "Specified method is not supported.")
VG_ENGINE_ERROR_KIND(InvalidOperationError, "Operation is not valid due to the current state of the object.")
VG_ENGINE_ERROR_KIND(OverflowError, "Arithmetic operation resulted in an overflow.")
VG_ENGINE_ERROR_KIND(FormatError, "Input string was not in a correct format.")
VG_ENGINE_ERROR_KIND(InvalidCastError, "Specified cast is not valid.")
VG_ENGINE_ERROR_KIND(IndexOutOfRangeError, "Index was outside the bounds of the array.")
// A member or type that the code asked for does not exist on the object.
VG_ENGINE_ERROR_KIND(TypeAccessError, "Attempt to access the type failed.")
// A designer reference (a template, an asset) that was left empty.
VG_ENGINE_ERROR_KIND(UnassignedReferenceError, "The variable has not been assigned.")
#undef VG_ENGINE_ERROR_KIND

class ObjectDisposedError : public Exception {
public:
    explicit ObjectDisposedError(std::string objectName, std::string message = "Cannot access a disposed object.");
    const std::string& objectName() const noexcept { return _objectName; }
    const char* kindName() const noexcept override { return "ObjectDisposedError"; }

private:
    std::string _objectName;
};

// The message of any exception: Engine::Exception's own text, what() of a
// standard one, "Unknown exception" for anything else.
std::string DescribeException(const std::exception_ptr& error);

} // namespace Engine
