#pragma once
// A card's frame: takes a colour preset (CardModuleColors) onto its parts
// and shows or hides the card's "new" marker objects. Applying a preset
// colours the body's gradient (bottom, top), the highlight, the volume and
// the stroke, and the selected frame's glow with the bottom colour; every
// setter keeps its own opacity, and a missing setter or colour is skipped.
// A preset is applied only when it differs from the current one.

#include "ui/core/DataAssetPresetModule.h"
#include "ui/presentation/CardModuleColors.h"

#include <vector>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class CardModule : public Core::DataAssetPresetModule<CardModuleColors> {
public:
    // Designer data.
    Core::SetGraphicColor* _strokeColorSetter = nullptr;
    Core::SetGraphicColor* _volumeColorSetter = nullptr;
    Core::SetGraphicColor* _highlightColorSetter = nullptr;
    Core::SetGradientColor* _baseColorSetter = nullptr;
    Core::SetGraphicColor* _selectedFrameGlowSetter = nullptr;
    std::vector<Engine::SceneObject*> _newStatusObjects;

    void SetNewActive(bool active);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CardModule>& t);

protected:
    void ApplyPreset(CardModuleColors* colors) override;
};

} // namespace Vellgate::UI::Presentation
