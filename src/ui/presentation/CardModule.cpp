/*
 * Passes a preset's colours to the card's colour setters and switches its marker objects on or
 * off. ApplyPreset is the override that receives the preset, and a null preset leaves the colours
 * as they are. After cloning, OnCloned points the setters and markers at the clone's own parts, so
 * that recolouring a clone doesn't reach the card it came from.
 */
#include "ui/presentation/CardModule.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Presentation {

void CardModule::ApplyPreset(CardModuleColors* colors) {
    if (!colors) return;
    TrySetColors(_baseColorSetter, colors->baseBottom, colors->baseTop);
    TrySetColor(_highlightColorSetter, colors->highlight);
    TrySetColor(_volumeColorSetter, colors->volume);
    TrySetColor(_strokeColorSetter, colors->stroke);
    TrySetColor(_selectedFrameGlowSetter, colors->baseBottom);
}

void CardModule::SetNewActive(bool active) {
    for (Engine::SceneObject* object : _newStatusObjects)
        if (object) object->SetActive(active);
}

void CardModule::OnCloned(const Engine::CloneMap& map) {
    Core::DataAssetPresetModule<CardModuleColors>::OnCloned(map);
    _strokeColorSetter = map.Map(_strokeColorSetter);
    _volumeColorSetter = map.Map(_volumeColorSetter);
    _highlightColorSetter = map.Map(_highlightColorSetter);
    _baseColorSetter = map.Map(_baseColorSetter);
    _selectedFrameGlowSetter = map.Map(_selectedFrameGlowSetter);
    // Taken by reference, so that the mapped pointer replaces the entry in the list itself.
    for (Engine::SceneObject*& object : _newStatusObjects)
        object = map.Map(object);
}

void CardModule::Reflect(Engine::TypeBuilder<CardModule>& t) {
    using C = CardModule;
    // The base named here is Engine::Behaviour, so the inherited _preset is listed with the
    // module's own fields.
    t.Name("CardModule")
        .Base<Engine::Behaviour>()
        .Field("_preset", &C::_preset)
        .Field("_strokeColorSetter", &C::_strokeColorSetter)
        .Field("_volumeColorSetter", &C::_volumeColorSetter)
        .Field("_highlightColorSetter", &C::_highlightColorSetter)
        .Field("_baseColorSetter", &C::_baseColorSetter)
        .Field("_selectedFrameGlowSetter", &C::_selectedFrameGlowSetter)
        .Field("_newStatusObjects", &C::_newStatusObjects);
}

} // namespace Vellgate::UI::Presentation
