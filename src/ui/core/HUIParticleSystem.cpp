/*
 * Turns the live particles of a particle system on the same object into quads of a UI mesh.
 * Initialize binds the system, material and texture and sizes the particle buffer; Update then
 * marks the vertices dirty while the system plays, and OnPopulateMesh copies the particles and
 * writes four vertices and two triangles for each. SheetArea picks the texture area when a sheet
 * animation is on. LateUpdate compares the graphic's material with the one last bound and binds
 * again when they differ.
 */
#include "ui/core/HUIParticleSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"
#include "engine/vfx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vellgate::UI::Core {

namespace {

using Sheet = Engine::ParticleTextureSheetAnimation;

// The sheet frame's texture area (left, bottom, right, top) at a
// particle's point of life.
Engine::Vector4 SheetArea(const Sheet& sheet, int frames, Engine::Vector2 frameSize, const Engine::Particle& p) {
    const float start = p.lifetime;
    const float remaining = p.lifetime - p.age;
    // Lived runs from 0 at birth to 1 at the end: lifetime 4 and age 1 leave 3, so 0.25. A
    // lifetime of zero counts as fully lived and avoids the division.
    const float lived = start > 0.0f ? 1.0f - remaining / start : 1.0f;
    float progress = lived;
    // The minimum curve wins over the single curve, and both over the constant. A constant of 1
    // gives the same progress as lived.
    if (sheet.frameOverTimeCurveMin) progress = sheet.frameOverTimeCurveMin->Evaluate(lived);
    else if (sheet.frameOverTimeCurve) progress = sheet.frameOverTimeCurve->Evaluate(lived);
    else if (sheet.frameOverTimeConstant > 0.0f)
        progress = sheet.frameOverTimeConstant - (start > 0.0f ? remaining / start : 0.0f);
    progress *= sheet.cycleCount;
    // Keeping the fraction restarts the frames in each cycle: lived 0.75 over 2 cycles is 1.5,
    // which becomes 0.5.
    progress -= std::floor(progress);
    const int tilesX = std::max(sheet.numTilesX, 1);
    int frame = 0;
    // A single row steps through its own tiles: progress 0.5 in row 1 of a sheet 4 wide gives 2 +
    // 4 = frame 6.
    if (sheet.animation == Sheet::Animation::SingleRow)
        frame = static_cast<int>(std::floor(progress * static_cast<float>(tilesX))) + sheet.rowIndex * tilesX;
    else frame = static_cast<int>(std::floor(progress * static_cast<float>(frames)));
    // The double remainder also brings a negative frame into range: -1 of 8 frames becomes 7.
    frame = frames > 0 ? ((frame % frames) + frames) % frames : 0;
    // On a 4 by 2 sheet frame 5 is column 1, row 1, so the area is (0.25, 0.5, 0.5, 1.0).
    const float left = static_cast<float>(frame % tilesX) * frameSize.x;
    const float bottom = static_cast<float>(frame / tilesX) * frameSize.y;
    return {left, bottom, left + frameSize.x, bottom + frameSize.y};
}

} // namespace

// Only the image part and the shader name are copied. The cached pointers and the buffer start
// empty, so the copy binds to its own object in Initialize instead of drawing the source's system.
HUIParticleSystem::HUIParticleSystem(const HUIParticleSystem& other) : Engine::Image(other), _shader(other._shader) {}

// Returns false only when the object has no particle system. With a system already bound, the
// binding block is skipped and just the sheet values are read again.
bool HUIParticleSystem::Initialize() {
    if (!_transform) _transform = transform();
    if (!_pSystem) {
        _pSystem = sceneObject()->GetComponent<Engine::ParticleSystem>();
        if (!_pSystem) return false;
        // The limit must be lowered before the buffer is sized from it below.
        _pSystem->maxParticles = std::min(_pSystem->maxParticles, MaxParticles);
        _pSystem->rendererEnabled = false;
        if (!material())
            setMaterial(std::make_shared<Engine::Material>(_shader.empty() ? FallbackShader : _shader, "UI Particles"));
        // Taken after the fallback is set, so LateUpdate does not see the new material as a
        // change.
        _currentMaterial = material();
        static const int mainTex = Engine::Shader::PropertyToID("_MainTex");
        // Cleared first so that a material without the property does not keep the previous
        // material's texture.
        _currentTexture = nullptr;
        if (_currentMaterial && _currentMaterial->HasProperty(mainTex))
            _currentTexture = _currentMaterial->GetTexture(mainTex);
        _pSystem->scalingMode = Engine::ParticleSystem::ScalingMode::Hierarchy;
        _particles.assign(static_cast<std::size_t>(std::max(_pSystem->maxParticles, 0)), Engine::Particle{});
    } else if (_particles.empty()) {
        _particles.assign(static_cast<std::size_t>(std::max(_pSystem->maxParticles, 0)), Engine::Particle{});
    }
    _imageUv = Engine::Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    const Sheet& sheet = _pSystem->textureSheetAnimation;
    _textureSheetAnimationFrames = 0;
    _textureSheetAnimationFrameSize = Engine::Vector2(0.0f);
    // Both tile counts must be positive because they are divisors below; otherwise the frame count
    // stays 0 and the whole image is used.
    if (sheet.enabled && sheet.numTilesX > 0 && sheet.numTilesY > 0) {
        _textureSheetAnimationFrames = sheet.numTilesX * sheet.numTilesY;
        _textureSheetAnimationFrameSize =
            Engine::Vector2(1.0f / static_cast<float>(sheet.numTilesX), 1.0f / static_cast<float>(sheet.numTilesY));
    }
    return true;
}

