/*
 * Tints renderers by swapping in copies of the source materials and writing a blend float to those
 * copies. OnEnable makes the copies and saves what each renderer had, and OnDisable puts the saved
 * materials back. In between, Update turns the game time since _lastToggle, starting from
 * _valueAtToggle, into a value, maps it through the curve and hands it to SetBlend. Pulse and fade
 * share those two fields and exclude each other; SetBlendValue ends both.
 */
#include "rendering/MatcapBlender.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Rendering {

namespace {
int MatcapBlendID() {
    static const int id = Engine::Shader::PropertyToID("_MatcapBlend");
    return id;
}
int SecondaryMatcapID() {
    static const int id = Engine::Shader::PropertyToID("_SecondaryMatcap");
    return id;
}
float PingPong01(float t) {
    const float m = std::fmod(std::fabs(t), 2.0f);
    return m <= 1.0f ? m : 2.0f - m;
}
} // namespace

// Copies the set-up fields only. Texture, timing state, material copies and saved originals start
// at their defaults, so a clone makes its own copies in OnEnable instead of writing to those of
// the object it came from.
MatcapBlender::MatcapBlender(const MatcapBlender& other)
    : VFX(other), _targetRenderers(other._targetRenderers), _sourceMaterial(other._sourceMaterial),
      _alternativeTargetRenderers(other._alternativeTargetRenderers),
      _alternativeSourceMaterial(other._alternativeSourceMaterial), _playMode(other._playMode),
      _fadeOutTime(other._fadeOutTime), _pulsePeriod(other._pulsePeriod), _pulseMin(other._pulseMin),
      _pulseMax(other._pulseMax), _pulseCurve(other._pulseCurve) {}

MatcapBlender::~MatcapBlender() = default;

void MatcapBlender::Give(const std::vector<Engine::MeshRenderer*>& renderers,
                         const std::shared_ptr<Engine::Material>& copy) {
    for (Engine::MeshRenderer* renderer : renderers) {
        if (!renderer) continue;
        // Must be read before the swap below, since this entry is what OnDisable restores from.
        _originalMaterials.emplace_back(renderer, renderer->sharedMaterial());
        renderer->setSharedMaterial(copy);
    }
}

void MatcapBlender::OnEnable() {
    _originalMaterials.clear();
    if (_sourceMaterial) {
        // One copy serves the whole list, so a single SetFloat reaches all of its renderers and
        // the source material is never written to.
        _materialInstance = std::make_shared<Engine::Material>(*_sourceMaterial);
        _materialInstance->EnableKeyword(MatcapBlendKeyword);
        Give(_targetRenderers, _materialInstance);
    }
    if (_alternativeSourceMaterial) {
        _alternativeMaterialInstance = std::make_shared<Engine::Material>(*_alternativeSourceMaterial);
        _alternativeMaterialInstance->EnableKeyword(MatcapBlendKeyword);
        Give(_alternativeTargetRenderers, _alternativeMaterialInstance);
    }
    // New copies know nothing of a matcap set earlier, so it is written to them again.
    if (_texture) SetBlendMatcap(_texture);
    switch (_playMode) {
    case PlayMode::FlashOnEnable:
        // The fade starts from _currentValue, so the value has to be 1 before the soft disable
        // records it.
        SetBlendValue(1.0f);
        SoftDisableBlend();
        break;
    case PlayMode::PulseOnEnable:
        ToggleMatcapPulse(true);
        break;
    case PlayMode::Controlled:
        break;
    }
}

void MatcapBlender::OnDisable() {
    for (auto& [renderer, own] : _originalMaterials)
        if (renderer && renderer->alive()) renderer->setSharedMaterial(own);
    _originalMaterials.clear();
}

void MatcapBlender::SetBlend(float blend) {
    _blend = blend;
    if (_materialInstance) _materialInstance->SetFloat(MatcapBlendID(), blend);
    if (_alternativeMaterialInstance) _alternativeMaterialInstance->SetFloat(MatcapBlendID(), blend);
}

