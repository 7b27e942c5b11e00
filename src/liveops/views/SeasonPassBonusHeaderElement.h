#pragma once
// The fixed header over the bonus part of the season pass list: one
// localized label, set by Init.

#include "engine/scene/Behaviour.h"
#include "ui/core/LabelLocalization.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassBonusHeaderElement : public Engine::Behaviour {
public:
    SeasonPassBonusHeaderElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassBonusHeaderElement(const SeasonPassBonusHeaderElement& other)
        : Engine::Behaviour(other), _headerLabelText(other._headerLabelText) {}

    // Designer data.
    UI::Core::LabelLocalization _headerLabelText;

    void Init(const Localization::IStrings* strings) { _headerLabelText.SetLabel(strings); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassBonusHeaderElement>& t);
};

} // namespace Vellgate::LiveOps::Views
