/*
 * Points a cloned crew background at its own art placement, model anchors and level-up effect, and
 * registers those same four references for reflection.
 */
#include "ui/menu/crew/CrewPageBackground.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "rendering/VFX.h"
#include "ui/presentation/ModelAnchor.h"

namespace Vellgate::UI::Menu {

void CrewPageBackground::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // A pointer member added to this class needs a line here too, or a clone could go on using the
    // object its source refers to.
    _updateSpecificArtPlacement = map.Map(_updateSpecificArtPlacement);
    _unlockedCharacterModelAnchor = map.Map(_unlockedCharacterModelAnchor);
    _lockedCharacterModelAnchor = map.Map(_lockedCharacterModelAnchor);
    _levelUpVfx = map.Map(_levelUpVfx);
}

void CrewPageBackground::Reflect(Engine::TypeBuilder<CrewPageBackground>& t) {
    // Names are plain strings, so renaming a member leaves its registered name unchanged.
    t.Name("CrewPageBackground")
        .Base<Engine::Behaviour>()
        .Field("_updateSpecificArtPlacement", &CrewPageBackground::_updateSpecificArtPlacement)
        .Field("_unlockedCharacterModelAnchor", &CrewPageBackground::_unlockedCharacterModelAnchor)
        .Field("_lockedCharacterModelAnchor", &CrewPageBackground::_lockedCharacterModelAnchor)
        .Field("_levelUpVfx", &CrewPageBackground::_levelUpVfx);
}

} // namespace Vellgate::UI::Menu
