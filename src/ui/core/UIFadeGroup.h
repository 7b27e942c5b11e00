#pragma once
// Fades a group of images and labels toward one colour (a disabled look)
// and back. The first SetFade saves the defaults: each image's material
// (none for the plain UI look), each label's font material and, with
// _fadeLabelVertexColor, each label's colour. SetFade(true) gives every
// image a copy of _graphicMaterial whose "_OverlayColor" is _fadeColor at
// alpha _fadeAmount, every label a faded copy of its font material (its
// "_OutlineColor", and unless the vertex colour fades, its "_FaceColor" —
// white when unset — moved toward _fadeColor by _fadeAmount; labels that
// shared a material share one copy) and, with _fadeLabelVertexColor, its
// colour moved the same way. SetFade(false) puts the saved defaults back.
// Reset collects the active images and labels on this object and below
// and forgets the defaults.
//
// A label's material is its own in this engine: its saved default is a
// copy, so a label shows the same look after the fade, from a material of
// the group's.

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ColorAsset;

class UIFadeGroup : public Engine::Behaviour {
public:
    std::vector<Engine::Image*> _graphics;
    std::vector<Engine::Label*> _labels;
    const Engine::Material* _graphicMaterial = nullptr;
    bool _fadeLabelVertexColor = false;
    ColorAsset* _fadeColor = nullptr;
    float _fadeAmount = 0.6f;

    void SetFade(bool isFaded);
    void Reset();
    bool hasDefaults() const { return _hasDefaults; }

    static void Reflect(Engine::TypeBuilder<UIFadeGroup>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SaveDefaults();
    Engine::Color FadeColor() const;
    std::shared_ptr<Engine::Material> FadedCopy(const Engine::Material* key);

    std::shared_ptr<Engine::Material> _materialInstance;
    // By the label material it was made from.
    std::map<const Engine::Material*, std::shared_ptr<Engine::Material>> _fadeMaterials;
    std::map<const Engine::Image*, std::shared_ptr<Engine::Material>> _defaultMaterials;
    std::map<const Engine::Label*, const Engine::Material*> _labelMaterialKeys;
    std::map<const Engine::Material*, std::shared_ptr<Engine::Material>> _defaultLabelMaterials;
    std::map<const Engine::Label*, Engine::Color> _defaultLabelColors;
    bool _hasDefaults = false;
};

} // namespace Vellgate::UI::Core
