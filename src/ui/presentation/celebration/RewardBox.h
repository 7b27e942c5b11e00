#pragma once
// One reward in a box (the running mission's rewards): the kind's icon and
// the amount, the amount in the normal colour, or in the modified colour
// while a bonus raises it (SetForcedModifiedColor).
//
// Least form: the box shows the icon and the amount only; the text states
// and the model picture of other boxes join with their features. The
// picture a material is put on (SetMaterialOnUITemplate) is the icon.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class Image;
class Label;
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::UI::Presentation {

class RewardBox : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Image* _icon = nullptr;
    Engine::Label* _amount = nullptr;
    Core::ColorAsset* _normalColor = nullptr;
    Core::ColorAsset* _modifiedColor = nullptr;
    Engine::Label* _descriptionText = nullptr;

    void SetLoot(const Economy::Loot& loot);
    void SetForcedModifiedColor(bool forced);
    bool forcedModifiedColor() const { return _forcedModifiedColor; }
    void SetMaterialOnUITemplate(std::shared_ptr<Engine::Material> material);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RewardBox>& t);

private:
    bool _forcedModifiedColor = false;
};

} // namespace Vellgate::UI::Presentation
