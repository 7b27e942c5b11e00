#pragma once
// The root of the crew page's 3D background scene: the release art spot it
// dresses, the two anchors under which the presentation places the model
// of an unlocked or of a locked character, and the effect played on a
// level-up.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level::Art {
class UpdateSpecificArtPlacement;
}
namespace Vellgate::Rendering {
class VFX;
}
namespace Vellgate::UI::Presentation {
class ModelAnchor;
}

namespace Vellgate::UI::Menu {

class CrewPageBackground : public Engine::Behaviour {
public:
    Level::Art::UpdateSpecificArtPlacement* _updateSpecificArtPlacement = nullptr;
    Presentation::ModelAnchor* _unlockedCharacterModelAnchor = nullptr;
    Presentation::ModelAnchor* _lockedCharacterModelAnchor = nullptr;
    ::Vellgate::Rendering::VFX* _levelUpVfx = nullptr;

    Level::Art::UpdateSpecificArtPlacement* updateSpecificArtPlacement() const { return _updateSpecificArtPlacement; }
    Presentation::ModelAnchor* unlockedCharacterModelAnchor() const { return _unlockedCharacterModelAnchor; }
    Presentation::ModelAnchor* lockedCharacterModelAnchor() const { return _lockedCharacterModelAnchor; }
    ::Vellgate::Rendering::VFX* levelUpVfx() const { return _levelUpVfx; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CrewPageBackground>& t);
};

} // namespace Vellgate::UI::Menu
