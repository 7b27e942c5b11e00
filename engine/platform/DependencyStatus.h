#pragma once
// What the app platform SDK's dependency check reports: everything it needs
// is there (Available) or why it cannot start. Names round-trip with
// DependencyStatusName / ParseDependencyStatus (scripts answer by name).

#include <optional>
#include <string_view>

namespace Engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);
// Empty for a name that is none of the above (case matters).
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

} // namespace Engine
