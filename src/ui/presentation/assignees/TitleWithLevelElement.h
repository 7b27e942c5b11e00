#pragma once
// A header with the current and the maximum level: the current level in
// "<color=#RRGGBB>n</color>" (the maxed colour at the maximum, else the
// in-progress colour), the maximum as "/n", and a short bounce of the
// current level after a level-up.

#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class TitleWithLevelElement : public Engine::Behaviour {
public:
    static constexpr const char* MaxLevelFormat = "/{0}";
    static constexpr float BounceDuration = 0.2f;

    // Designer data.
    Engine::Label* _headerLabel = nullptr;
    Engine::Label* _levelTextLabel = nullptr;
    Engine::Label* _currentLevelLabel = nullptr;
    Engine::Label* _maxLevelLabel = nullptr;
    Localization::StringIDKey _levelTextIDKey;
    Core::BaseLayout* _levelLayout = nullptr;
    Core::ColorAsset* _currentLevelInProgressColor = nullptr;
    Core::ColorAsset* _currentLevelMaxedColor = nullptr;

    void Init(const Localization::IStrings& strings);
    void Setup(const std::string& headerText, int currentLevel, int maxLevel);
    void Setup(const Localization::StringIDKey& headerIDKey, int currentLevel, int maxLevel);
    void SetHeader(const std::string& header);
    void SetLevels(int currentLevel, int maxLevel);
    // Completes a running bounce, then punches the current level's scale by
    // 0.5 over 0.2 s; apexCallback (when given) runs at 0.1 s.
    void BounceCurrentLevel(std::function<void()> apexCallback = nullptr);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TitleWithLevelElement>& t);

private:
    const Localization::IStrings* _strings = nullptr;
    std::shared_ptr<Engine::Tween> _bounceSequence;
};

} // namespace Vellgate::UI::Presentation
