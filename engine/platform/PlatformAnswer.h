#pragma once
// One scripted answer of a platform stand-in: a value (its meaning depends
// on the call, e.g. a dependency status name or "true"), a failure with its
// message, or a cancellation.

#include <string>

namespace Engine {

struct PlatformAnswer {
    enum class Kind { Value, Failure, Canceled };

    Kind kind = Kind::Value;
    std::string text;

    static PlatformAnswer Value(std::string value) { return {Kind::Value, std::move(value)}; }
    static PlatformAnswer Failure(std::string message) { return {Kind::Failure, std::move(message)}; }
    static PlatformAnswer Canceled() { return {Kind::Canceled, {}}; }
};

} // namespace Engine
