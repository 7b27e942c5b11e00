/*
 * Converts in both directions through one constexpr table, so the two functions cannot disagree on
 * a spelling.
 */
#include "engine/platform/DependencyStatus.h"

#include "engine/platform/EnumNameTable.h"

namespace Engine {

namespace {

// Keep the count equal to the rows: a missing row would be zero-filled, making an empty name parse
// as Available. The last string is the name given to a value outside the enumeration.
constexpr EnumNameTable<DependencyStatus, 8> Names = {
    {{
        {DependencyStatus::Available, "Available"},
        {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
        {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
        {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
        {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
        {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
        {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
        {DependencyStatus::UnavailableOther, "UnavailableOther"},
    }},
    "UnavailableOther"};

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) { return Names.Name(status); }

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) { return Names.Parse(name); }

} // namespace Engine