void MatcapBlender::SetBlendMatcap(const Engine::Texture* texture) {
    _texture = texture;
    if (_materialInstance) _materialInstance->SetTexture(SecondaryMatcapID(), texture);
    if (_alternativeMaterialInstance) _alternativeMaterialInstance->SetTexture(SecondaryMatcapID(), texture);
}

void MatcapBlender::ToggleMatcapPulse(bool on) {
    // A repeated request keeps the running pulse in phase; turning off a pulse that is not running
    // also leaves a fade in progress alone.
    if (on == _pulsing) return;
    _pulsing = on;
    _softDisable = false;
    _lastToggle = GameSecondsNow();
    _valueAtToggle = _currentValue;
}

void MatcapBlender::SetBlendValue(float value) {
    _currentValue = value;
    // Left set, either flag would let the next Update overwrite the held value.
    _pulsing = false;
    _softDisable = false;
    SetBlend(_pulseCurve.Evaluate(value));
}

void MatcapBlender::SoftDisableBlend() {
    // Returns early when no pulse is running and then stamps nothing, so the start time and value
    // are recorded again below.
    ToggleMatcapPulse(false);
    _softDisable = true;
    _lastToggle = GameSecondsNow();
    _valueAtToggle = _currentValue;
}

void MatcapBlender::Update() {
    // Subtracted as doubles and narrowed afterwards, so a long game time costs the difference no
    // precision.
    const float elapsed = static_cast<float>(GameSecondsNow() - _lastToggle);
    if (_pulsing) {
        const float period = _pulsePeriod > 0.0f ? _pulsePeriod : 1.0f;
        // A period covers one sweep from end to end, so up and down takes two. From 0.25 with a
        // period of 2, 3 seconds give 1.75, which folds back to 0.25.
        const float v = PingPong01(_valueAtToggle + elapsed / period);
        _currentValue = v;
        SetBlend(_pulseMin + (_pulseMax - _pulseMin) * _pulseCurve.Evaluate(v));
    } else if (_softDisable && _currentValue > 0.0f) {
        // The fade takes a time in proportion to where it starts; none at all
        // (a zero fade time) ends it at once instead of dividing by zero.
        const float duration = _valueAtToggle * _fadeOutTime;
        const float done = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        // From 0.5 with a fade time of 2 the fade lasts 1 second, and after 0.25 seconds v is
        // 0.375. At 0 the branch is no longer entered, though _softDisable stays set until another
        // call clears it.
        const float v = _valueAtToggle * (1.0f - done);
        _currentValue = v;
        SetBlend(_pulseMax * _pulseCurve.Evaluate(v));
    }
}

// The copied lists still hold the renderers of the object cloned from, so each entry is passed
// through the map before use.
void MatcapBlender::OnCloned(const Engine::CloneMap& map) {
    VFX::OnCloned(map);
    for (Engine::MeshRenderer*& renderer : _targetRenderers)
        renderer = map.Map(renderer);
    for (Engine::MeshRenderer*& renderer : _alternativeTargetRenderers)
        renderer = map.Map(renderer);
}

void MatcapBlender::Reflect(Engine::TypeBuilder<MatcapBlender>& t) {
    t.Name("MatcapBlender")
        .Base<VFX>()
        .Field("_targetRenderers", &MatcapBlender::_targetRenderers)
        .Field("_sourceMaterial", &MatcapBlender::_sourceMaterial)
        .Field("_alternativeTargetRenderers", &MatcapBlender::_alternativeTargetRenderers)
        .Field("_alternativeSourceMaterial", &MatcapBlender::_alternativeSourceMaterial)
        .Field("_playMode", &MatcapBlender::_playMode)
        .Field("_fadeOutTime", &MatcapBlender::_fadeOutTime)
        .Field("_pulsePeriod", &MatcapBlender::_pulsePeriod)
        .Field("_pulseMin", &MatcapBlender::_pulseMin)
        .Field("_pulseMax", &MatcapBlender::_pulseMax)
        .Field("_pulseCurve", &MatcapBlender::_pulseCurve);
}

} // namespace Vellgate::Rendering
