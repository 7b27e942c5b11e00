#pragma once
// The meta score multiplier (user-data key "multiplierData").

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct MultiplierSaveData {
    int scoreMultiplier = 1;
    int scoreMultiplierTokens = 0;
    bool scoreMultiplierOnboardingSeen = false;

    static void Reflect(Engine::TypeBuilder<MultiplierSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
