#pragma once
// One gold pass offer of the upsell: its texts, set by Init, and the button
// the container binds to open the season pass and its premium purchase.

#include "engine/scene/Behaviour.h"
#include "ui/core/LabelLocalization.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassUpsellElement : public Engine::Behaviour {
public:
    SeasonPassUpsellElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassUpsellElement(const SeasonPassUpsellElement& other)
        : Engine::Behaviour(other), _localizations(other._localizations), _button(other._button) {}

    // Designer data.
    std::vector<UI::Core::LabelLocalization> _localizations;
    Engine::Button* _button = nullptr;

    void Init(const Localization::IStrings* strings) {
        UI::Core::LabelLocalizationExtension::SetLabels(_localizations, strings);
    }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassUpsellElement>& t);
};

} // namespace Vellgate::LiveOps::Views
