#pragma once
// Sound, music, language and graphics choices (user-data key "preferences"); an
// unset choice means "not decided yet".

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct PreferencesSaveData {
    std::optional<std::string> language;
    bool music = true;
    bool soundEffects = true;
    std::optional<bool> highQualityGraphics;
    std::optional<bool> highFrameRate;
    std::optional<bool> benchmarkResult;

    static void Reflect(Engine::TypeBuilder<PreferencesSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
