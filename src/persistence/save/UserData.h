#pragma once
// Age gate, consent answers and the analytics id (user-data key "userData"); an
// unset answer means "not asked yet".

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct UserData {
    std::optional<int> userAge;
    int ageGateVersion = 0;
    std::optional<bool> targetedAdsAllowed;
    std::optional<bool> gamePersonalizationAllowed;
    std::string analyticsUserId;

    static void Reflect(Engine::TypeBuilder<UserData>& t);
};

} // namespace Vellgate::Persistence::Save