void HUIParticleSystem::Awake() {
    if (!Initialize()) setEnabled(false);
}

void HUIParticleSystem::Update() {
    if (_pSystem && _pSystem->isPlaying()) SetVerticesDirty();
}

void HUIParticleSystem::LateUpdate() {
    if (material() == _currentMaterial) return;
    // Dropping the system is what makes Initialize run its binding block again.
    _pSystem = nullptr;
    Initialize();
}

// Takes the nearest canvas, starting at this object and going up the parents, or 1 when there is
// none.
float HUIParticleSystem::CanvasScale() const {
    for (const Engine::Transform* t = _transform; t; t = t->parent())
        if (auto* canvas = t->sceneObject()->GetComponent<Engine::Canvas>()) return canvas->scaleFactor();
    return 1.0f;
}

// The method is const, yet it overwrites the mutable particle buffer and scratch quad, so calls on
// one object must not overlap.
void HUIParticleSystem::OnPopulateMesh(Engine::VertexHelper& mesh) const {
    mesh.Clear();
    if (!sceneObject()->activeInHierarchy() || _particles.empty() || !_pSystem || !_transform) return;
    const auto live = _pSystem->particles();
    // Particles beyond the buffer's size are not drawn, which keeps the copy in bounds if the
    // system holds more than it did at binding.
    const std::size_t count = std::min(live.size(), _particles.size());
    std::copy_n(live.begin(), count, _particles.begin());
    const bool shapeScaling = _pSystem->scalingMode == Engine::ParticleSystem::ScalingMode::Shape;
    const float scale = shapeScaling ? CanvasScale() : 1.0f;
    const Sheet& sheet = _pSystem->textureSheetAnimation;
    const Engine::Color32 colour(_pSystem->startColor);
    const float s = _pSystem->startSize * 0.5f;
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::Particle& p = _particles[i];
        Engine::Vector3 local = _transform->InverseTransformPoint(p.position);
        if (shapeScaling && scale != 0.0f) local /= scale;
        const float x = local.x;
        const float y = local.y;
        // The sign flip makes a positive rotation turn clockwise: at 90 degrees the lower-left
        // corner moves to the upper left.
        const float r = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float r90 = r + std::numbers::pi_v<float> / 2.0f;
        const Engine::Vector4 area =
            sheet.enabled && _textureSheetAnimationFrames > 0
                ? SheetArea(sheet, _textureSheetAnimationFrames, _textureSheetAnimationFrameSize, p)
                : _imageUv;
        // Same order as the corners below: lower left, upper left, upper right, lower right.
        // Changing one order without the other would twist the image.
        const Engine::Vector2 uv[4] = {{area.x, area.y}, {area.x, area.w}, {area.z, area.w}, {area.z, area.y}};
        Engine::Vector2 corners[4];
        if (r == 0.0f) {
            corners[0] = {x - s, y - s};
            corners[1] = {x - s, y + s};
            corners[2] = {x + s, y + s};
            corners[3] = {x + s, y - s};
        } else {
            const Engine::Vector2 position(x, y);
            const Engine::Vector2 right = s * Engine::Vector2(std::cos(r), std::sin(r));
            const Engine::Vector2 up = s * Engine::Vector2(std::cos(r90), std::sin(r90));
            corners[0] = position - right - up;
            corners[1] = position - right + up;
            corners[2] = position + right + up;
            corners[3] = position + right - up;
        }
        // Read before the four vertices are added, so the triangle indices point at this
        // particle's quad.
        const int first = mesh.currentVertCount();
        for (int k = 0; k < 4; ++k) {
            Engine::UIVertex& v = _quad[static_cast<std::size_t>(k)];
            v.position = Engine::Vector3(corners[k].x, corners[k].y, 0.0f);
            v.color = colour;
            v.uv0 = Engine::Vector4(uv[k].x, uv[k].y, 0.0f, 0.0f);
            mesh.AddVert(v);
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    }
}

// The bound material's main texture comes first; without one the image's own texture is drawn.
void HUIParticleSystem::AppendQuads(const Engine::Canvas& canvas, Engine::DrawList& list) const {
    AppendMesh(canvas, list, _currentTexture ? _currentTexture : texture().get());
}

std::unique_ptr<Engine::Component> HUIParticleSystem::Clone() const {
    return std::unique_ptr<Engine::Component>(new HUIParticleSystem(*this));
}

void HUIParticleSystem::Reflect(Engine::TypeBuilder<HUIParticleSystem>& t) {
    t.Name("HUIParticleSystem").Base<Engine::Image>().Field("_shader", &HUIParticleSystem::_shader);
}

} // namespace Vellgate::UI::Core
