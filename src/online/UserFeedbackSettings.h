#pragma once
// The feedback prompt's switch and frequencies. The two frequencies are
// time spans ("1.00:00:00" is a day), whatever their names suggest; empty
// means the data asset's value.

#include "engine/base/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct UserFeedbackSettings {
    bool userFeedbackEnabled = true;
    std::optional<Engine::TimeSpan> userFeedbackFrequencyHours;
    std::optional<Engine::TimeSpan> userFeedbackIndividualFrequencyHours;
    std::optional<std::vector<std::string>> disallowedFeedbackIDs;

    static void Reflect(Engine::TypeBuilder<UserFeedbackSettings>& t);
};

} // namespace Vellgate::Online
