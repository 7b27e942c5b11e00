#pragma once
// The recorder of named start-up checkpoints, shown by the loading
// statistics debug popup.

#include <string>
#include <string_view>

namespace Vellgate::App::Build {

class ILoadingStats {
public:
    virtual ~ILoadingStats() = default;
    virtual void SetCheckpoint(std::string_view name) = 0;
    // Every recorded line followed by a line break; empty when none.
    virtual std::string GetFormattedLog() const = 0;
};

} // namespace Vellgate::App::Build
