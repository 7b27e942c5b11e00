#pragma once
// Draws the frame's draw list with OpenGL 3.3 core into a framebuffer of
// the size it is given (the window's drawable pixels; the list stays in the
// logical screen's units and is scaled to it): per camera its viewport, clear and meshes
// (flat-shaded, bent in the vertex shader by the same bend function the
// C++ side uses, distance and height fog, a fade into the fog colour over
// the last "_FarClipFadeDistance" before the far clip), runs of the same
// mesh and material drawn instanced, then the effects of the layers it
// sees, alpha blended over them without writing depth: decals as quads on
// the far face of their projector's box, ribbons as camera-facing strips,
// particles as instanced camera-facing quads (all bent alike); then the
// overlay quads, batched by texture, alpha blended. A camera pass with a
// target texture (the skyline's) draws into a background picture of the
// target's size, unbent and without fog, which a later camera clearing
// depth only shows behind its own meshes. A camera with a grading is
// mapped through its lookups right after its meshes.
// The shader globals reach the shaders as one std140 uniform block.
//
// Needs a current GL 3.3 core context for its whole life (the window's).
// Fails: a shader that does not compile or link throws InvalidOperationError
// with the driver's log; a size below 1 throws ArgumentOutOfRangeError
// naming it.

#include "engine/base/Math.h"
#include "engine/render/IRenderBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Material;

class ColorGrading;
struct CameraPass;
class Mesh;
struct MeshDraw;
class Texture;
class ShaderProperties;

class GlRenderBackend : public IRenderBackend {
public:
    GlRenderBackend(int width, int height);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void Render(const DrawList& list, const ShaderProperties& globals) override;
    // The texture work runs on the CPU over read-back pixels: a camera is
    // drawn into a scratch frame buffer of the frame's size and read back
    // (the frame the window shows and ReadPixels reads stays as drawn: a
    // grab at the end of a frame draws after the frame is presented),
    // copies scale (an area
    // average), "UI/UICombineTextures" lays its source over the target,
    // a blur shader's pass 1 blurs across and pass 0 down (a box of 7).
    void RenderToTexture(const DrawList& list, const ShaderProperties& globals, RenderTexture& target) override;
    void Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) override;
    void CaptureScreen(RenderTexture& target) override;

    // A new frame size: the next frame is drawn at it (the window's
    // drawable size changed). The same size changes nothing.
    void Resize(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }
    unsigned framebuffer() const { return _framebuffer; }
    // The last frame, RGBA8, rows bottom first.
    std::vector<std::uint8_t> ReadPixels() const;
    // Textures held on the GPU. A texture not drawn for UnusedTextureFrames
    // frames is let go (the back end cannot see a texture's destruction;
    // popups make a screenshot texture per opening), and uploaded again if
    // it is drawn later.
    std::size_t gpuTextureCount() const { return _textures.size(); }
    static constexpr std::uint64_t UnusedTextureFrames = 120;
    // The mesh shader's matcap blend: on for a material with the keyword
    // and a secondary matcap texture, by the blend property.
    static constexpr const char* MatcapBlendKeyword = "BLEND_MATCAPS";
    static constexpr const char* MatcapBlendProperty = "_MatcapBlend";
    static constexpr const char* SecondaryMatcapProperty = "_SecondaryMatcap";

    // Runs the vertex shader's bend on points through transform feedback,
    // for checking it against Bend::Apply.
    std::vector<Vector3> BendOnGpu(const std::vector<Vector3>& points, Vector4 bendMultiplier, Vector4 cameraPosition);

private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        int count = 0;
        std::uint64_t version = 0;
    };
    struct GpuTexture {
        unsigned name = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
        int width = 0;
        int height = 0;
    };
    // A drawn skinned renderer's pose: its bones' current placement baked
    // into a mesh of the back end's, once a frame however many cameras
    // draw it; its storage is reused, so a steady pose allocates nothing.
    struct PosedMesh {
        std::unique_ptr<Mesh> mesh;
        std::uint64_t bakedFrame = 0;
        bool baked = false;
    };
    const Mesh& PoseOf(const MeshDraw& draw);
    // Poses of renderers not drawn for UnusedTextureFrames frames (gone or
    // hidden) are let go with their GPU copies.
    void ReleaseUnusedPoses();
    const GpuMesh& MeshFor(const Mesh& mesh);
    void UploadMesh(GpuMesh& m, const Mesh& mesh);
    unsigned TextureFor(const Texture& texture);
    void UploadGlobals(const ShaderProperties& globals);
    void DrawPass(const DrawList& list, const CameraPass& pass);
    // A pass drawn at once over what is there (a UI 3D image's models),
    // cleared inside its rect by its own flags, at the list's pixel scale.
    void DrawScreenPass(const DrawList& list, const CameraPass& pass, float sx, float sy);
    // Sets the mesh shader's matcap uniforms and texture for a material.
    void UseMatcap(const Material& material);
    // The picture a camera with a target draws, shown behind a later
    // camera that clears depth only; remade when the target's size changes.
    void EnsureBackground(int width, int height);
    // The camera's viewport mapped through its grading's lookups.
    void Grade(const ColorGrading& grading, int x, int y, int w, int h);
    void DrawOverlay(const DrawList& list);
    // Switches to the slider program with material's properties.
    void UseSlider(const Material& material, float canvasScale, bool textured);
    void DrawEffects(const DrawList& list, const CameraPass& camera);
    void ReleaseUnusedTextures();
    // The scratch frame buffer at the frame's size, made on first use.
    void EnsureScratch();

    int _width = 0;
    int _height = 0;
    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    unsigned _depth = 0;
    // What RenderToTexture draws into (swapped with the three above while it does).
    unsigned _scratchFramebuffer = 0;
    unsigned _scratchColour = 0;
    unsigned _scratchDepth = 0;
    int _scratchWidth = 0;
    int _scratchHeight = 0;
    unsigned _backgroundFramebuffer = 0;
    unsigned _backgroundColour = 0;
    int _backgroundWidth = 0;
    int _backgroundHeight = 0;
    unsigned _gradeProgram = 0;
    unsigned _gradePicture = 0;
    unsigned _gradeVao = 0;
    unsigned _gradeBuffer = 0;
    unsigned _meshProgram = 0;
    int _matcapOnAt = -1;
    int _matcapBlendAt = -1;
    unsigned _overlayProgram = 0;
    unsigned _sliderProgram = 0;
    Vector2 _overlayScreen{1.0f, 1.0f};
    unsigned _globalsBuffer = 0;
    unsigned _instanceBuffer = 0;
    unsigned _overlayVao = 0;
    unsigned _overlayBuffer = 0;
    unsigned _effectProgram = 0;
    unsigned _particleProgram = 0;
    unsigned _effectVao = 0;
    unsigned _effectBuffer = 0;
    unsigned _particleVao = 0;
    unsigned _quadBuffer = 0;
    unsigned _particleBuffer = 0;
    std::map<int, GpuMesh> _meshes;
    // By renderer id.
    std::map<int, PosedMesh> _poses;
    std::vector<float> _meshScratch;
    std::map<int, GpuTexture> _textures;
    std::uint64_t _frame = 0;
    std::vector<float> _instances;
    std::vector<float> _overlayVertices;
    std::vector<float> _effectVertices;
    std::vector<float> _particleInstances;
};

} // namespace Engine
