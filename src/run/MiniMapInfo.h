#pragma once
// The mini-map of a challenge run: the track's total length and further
// exits along it. ValidateGoals is the check the data editor runs on the
// exits: none is fine; otherwise each must be above 0, above the one
// before it and below the total length. The message is the same whatever
// the fault.

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Run {

class MiniMapInfo {
public:
    float _totalLevelLength = 0.0f;
    std::optional<std::vector<float>> _additionalExits;

    float totalLevelLength() const { return _totalLevelLength; }
    const std::optional<std::vector<float>>& additionalExits() const { return _additionalExits; }

    bool ValidateGoals(const std::optional<std::vector<float>>& value, std::string& errorMessage) const {
        errorMessage = "additional exits must be longer than the previous entry, larger than 0 and shorter than the "
                       "total level length";
        if (!value) return true;
        float previous = 0.0f;
        for (float exit : *value) {
            if (exit <= previous || exit >= _totalLevelLength) return false;
            previous = exit;
        }
        return true;
    }
};

} // namespace Vellgate::Run
