#include "engine/platform/DependencyStatus.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> Names = {{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : Names)
        if (value == status) return name;
    return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
    for (const auto& [value, text] : Names)
        if (text == name) return value;
    return std::nullopt;
}

} // namespace Engine
