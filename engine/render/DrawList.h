#pragma once
// One frame's drawing as the render phase decides it, for a back end to
// carry out: per camera (by depth) its view, projection, clear and the mesh
// draws that survived culling, sorted by render queue, material, mesh and
// renderer (so a GPU back end can batch runs of the same mesh and
// material); the world's effects, which every camera that sees their
// layer draws after its meshes: decals (a projector's box), particles
// (camera-facing quads) and ribbons (trails, their points in
// ribbonPoints); then the overlay quads of root canvases in drawing order,
// in screen pixels from the bottom-left corner. A quad whose graphic's mesh
// was reshaped or recoloured (mesh effects) carries that mesh instead: a
// run of triangles in overlayVertices, each vertex with its own colour and
// texture coordinates, drawn in the quad's place.
//
// The pointers stay valid for the frame only. The vectors keep their
// storage across frames, so a list that is cleared and refilled allocates
// nothing in steady state.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/render/CameraClearFlags.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class ColorGrading;
class Material;
class Mesh;
class RenderTexture;
class ShaderProperties;
class SkinnedMeshRenderer;
class Texture;

struct MeshDraw {
    const Mesh* mesh;
    const Material* material;
    // The renderer's property block; null when it has none.
    const ShaderProperties* block;
    Matrix4x4 localToWorld;
    int layer;
    int rendererId;
    // The renderer when its mesh is posed by bones (a back end that draws
    // poses bakes it); null for a rigid mesh.
    const SkinnedMeshRenderer* skin = nullptr;
};

struct DecalDraw {
    // The projector's transform: it projects down its forward axis.
    Matrix4x4 localToWorld;
    // Half the box across (x) and up (y), and how far along forward its
    // far face lies.
    Vector2 halfSize;
    float depth;
    // The material's colour, its alpha times "_FadeMultiplier" (1 unset).
    Color color;
    const Material* material;
    int layer;
    int sourceId;
};

struct ParticleDraw {
    Vector3 position;
    float size;
    Color color;
    int layer;
};

struct RibbonDraw {
    int firstPoint;
    int pointCount;
    float startWidth;
    float endWidth;
    Color color;
    int layer;
};

// Where a pass sits in the frame: a camera of the render phase, or a camera
// drawn at once (Camera::Render, no target) from another camera's moment,
// which the back end draws over that frame's cameras and under the
// canvases (asked in a pre-render moment) or over the canvases (asked in a
// post-render moment: the UI cameras' moment after their UI).
enum class PassPlace { Frame = 0, UnderOverlay = 1, OverOverlay = 2 };

struct CameraPass {
    int cameraId;
    float depth;
    Rect pixelRect;
    CameraClearFlags clearFlags;
    Color backgroundColor;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 position;
    float farClipPlane;
    int firstDraw;
    int drawCount;
    // Null: the screen.
    const RenderTexture* target = nullptr;
    // The camera's grading when it grades; null otherwise.
    const ColorGrading* grading = nullptr;
    // The layers the camera sees (effects are filtered by it).
    std::uint32_t cullingMask = ~0u;
    PassPlace place = PassPlace::Frame;
};

struct OverlayQuad {
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vector2, 4> corners;
    // uMin, vMin, uMax, vMax of the texture.
    Vector4 uv;
    Color color;
    // Null: a flat tint.
    const Texture* texture;
    // The texture holds coverage (glyphs): it scales the tint's alpha.
    bool coverage;
    // When vertexCount > 0: the triangles drawn instead of the corners
    // (three vertices each, from firstVertex in overlayVertices); corners
    // and color then only describe the graphic's rectangle and tint.
    int firstVertex = 0;
    int vertexCount = 0;
    // The image's material, when it has one: a back end that knows its
    // shader draws the quad with it ("Halvex/UI/Slider"), any other draws it
    // as above. canvasScale is the pixels per canvas unit of the canvas the
    // quad belongs to, for shaders whose properties are in canvas units.
    const Material* material = nullptr;
    float canvasScale = 1.0f;
    // Under a canvas mask: only the part inside clip (xMin, yMin, xMax,
    // yMax in screen pixels) is drawn.
    bool clipped = false;
    Vector4 clip{0.0f};
};

struct OverlayVertex {
    // In screen pixels from the bottom-left corner.
    Vector2 position;
    Vector2 uv;
    // The vertex's colour with the canvas groups' alpha applied.
    Color color;
};

class DrawList {
public:
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<CameraPass> cameras;
    std::vector<MeshDraw> draws;
    std::vector<DecalDraw> decals;
    std::vector<ParticleDraw> particles;
    std::vector<RibbonDraw> ribbons;
    // Oldest point first.
    std::vector<Vector3> ribbonPoints;
    std::vector<OverlayQuad> overlay;
    std::vector<OverlayVertex> overlayVertices;

    void Clear();
    // Copies other, reusing this list's storage.
    void Assign(const DrawList& other);
    // A line per camera, draw and quad, with names and rounded numbers, for
    // golden comparisons.
    std::string Describe() const;
};

} // namespace Engine
