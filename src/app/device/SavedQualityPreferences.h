#pragma once
// The graphics preferences of the save game's preferences record:
// "highQualityGraphics", "highFrameRate" and "benchmarkResult". Reads and
// writes go to the record of the save game it was given; writing the file
// stays the save game's.

#include "app/device/IQualityPreferences.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::App::Device {

class SavedQualityPreferences final : public IQualityPreferences {
public:
    explicit SavedQualityPreferences(std::shared_ptr<Persistence::Save::ISaveGame> save);

    std::optional<bool> highQualityGraphics() const override;
    void setHighQualityGraphics(std::optional<bool> value) override;
    std::optional<bool> highFrameRate() const override;
    void setHighFrameRate(std::optional<bool> value) override;
    std::optional<bool> benchmarkResult() const override;
    void setBenchmarkResult(std::optional<bool> value) override;

    static void Reflect(Engine::TypeBuilder<SavedQualityPreferences>& t);

private:
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
};

} // namespace Vellgate::App::Device
