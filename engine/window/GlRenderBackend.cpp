/*
 * Turns a DrawList into a picture in an offscreen frame buffer with OpenGL, and fills render
 * textures on request. Render draws the camera passes in list order, then the overlay, then the
 * passes placed over it; DrawPass, Grade, DrawEffects and DrawOverlay each switch programs and GL
 * state, so their order and what they restore matter. Meshes and textures are uploaded on first
 * use, kept by id, and sent again when their version changes. A frame counter decides when poses
 * and textures have gone unused long enough to be freed. All of it needs the same GL context
 * current, from construction to destruction.
 */
#include "engine/window/GlRenderBackend.h"

#include "engine/base/Errors.h"
#include "engine/render/Bend.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <string>
#include <utility>

namespace Engine {

namespace {

// Globals the shaders read, in std140 order: five vec4s.
const char* const GlobalsBlock = R"(
layout(std140) uniform Globals {
    vec4 bendMultiplier;     // _BendMultiplier
    vec4 cameraPosition;     // _SmoothedCameraWorldPosition
    vec4 fogColor;           // _FogColor
    vec4 fog;                // _DistanceFogStart, _DistanceFogEnd, _HeightFogStart, _HeightFogEnd
    vec4 lightDirection;     // _LightDirection
};
)";

// The model matrix arrives as four columns at locations 2 to 5 and the tint at 6, matching the
// per-instance attributes MeshFor sets up. worldHeight is taken before the bend, so height fog
// does not shift as the world curves away. The Globals block and vg_Bend come from the text
// Compile puts in front.
const char* const MeshVertex = R"(
uniform mat4 viewMatrix;
uniform mat4 projectionMatrix;
// 0 for the skyline's own pass: far scenery is drawn straight and clear.
uniform int worldLook;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 model0;
layout(location = 3) in vec4 model1;
layout(location = 4) in vec4 model2;
layout(location = 5) in vec4 model3;
layout(location = 6) in vec4 tint;
out vec3 worldNormal;
out float viewDepth;
out float worldHeight;
out vec4 colour;
void main() {
    mat4 model = mat4(model0, model1, model2, model3);
    vec3 world = (model * vec4(position, 1.0)).xyz;
    vec3 bent = worldLook != 0 ? vg_Bend(world, bendMultiplier, cameraPosition) : world;
    vec4 view = viewMatrix * vec4(bent, 1.0);
    viewDepth = -view.z;
    worldHeight = world.y;
    worldNormal = mat3(model) * normal;
    colour = tint;
    gl_Position = projectionMatrix * view;
}
)";

// Colour is built in order: tint, light, matcap, then fog over all of it. The three fog amounts
// are combined by max, so overlapping fogs do not add up. With a far clip of 200 and a fade of 40,
// a fragment at depth 180 gets (180 - 160) / 40 = 0.5 of the fog colour; a fade of 0 turns that
// part off.
const char* const MeshFragment = R"(
in vec3 worldNormal;
in float viewDepth;
in float worldHeight;
in vec4 colour;
uniform mat4 viewMatrix;
uniform vec2 farClipFade; // the pass's far clip, _FarClipFadeDistance
uniform int worldLook;
// A material with "BLEND_MATCAPS" on and a "_SecondaryMatcap": its share
// ("_MatcapBlend", 0 to 1) of the matcap looked up by the view normal.
uniform int matcapOn;
uniform float matcapBlend;
uniform sampler2D matcap;
out vec4 fragment;
void main() {
    vec3 c = colour.rgb;
    // Unlit until a light direction is set; then a flat half-lambert.
    if (dot(lightDirection.xyz, lightDirection.xyz) > 0.0) {
        float l = max(dot(normalize(worldNormal), -normalize(lightDirection.xyz)), 0.0);
        c *= 0.5 + 0.5 * l;
    }
    if (matcapOn != 0) {
        vec3 n = normalize(mat3(viewMatrix) * worldNormal);
        c = mix(c, texture(matcap, n.xy * 0.5 + 0.5).rgb, clamp(matcapBlend, 0.0, 1.0));
    }
    // Distance fog thickens from its start to its end along the view;
    // height fog thickens downwards between its two heights (unbent),
    // whichever order a theme gives them in: it is clear above the higher
    // and full below the lower, so the track above it stays seen.
    float f = 0.0;
    if (worldLook != 0 && fog.y > fog.x) f = clamp((viewDepth - fog.x) / (fog.y - fog.x), 0.0, 1.0);
    if (worldLook != 0 && fog.z != fog.w) {
        float high = max(fog.z, fog.w);
        float low = min(fog.z, fog.w);
        f = max(f, clamp((high - worldHeight) / (high - low), 0.0, 1.0));
    }
    // The last stretch before the far clip fades into the fog colour, so
    // the world does not end on a hard edge.
    if (farClipFade.y > 0.0)
        f = max(f, clamp((viewDepth - (farClipFade.x - farClipFade.y)) / farClipFade.y, 0.0, 1.0));
    c = mix(c, fogColor.rgb, f);
    fragment = vec4(c, colour.a);
}
)";

// DrawOverlay compares a material's shader name with this to choose the slider program over the
// plain overlay one.
constexpr const char* SliderShaderName = "Halvex/UI/Slider";

// Maps logical screen pixels, origin bottom left, to clip space: on a 1080 by 1920 screen (540,
// 960) lands at (0, 0). Both the overlay and slider programs use it; pixel is there for the
// slider, which measures along its bar in these same units.
const char* const OverlayVertexSource = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
out vec2 texCoord;
out vec4 colour;
out vec2 pixel;
void main() {
    texCoord = uv;
    colour = tint;
    pixel = position;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage mode takes only the texture's alpha and keeps the vertex colour. Flat mode does not
// sample at all, so whatever texture happens to be bound then has no effect.
const char* const OverlayFragment = R"(
uniform sampler2D picture;
uniform int mode; // 0 flat, 1 texture, 2 coverage
in vec2 texCoord;
in vec4 colour;
out vec4 fragment;
void main() {
    if (mode == 1) fragment = texture(picture, texCoord) * colour;
    else if (mode == 2) fragment = vec4(colour.rgb, colour.a * texture(picture, texCoord).a);
    else fragment = colour;
}
)";

// "Halvex/UI/Slider": the bar's rectangle (canvasRect, canvas units, times
// canvasScale for pixels) is cut at the value along x (y when vertical,
// from the other end when reversed): the filled part shows the image, the
// rest a faint track; a handle band handleWidth canvas units wide, centred
// on the cut, takes the handle colour over the image by its alpha.
const char* const SliderFragment = R"(
uniform sampler2D picture;
uniform int mode; // 0 flat, 1 texture
uniform float cutoff;
uniform float handleWidth;
uniform vec4 handleColor;
uniform vec4 canvasRect;
uniform float canvasScale;
uniform int reverse;
uniform int vertical;
in vec2 texCoord;
in vec4 colour;
in vec2 pixel;
out vec4 fragment;
void main() {
    vec4 base = mode == 1 ? texture(picture, texCoord) * colour : colour;
    vec4 bar = canvasRect * canvasScale;
    float along = vertical == 1 ? pixel.y - bar.y : pixel.x - bar.x;
    float barLength = max(vertical == 1 ? bar.w : bar.z, 1e-4);
    float t = along / barLength;
    if (reverse == 1) t = 1.0 - t;
    float c = clamp(cutoff, 0.0, 1.0);
    vec4 shown = t <= c ? base : vec4(base.rgb, base.a * 0.25);
    float band = 0.5 * handleWidth * canvasScale;
    if (band > 0.0 && abs(t - c) * barLength <= band && c > 0.0)
        shown = vec4(mix(shown.rgb, handleColor.rgb, handleColor.a), max(shown.a, handleColor.a));
    fragment = shown;
}
)";

// Colour grading over a camera's viewport: the drawn picture through two
// lookup strips (slice = blue, x in slice = red, y = green), mixed by amount.
const char* const GradeVertex = R"(
layout(location = 0) in vec2 position;
out vec2 texCoord;
void main() {
    texCoord = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// A strip is size * size texels wide and size high. The half-texel offsets keep red between the
// first and last texel centres of a slice, so linear filtering does not reach into its neighbour.
// Blue is blended by hand between two slices: with size 16, blue 0.5 gives 7.5, an even mix of
// slices 7 and 8. The min keeps blue 1.0 on the last slice.
const char* const GradeFragment = R"(
uniform sampler2D picture;
uniform sampler2D lookup;
uniform sampler2D blendLookup;
uniform vec4 viewportUv; // the viewport in the picture: x, y, width, height
uniform float size;
uniform float amount;
in vec2 texCoord;
out vec4 fragment;
vec3 Grade(sampler2D strip, vec3 c) {
    float b = c.b * (size - 1.0);
    float b0 = floor(b);
    float b1 = min(b0 + 1.0, size - 1.0);
    float x = (c.r * (size - 1.0) + 0.5) / (size * size);
    float y = (c.g * (size - 1.0) + 0.5) / size;
    vec3 lo = texture(strip, vec2(x + b0 / size, y)).rgb;
    vec3 hi = texture(strip, vec2(x + b1 / size, y)).rgb;
    return mix(lo, hi, b - b0);
}
void main() {
    vec3 c = texture(picture, viewportUv.xy + texCoord * viewportUv.zw).rgb;
    fragment = vec4(mix(Grade(lookup, c), Grade(blendLookup, c), amount), 1.0);
}
)";

// Effects: world-space triangles (decals, ribbons) with a colour each.
const char* const EffectVertex = R"(
uniform mat4 viewMatrix;
uniform mat4 projectionMatrix;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 tint;
out vec4 colour;
void main() {
    colour = tint;
    gl_Position = projectionMatrix * viewMatrix * vec4(vg_Bend(position, bendMultiplier, cameraPosition), 1.0);
}
)";

// Particles: one camera-facing quad per instance, its corner offset in
// view space around the bent centre.
const char* const ParticleVertex = R"(
uniform mat4 viewMatrix;
uniform mat4 projectionMatrix;
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centreAndSize;
layout(location = 2) in vec4 tint;
out vec4 colour;
void main() {
    colour = tint;
    vec4 view = viewMatrix * vec4(vg_Bend(centreAndSize.xyz, bendMultiplier, cameraPosition), 1.0);
    view.xy += corner * centreAndSize.w;
    gl_Position = projectionMatrix * view;
}
)";

// Shared by the effect and particle programs. Neither light nor fog is applied; the alpha takes
// effect through the blending DrawEffects turns on.
const char* const EffectFragment = R"(
in vec4 colour;
out vec4 fragment;
void main() { fragment = colour; }
)";

// Used by BendOnGpu to run the shader's own bend on plain points. The result leaves through
// transform feedback, so gl_Position only needs some fixed value.
const char* const BendFeedbackVertex = R"(
layout(location = 0) in vec3 position;
out vec3 bent;
void main() { bent = vg_Bend(position, bendMultiplier, cameraPosition); gl_Position = vec4(0.0); }
)";

// Puts the version line, the Globals block and the bend function in front of body, so a body must
// not bring a version line of its own. On failure the shader object is deleted and the driver's
// log, cut to the buffer's size, goes into the error.
unsigned Compile(GLenum kind, const std::string& body) {
    const std::string text = std::string("#version 330 core\n") + GlobalsBlock + Bend::glslSource() + "\n" + body;
    const unsigned s = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw InvalidOperationError(std::string("A shader did not compile: ") + log);
    }
    return s;
}

// fragment may be null for a program that only feeds back vertices, and feedback names the single
// output to capture. Throws when either stage does not compile or the two do not link.
unsigned Link(const char* vertex, const char* fragment, const char* feedback = nullptr) {
    const unsigned p = glCreateProgram();
    const unsigned v = Compile(GL_VERTEX_SHADER, vertex);
    glAttachShader(p, v);
    unsigned f = 0;
    if (fragment) {
        f = Compile(GL_FRAGMENT_SHADER, fragment);
        glAttachShader(p, f);
    }
    // The captured outputs are fixed at link time, so this has to come before glLinkProgram.
    if (feedback) glTransformFeedbackVaryings(p, 1, &feedback, GL_INTERLEAVED_ATTRIBS);
    glLinkProgram(p);
    // A shader deleted while attached is only marked; it goes away together with the program.
    glDeleteShader(v);
    if (f) glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        throw InvalidOperationError(std::string("A shader did not link: ") + log);
    }
    // Binding point 0 is where the constructor attaches _globalsBuffer, so one upload there
    // reaches each program linked here that has the block.
    const unsigned block = glGetUniformBlockIndex(p, "Globals");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(p, block, 0);
    return p;
}

// Gives framebuffer an RGBA8 colour buffer of that size (left bound).
void AttachColour(unsigned framebuffer, unsigned colour, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    // Setting the storage anew drops whatever the buffer held, even at an unchanged size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
}

// A frame buffer to draw the scene in: colour and a depth-stencil buffer at
// one size; `what` names it in the error when the driver refuses it.
void AttachColourAndDepth(unsigned framebuffer, unsigned colour, unsigned depth, int width, int height,
                          const char* what) {
    AttachColour(framebuffer, colour, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    // Completeness can only be judged once both attachments are in place. GL reports a refused
    // size or format here, not as an exception, so it is turned into one.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw InvalidOperationError(std::string("The ") + what + " could not be made.");
}

Vector4 Global(const ShaderProperties& globals, const char* name) {
    return globals.GetVector(Shader::PropertyToID(name));
}

} // namespace

// Needs a current GL context. The frame buffer comes first, then the programs, then the buffers
// and vertex arrays whose layouts must match the shader locations above. Throws when the size is
// below 1, the frame buffer is incomplete or a program does not build.
GlRenderBackend::GlRenderBackend(int width, int height) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colour);
    glGenRenderbuffers(1, &_depth);
    Resize(width, height);

    _meshProgram = Link(MeshVertex, MeshFragment);
    _matcapOnAt = glGetUniformLocation(_meshProgram, "matcapOn");
    _matcapBlendAt = glGetUniformLocation(_meshProgram, "matcapBlend");
    glUseProgram(_meshProgram);
    // A sampler's unit is kept by the program, so setting it once is enough; UseMatcap binds its
    // texture to that same unit 3. glUniform acts on the program in use, hence the switch around
    // it.
    glUniform1i(glGetUniformLocation(_meshProgram, "matcap"), 3);
    glUseProgram(0);
    _overlayProgram = Link(OverlayVertexSource, OverlayFragment);
    _sliderProgram = Link(OverlayVertexSource, SliderFragment);
    _effectProgram = Link(EffectVertex, EffectFragment);
    _particleProgram = Link(ParticleVertex, EffectFragment);
    glGenBuffers(1, &_globalsBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, _globalsBuffer);
    // Five vec4s of 16 bytes each, 80 in all: the size of GlobalsBlock and of the array
    // UploadGlobals writes. A new global has to be added in all of these places and in BendOnGpu.
    glBufferData(GL_UNIFORM_BUFFER, 5 * 16, nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _globalsBuffer);
    // Made before any mesh is uploaded, because each mesh's vertex array records this buffer as
    // the source of its instance attributes.
    glGenBuffers(1, &_instanceBuffer);

    glGenVertexArrays(1, &_overlayVao);
    glBindVertexArray(_overlayVao);
    glGenBuffers(1, &_overlayBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _overlayBuffer);
    // Eight floats to a vertex: position at byte 0, texture coordinates at 8 and colour at 16,
    // with 32 bytes from one vertex to the next. DrawOverlay has to append them in this order.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));

    // Effect triangles: position and colour per vertex.
    glGenVertexArrays(1, &_effectVao);
    glBindVertexArray(_effectVao);
    glGenBuffers(1, &_effectBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _effectBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));

    // Particles: the quad's corners, then centre, size and colour per instance.
    glGenVertexArrays(1, &_particleVao);
    glBindVertexArray(_particleVao);
    glGenBuffers(1, &_quadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    // Two triangles spanning -0.5 to 0.5, so a particle's size is its full width, not its radius.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &_particleBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    // A divisor of 1 moves on once per instance, so all six corners of a quad share one centre,
    // size and colour, while attribute 0 still advances per vertex.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

// Has to run while the context is still current; GameWindow resets the back end before it deletes
// the context.
GlRenderBackend::~GlRenderBackend() {
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (auto& [id, t] : _textures)
        glDeleteTextures(1, &t.name);
    glDeleteVertexArrays(1, &_overlayVao);
    glDeleteBuffers(1, &_overlayBuffer);
    glDeleteVertexArrays(1, &_effectVao);
    glDeleteBuffers(1, &_effectBuffer);
    glDeleteVertexArrays(1, &_particleVao);
    glDeleteBuffers(1, &_quadBuffer);
    glDeleteBuffers(1, &_particleBuffer);
    glDeleteProgram(_effectProgram);
    glDeleteProgram(_particleProgram);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_globalsBuffer);
    glDeleteProgram(_meshProgram);
    glDeleteProgram(_overlayProgram);
    glDeleteProgram(_sliderProgram);
    glDeleteRenderbuffers(1, &_colour);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteFramebuffers(1, &_framebuffer);
    // The scratch, grading and background objects are made on first need, so each group is deleted
    // only when its leading handle shows it exists.
    if (_scratchFramebuffer) {
        glDeleteRenderbuffers(1, &_scratchColour);
        glDeleteRenderbuffers(1, &_scratchDepth);
        glDeleteFramebuffers(1, &_scratchFramebuffer);
    }
    if (_gradeProgram) {
        glDeleteProgram(_gradeProgram);
        glDeleteTextures(1, &_gradePicture);
        glDeleteVertexArrays(1, &_gradeVao);
        glDeleteBuffers(1, &_gradeBuffer);
    }
    if (_backgroundFramebuffer) {
        glDeleteRenderbuffers(1, &_backgroundColour);
        glDeleteFramebuffers(1, &_backgroundFramebuffer);
    }
}

// An unchanged size returns early and keeps the picture; a new size leaves the contents undefined
// until the next Render. The scratch buffer is not touched here: EnsureScratch compares sizes when
// it is next wanted.
void GlRenderBackend::Resize(int width, int height) {
    if (width < 1 || height < 1) throw ArgumentOutOfRangeError(width < 1 ? "width" : "height");
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    AttachColourAndDepth(_framebuffer, _colour, _depth, width, height, "frame buffer");
    // The graded picture is a copy of the frame: it follows its size.
    if (_gradePicture) {
        glBindTexture(GL_TEXTURE_2D, _gradePicture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
}

// Finds the GPU copy by the mesh's id and makes it on first sight. The vertex layout is recorded
// once in the vertex array; later versions only refill the same buffers, so the layout need not be
// set again.
const GlRenderBackend::GpuMesh& GlRenderBackend::MeshFor(const Mesh& mesh) {
    auto found = _meshes.find(mesh.id());
    if (found != _meshes.end()) {
        // A mesh edited since its upload (a baked pose) is sent again.
        if (found->second.version != mesh.version()) UploadMesh(found->second, mesh);
        return found->second;
    }
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glGenBuffers(1, &m.indices);
    UploadMesh(m, mesh);
    // UploadMesh unbinds the vertex array when it is done, so it is bound again before the
    // attributes are recorded.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    // Per-instance model matrix and tint.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Locations 2 to 6 take the four matrix columns and the tint. An instance is 20 floats, or 80
    // bytes, and part i starts at byte 16 * i, so the tint sits at 64. DrawPass may refill the
    // instance buffer freely, since the vertex array remembers the buffer and not its contents.
    for (int i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(static_cast<GLuint>(2 + i));
        glVertexAttribPointer(static_cast<GLuint>(2 + i), 4, GL_FLOAT, GL_FALSE, 20 * sizeof(float),
                              reinterpret_cast<void*>(static_cast<std::size_t>(i) * 4 * sizeof(float)));
        glVertexAttribDivisor(static_cast<GLuint>(2 + i), 1);
    }
    glBindVertexArray(0);
    return _meshes.emplace(mesh.id(), m).first->second;
}

// Refills both buffers and records the version, which is what keeps MeshFor from sending the mesh
// again. It leaves no vertex array bound.
void GlRenderBackend::UploadMesh(GpuMesh& m, const Mesh& mesh) {
    // Interleaved position and normal; the scratch is kept, so a pose baked
    // every frame uploads without allocating.
    _meshScratch.clear();
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        const Vector3 p = mesh.vertices()[i];
        // A vertex beyond the end of the normals gets a zero normal, so each one still takes six
        // floats and the stride holds.
        const Vector3 n = i < mesh.normals().size() ? mesh.normals()[i] : Vector3(0.0f);
        _meshScratch.insert(_meshScratch.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    // The element buffer belongs to the vertex array: bind that first.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_meshScratch.size() * sizeof(float)), _meshScratch.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    // The number of indices, not of triangles, as glDrawElementsInstanced wants it.
    m.count = static_cast<int>(mesh.triangles().size());
    m.version = mesh.version();
}

// Returns with the texture bound to the active unit, and callers rely on that: they choose the
// unit first and may change the filtering straight after. Pixels are sent only when the version
// differs from the one last uploaded.
unsigned GlRenderBackend::TextureFor(const Texture& texture) {
    GpuTexture& t = _textures[texture.id()];
    if (!t.name) {
        glGenTextures(1, &t.name);
        glBindTexture(GL_TEXTURE_2D, t.name);
        // Nearest is the starting filter; UseMatcap and Grade switch the textures they sample to
        // linear after this call.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Marks the texture as used in this frame, which holds off ReleaseUnusedTextures.
    t.lastUsedFrame = _frame;
    glBindTexture(GL_TEXTURE_2D, t.name);
    if (t.version != texture.version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels().data());
        t.version = texture.version();
    }
    return t.name;
}

// The order of block must follow GlobalsBlock exactly, since the bytes are copied as they stand.
// The four fog distances are single numbers kept in the x of their own vectors, and are packed
// here into one vec4.
void GlRenderBackend::UploadGlobals(const ShaderProperties& globals) {
    const Vector4 fog(Global(globals, "_DistanceFogStart").x, Global(globals, "_DistanceFogEnd").x,
                      Global(globals, "_HeightFogStart").x, Global(globals, "_HeightFogEnd").x);
    const Vector4 block[5] = {Global(globals, "_BendMultiplier"), Global(globals, "_SmoothedCameraWorldPosition"),
                              Global(globals, "_FogColor"), fog, Global(globals, "_LightDirection")};
    glBindBuffer(GL_UNIFORM_BUFFER, _globalsBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof block, block);
}

// Makes the background picture on first use and gives it new storage when the size differs. It has
// colour only, so what is drawn into it cannot be depth tested.
void GlRenderBackend::EnsureBackground(int width, int height) {
    if (_backgroundFramebuffer && width == _backgroundWidth && height == _backgroundHeight) return;
    if (!_backgroundFramebuffer) {
        glGenFramebuffers(1, &_backgroundFramebuffer);
        glGenRenderbuffers(1, &_backgroundColour);
    }
    _backgroundWidth = width;
    _backgroundHeight = height;
    AttachColour(_backgroundFramebuffer, _backgroundColour, width, height);
}

// Expects the mesh program to be in use. A matcap needs both the keyword and a texture; with
// either missing the material is drawn plain.
void GlRenderBackend::UseMatcap(const Material& material) {
    static const int blendId = Shader::PropertyToID(MatcapBlendProperty);
    static const int textureId = Shader::PropertyToID(SecondaryMatcapProperty);
    const Texture* texture = material.IsKeywordEnabled(MatcapBlendKeyword) ? material.GetTexture(textureId) : nullptr;
    // Written for each run, also to turn it off: a uniform keeps its value, so the previous
    // material's matcap would otherwise carry over.
    glUniform1i(_matcapOnAt, texture ? 1 : 0);
    if (!texture) return;
    glUniform1f(_matcapBlendAt, material.GetFloat(blendId));
    glActiveTexture(GL_TEXTURE3);
    TextureFor(*texture);
    // A matcap is a smooth sphere of light: sampled between its texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Unit 0 is made active again because other code binds its textures there without choosing a
    // unit.
    glActiveTexture(GL_TEXTURE0);
}

// Draws the pass's slice of list.draws, from firstDraw on, in the order given. Only neighbours are
// joined: A, A, B, A becomes three draw calls, the first with two instances. The caller has
// already set the program, the camera's matrices, the viewport and the depth state.
void GlRenderBackend::DrawPass(const DrawList& list, const CameraPass& c) {
    static const int colorId = Shader::PropertyToID("_Color");
    const int end = c.firstDraw + c.drawCount;
    for (int i = c.firstDraw; i < end;) {
        // One instanced draw for a run of the same mesh and material.
        const MeshDraw& first = list.draws[static_cast<std::size_t>(i)];
        // A skinned renderer draws its own pose, alone.
        const Mesh& drawn = first.skin ? PoseOf(first) : *first.mesh;
        _instances.clear();
        int j = i;
        for (; j < end; ++j) {
            const MeshDraw& d = list.draws[static_cast<std::size_t>(j)];
            // A skinned draw stands alone because its pose belongs to one renderer, even where the
            // mesh and material match. The j > i test lets the first draw through, so each run
            // holds at least one and the outer loop moves on.
            if (j > i && (first.skin || d.skin)) break;
            if (d.mesh != first.mesh || d.material != first.material) break;
            // The colour travels per instance, so draws that differ only in their property block
            // still share one call. Without a block colour the material's own is used.
            const Vector4 tint =
                d.block && d.block->Has(colorId) ? d.block->GetVector(colorId) : d.material->color().ToVector4();
            // Sixteen floats straight from the matrix, column by column, which is the order of
            // locations 2 to 5.
            const float* m = &d.localToWorld[0][0];
            _instances.insert(_instances.end(), m, m + 16);
            _instances.insert(_instances.end(), {tint.x, tint.y, tint.z, tint.w});
        }
        const GpuMesh& mesh = MeshFor(drawn);
        UseMatcap(*first.material);
        // Bound only now because MeshFor may have uploaded a mesh and left another array buffer
        // bound.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(float)), _instances.data(),
                     GL_STREAM_DRAW);
        glBindVertexArray(mesh.vao);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, j - i);
        i = j;
    }
}

// Recolours one viewport of the frame through the lookup strips. It expects the frame buffer to be
// bound for drawing, and leaves the grading program in use and depth testing on. An empty viewport
// or a missing lookup leaves the picture as it is.
void GlRenderBackend::Grade(const ColorGrading& grading, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || !grading.lookupTexture) return;
    // The program, picture copy and quad are built the first time a camera asks for grading. From
    // then on Resize keeps the copy at the frame's size.
    if (!_gradeProgram) {
        _gradeProgram = Link(GradeVertex, GradeFragment);
        glGenTextures(1, &_gradePicture);
        glBindTexture(GL_TEXTURE_2D, _gradePicture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenVertexArrays(1, &_gradeVao);
        glGenBuffers(1, &_gradeBuffer);
        glBindVertexArray(_gradeVao);
        glBindBuffer(GL_ARRAY_BUFFER, _gradeBuffer);
        const float quad[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    }
    // The camera's picture so far, read back before it is drawn over.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _gradePicture);
    // A texture copy is needed since a shader cannot sample the buffer it is drawing into. The
    // whole frame is copied, and viewportUv then picks the camera's part out of it.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _width, _height);
    // With no second strip the lookup stands in for it, so both sides of the mix are equal and the
    // blend amount makes no difference.
    const Texture* blend = grading.blendTexture ? grading.blendTexture : grading.lookupTexture;
    // Lookups are sampled between their entries (never across a slice).
    glActiveTexture(GL_TEXTURE1);
    TextureFor(*grading.lookupTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glActiveTexture(GL_TEXTURE2);
    TextureFor(*blend);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(_gradeProgram);
    glUniform1i(glGetUniformLocation(_gradeProgram, "picture"), 0);
    glUniform1i(glGetUniformLocation(_gradeProgram, "lookup"), 1);
    glUniform1i(glGetUniformLocation(_gradeProgram, "blendLookup"), 2);
    // The viewport as fractions of the frame: x 270 and width 270 in a frame 540 wide become 0.5
    // and 0.5.
    glUniform4f(glGetUniformLocation(_gradeProgram, "viewportUv"), static_cast<float>(x) / static_cast<float>(_width),
                static_cast<float>(y) / static_cast<float>(_height), static_cast<float>(w) / static_cast<float>(_width),
                static_cast<float>(h) / static_cast<float>(_height));
    // The height gives the number of entries per channel: a 256 by 16 strip has 16. The blend
    // strip is read with the same size, so it must have the same layout.
    glUniform1f(glGetUniformLocation(_gradeProgram, "size"), static_cast<float>(grading.lookupTexture->height()));
    glUniform1f(glGetUniformLocation(_gradeProgram, "amount"), std::clamp(grading.blendAmount, 0.0f, 1.0f));
    // The quad must cover the viewport whatever depth the meshes left behind. Testing is turned on
    // again below because DrawEffects still needs it.
    glDisable(GL_DEPTH_TEST);
    glViewport(x, y, w, h);
    glBindVertexArray(_gradeVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

namespace {

// A camera's viewport, cleared inside it as its flags say, ready for its
// meshes with depth testing.
void ClearInside(const CameraPass& c, GLint x, GLint y, GLsizei w, GLsizei h) {
    glViewport(x, y, w, h);
    // glClear ignores the viewport and obeys only the scissor, so without this a camera would wipe
    // the whole frame, other cameras' pictures included.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // A skybox camera is cleared to its background colour just like a solid one. Flags other than
    // these and Depth clear nothing, so the pass draws over what is there and against the depth
    // already written.
    if (c.clearFlags == CameraClearFlags::Skybox || c.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(c.backgroundColor.r, c.backgroundColor.g, c.backgroundColor.b, c.backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (c.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
}

} // namespace

// Draws one whole frame into _framebuffer. Each camera sets its own matrices, fade and world look,
// so nothing carries over from the pass before. Effects come after grading and are therefore not
// recoloured by it, and the overlay lies over all but the passes marked as over it.
void GlRenderBackend::Render(const DrawList& list, const ShaderProperties& globals) {
    static const int fadeId = Shader::PropertyToID("_FarClipFadeDistance");
    bool backgroundDrawn = false;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
    // A scissor left on by earlier drawing would also limit the clear that follows.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UploadGlobals(globals);
    // The list is in logical pixels; the framebuffer may be another size.
    const float sx = list.screenWidth > 0 ? static_cast<float>(_width) / static_cast<float>(list.screenWidth) : 1.0f;
    const float sy = list.screenHeight > 0 ? static_cast<float>(_height) / static_cast<float>(list.screenHeight) : 1.0f;

    glUseProgram(_meshProgram);
    const GLint viewAt = glGetUniformLocation(_meshProgram, "viewMatrix");
    const GLint projectionAt = glGetUniformLocation(_meshProgram, "projectionMatrix");
    const GLint fadeAt = glGetUniformLocation(_meshProgram, "farClipFade");
    const GLint worldLookAt = glGetUniformLocation(_meshProgram, "worldLook");
    const float fade = globals.GetVector(fadeId).x;
    for (const CameraPass& c : list.cameras) {
        // These passes have to wait until the overlay is drawn; the loop near the end picks them
        // up.
        if (c.place == PassPlace::OverOverlay) continue;
        if (c.place == PassPlace::UnderOverlay) {
            DrawScreenPass(list, c, sx, sy);
            continue;
        }
        glUniformMatrix4fv(viewAt, 1, GL_FALSE, &c.view[0][0]);
        glUniformMatrix4fv(projectionAt, 1, GL_FALSE, &c.projection[0][0]);
        // Set again for each camera, since the passes before may have changed the blend state and
        // meshes are drawn opaque and from both sides.
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        if (c.target) {
            // A camera with a target (the skyline's) draws into the
            // background picture, which has no depth: its queue order decides.
            EnsureBackground(std::max(1, c.target->width()), std::max(1, c.target->height()));
            glBindFramebuffer(GL_FRAMEBUFFER, _backgroundFramebuffer);
            glViewport(0, 0, _backgroundWidth, _backgroundHeight);
            glClearColor(c.backgroundColor.r, c.backgroundColor.g, c.backgroundColor.b, c.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_DEPTH_TEST);
            // Far clip fade, bend, distance fog and height fog are all switched off for the
            // background picture.
            glUniform2f(fadeAt, c.farClipPlane, 0.0f);
            glUniform1i(worldLookAt, 0);
            DrawPass(list, c);
            glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
            backgroundDrawn = true;
            continue;
        }
        // A rectangle of 1080 by 1920 on a 1080 by 1920 screen becomes 540 by 960 in a frame
        // buffer of that size. The casts cut fractions off.
        const GLint x = static_cast<GLint>(c.pixelRect.x * sx), y = static_cast<GLint>(c.pixelRect.y * sy);
        const GLsizei w = static_cast<GLsizei>(c.pixelRect.width * sx),
                      h = static_cast<GLsizei>(c.pixelRect.height * sy);
        // Applies only when a camera with a target came earlier in the list. The picture is
        // stretched to this camera's viewport, whatever size it was drawn at.
        if (c.clearFlags == CameraClearFlags::Depth && backgroundDrawn) {
            // Clearing depth only shows what lies behind: the skyline's picture.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _backgroundFramebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
            glBlitFramebuffer(0, 0, _backgroundWidth, _backgroundHeight, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                              GL_LINEAR);
            glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        }
        // Has to follow the blit: with the Depth flag it leaves colour alone, so the background
        // just copied stays in place.
        ClearInside(c, x, y, w, h);
        glUniform2f(fadeAt, c.farClipPlane, fade);
        glUniform1i(worldLookAt, 1);
        DrawPass(list, c);
        if (c.grading) {
            Grade(*c.grading, x, y, w, h);
            glUseProgram(_meshProgram);
        }
        DrawEffects(list, c);
        // DrawEffects may have left another program in use, and the glUniform calls of the next
        // camera act on whichever one is current.
        glUseProgram(_meshProgram);
    }
    glBindVertexArray(0);
    // DrawOverlay reads the viewport back to place its clip rectangles, so it must cover the full
    // frame and not the last camera's part.
    glViewport(0, 0, _width, _height);
    DrawOverlay(list);
    for (const CameraPass& c : list.cameras)
        if (c.place == PassPlace::OverOverlay) DrawScreenPass(list, c, sx, sy);
    glBindVertexArray(0);
    glViewport(0, 0, _width, _height);
    // Both clean-ups run before the counter moves on, so whatever was used in this frame has an
    // age of 0 and is kept.
    ReleaseUnusedTextures();
    ReleaseUnusedPoses();
    ++_frame;
}

// Draws a pass flat to the screen: light and matcaps apply, but bend, fog, far clip fade, grading
// and effects do not. It binds the frame buffer and program and looks up the uniforms itself,
// because it is called in the middle of the camera loop, after the overlay and from
// RenderToTexture. An empty viewport is skipped.
void GlRenderBackend::DrawScreenPass(const DrawList& list, const CameraPass& c, float sx, float sy) {
    const GLint x = static_cast<GLint>(c.pixelRect.x * sx), y = static_cast<GLint>(c.pixelRect.y * sy);
    const GLsizei w = static_cast<GLsizei>(c.pixelRect.width * sx), h = static_cast<GLsizei>(c.pixelRect.height * sy);
    if (w <= 0 || h <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_meshProgram);
    glUniformMatrix4fv(glGetUniformLocation(_meshProgram, "viewMatrix"), 1, GL_FALSE, &c.view[0][0]);
    glUniformMatrix4fv(glGetUniformLocation(_meshProgram, "projectionMatrix"), 1, GL_FALSE, &c.projection[0][0]);
    glUniform2f(glGetUniformLocation(_meshProgram, "farClipFade"), c.farClipPlane, 0.0f);
    glUniform1i(glGetUniformLocation(_meshProgram, "worldLook"), 0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Clears within the pass's own rectangle and turns depth testing on, which the overlay had
    // switched off.
    ClearInside(c, x, y, w, h);
    DrawPass(list, c);
}

// Builds the camera's decals and ribbons as one triangle list and its particles as instances, then
// blends them over the meshes in that order. Nothing is sorted by distance, so within a kind the
// order of the list decides.
void GlRenderBackend::DrawEffects(const DrawList& list, const CameraPass& c) {
    // The layer number picks a bit of the camera's mask: layer 5 is tested against 32.
    auto seen = [&c](int layer) { return (c.cullingMask & (1u << static_cast<unsigned>(layer))) != 0; };
    auto vertex = [this](Vector3 p, const Color& colour) {
        _effectVertices.insert(_effectVertices.end(), {p.x, p.y, p.z, colour.r, colour.g, colour.b, colour.a});
    };
    auto quad = [&](Vector3 a, Vector3 b, Vector3 d, Vector3 e, const Color& colour) {
        // Two triangles sharing the edge from a to d, so the four corners must be given in order
        // round the quad.
        for (Vector3 p : {a, b, d, a, d, e})
            vertex(p, colour);
    };
    _effectVertices.clear();
    // A decal lies on the far face of its projector's box, where content
    // puts the ground it falls on.
    for (const DecalDraw& d : list.decals) {
        if (!seen(d.layer)) continue;
        // Column 3 of the matrix is its translation, and columns 0 to 2 are the box's axes.
        const Vector3 origin(d.localToWorld[3]);
        // Normalising takes the matrix's scale out, so halfSize and depth are world units on their
        // own.
        const Vector3 right = glm::normalize(Vector3(d.localToWorld[0])) * d.halfSize.x;
        const Vector3 up = glm::normalize(Vector3(d.localToWorld[1])) * d.halfSize.y;
        const Vector3 centre = origin + glm::normalize(Vector3(d.localToWorld[2])) * d.depth;
        quad(centre - right - up, centre + right - up, centre + right + up, centre - right + up, d.color);
    }
    // A ribbon faces the camera, narrowing from its head to its tail.
    for (const RibbonDraw& r : list.ribbons) {
        // A ribbon needs two points for its first segment; with fewer there is nothing to draw.
        if (!seen(r.layer) || r.pointCount < 2) continue;
        for (int i = 0; i + 1 < r.pointCount; ++i) {
            const Vector3 p0 = list.ribbonPoints[static_cast<std::size_t>(r.firstPoint + i)];
            const Vector3 p1 = list.ribbonPoints[static_cast<std::size_t>(r.firstPoint + i + 1)];
            const Vector3 along = p1 - p0;
            // The cross product is at right angles to both the segment and the line to the camera,
            // which turns the ribbon's flat side to the viewer.
            Vector3 side = glm::cross(along, c.position - p0);
            // The product is close to zero when the two points coincide or the segment points
            // straight at the camera. Normalising it would give no usable direction, so the
            // segment is left out.
            if (glm::dot(side, side) < 1e-12f) continue;
            side = glm::normalize(side);
            const float t0 = static_cast<float>(i) / static_cast<float>(r.pointCount - 1);
            const float t1 = static_cast<float>(i + 1) / static_cast<float>(r.pointCount - 1);
            // The first point gets endWidth and the last startWidth, so points run from tail to
            // head. With three points, a startWidth of 1 and an endWidth of 0, the half widths are
            // 0, 0.25 and 0.5.
            const float w0 = (r.endWidth + (r.startWidth - r.endWidth) * t0) * 0.5f;
            const float w1 = (r.endWidth + (r.startWidth - r.endWidth) * t1) * 0.5f;
            quad(p0 - side * w0, p1 - side * w1, p1 + side * w1, p0 + side * w0, r.color);
        }
    }
    _particleInstances.clear();
    for (const ParticleDraw& p : list.particles)
        if (seen(p.layer))
            _particleInstances.insert(_particleInstances.end(), {p.position.x, p.position.y, p.position.z, p.size,
                                                                 p.color.r, p.color.g, p.color.b, p.color.a});
    if (_effectVertices.empty() && _particleInstances.empty()) return;

    glEnable(GL_BLEND);
    // Colour is weighted by the source alpha, while alpha itself adds up as coverage: 0.5 over 0.5
    // gives 0.75, where the plain form would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Effects are hidden by nearer meshes but do not write depth, so they do not cut holes in each
    // other.
    glDepthMask(GL_FALSE);
    if (!_effectVertices.empty()) {
        glUseProgram(_effectProgram);
        glUniformMatrix4fv(glGetUniformLocation(_effectProgram, "viewMatrix"), 1, GL_FALSE, &c.view[0][0]);
        glUniformMatrix4fv(glGetUniformLocation(_effectProgram, "projectionMatrix"), 1, GL_FALSE, &c.projection[0][0]);
        glBindVertexArray(_effectVao);
        glBindBuffer(GL_ARRAY_BUFFER, _effectBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_effectVertices.size() * sizeof(float)),
                     _effectVertices.data(), GL_STREAM_DRAW);
        // Seven floats to a vertex: three for the position and four for the colour.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_effectVertices.size() / 7));
    }
    if (!_particleInstances.empty()) {
        glUseProgram(_particleProgram);
        glUniformMatrix4fv(glGetUniformLocation(_particleProgram, "viewMatrix"), 1, GL_FALSE, &c.view[0][0]);
        glUniformMatrix4fv(glGetUniformLocation(_particleProgram, "projectionMatrix"), 1, GL_FALSE,
                           &c.projection[0][0]);
        glBindVertexArray(_particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleInstances.size() * sizeof(float)),
                     _particleInstances.data(), GL_STREAM_DRAW);
        // Six corners for each instance, and eight floats in the buffer per particle.
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(_particleInstances.size() / 8));
    }
    glBindVertexArray(0);
    // Depth writes must come back on: glClear obeys the mask too, so the next camera's depth clear
    // would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Returns the renderer's current pose, baked at most once for a given frame number however many
// passes draw it. Each renderer keeps a Mesh of its own, so its GPU copy has its own id in _meshes
// and is refilled by MeshFor instead of being made anew.
const Mesh& GlRenderBackend::PoseOf(const MeshDraw& draw) {
    PosedMesh& pose = _poses[draw.rendererId];
    if (!pose.mesh) pose.mesh = std::make_unique<Mesh>("Pose");
    // The baked flag is needed next to the frame number, since a new entry's number could equal
    // the current frame without anything having been baked.
    if (!pose.baked || pose.bakedFrame != _frame) {
        draw.skin->BakeMesh(*pose.mesh);
        pose.bakedFrame = _frame;
        pose.baked = true;
    }
    return *pose.mesh;
}

// Drops poses that have not been baked for more than UnusedTextureFrames frames. A renderer that
// shows up again later simply gets a new entry from PoseOf.
void GlRenderBackend::ReleaseUnusedPoses() {
    for (auto it = _poses.begin(); it != _poses.end();) {
        if (_frame - it->second.bakedFrame > UnusedTextureFrames) {
            // The GPU copy is found through the pose mesh's id, so it has to be released before
            // the pose is erased. It may be absent when the pose was not uploaded.
            if (auto gpu = _meshes.find(it->second.mesh->id()); gpu != _meshes.end()) {
                glDeleteVertexArrays(1, &gpu->second.vao);
                glDeleteBuffers(1, &gpu->second.vertices);
                glDeleteBuffers(1, &gpu->second.indices);
                _meshes.erase(gpu);
            }
            it = _poses.erase(it);
        } else {
            ++it;
        }
    }
}

// A texture exactly UnusedTextureFrames frames old is still kept; one frame more and it goes. If
// it is drawn again, TextureFor makes and uploads it afresh.
void GlRenderBackend::ReleaseUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsedFrame > UnusedTextureFrames) {
            glDeleteTextures(1, &it->second.name);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws the overlay quads back to front in list order, joining neighbours that share texture,
// coverage, material, canvas scale and clip into one call. Joining only neighbours keeps the
// layering. It leaves depth testing off, which ClearInside turns on again for the next pass.
void GlRenderBackend::DrawOverlay(const DrawList& list) {
    if (list.overlay.empty()) return;
    glDisable(GL_DEPTH_TEST);
    // Mesh effects emit triangles of either winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_overlayProgram);
    // Kept in a member because UseSlider needs the same size for its own program.
    _overlayScreen = Vector2(static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight));
    glUniform2f(glGetUniformLocation(_overlayProgram, "screenSize"), _overlayScreen.x, _overlayScreen.y);
    glUniform1i(glGetUniformLocation(_overlayProgram, "picture"), 0);
    const GLint modeAt = glGetUniformLocation(_overlayProgram, "mode");
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_overlayVao);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (std::size_t i = 0; i < list.overlay.size();) {
        const OverlayQuad& first = list.overlay[i];
        _overlayVertices.clear();
        std::size_t j = i;
        for (; j < list.overlay.size(); ++j) {
            const OverlayQuad& q = list.overlay[j];
            // Everything compared here is set once per draw call, so a difference has to end the
            // run. The clip values count only when clipping is on. The first quad matches itself,
            // so a run is at least one long.
            if (q.texture != first.texture || q.coverage != first.coverage || q.material != first.material ||
                q.canvasScale != first.canvasScale || q.clipped != first.clipped || (q.clipped && q.clip != first.clip))
                break;
            if (q.vertexCount > 0) {
                // A graphic's modified mesh: its own triangles, colours and
                // texture coordinates (the DrawList keeps the run in range).
                for (int k = q.firstVertex; k < q.firstVertex + q.vertexCount; ++k) {
                    const OverlayVertex& v = list.overlayVertices[static_cast<std::size_t>(k)];
                    _overlayVertices.insert(_overlayVertices.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y,
                                                                     v.color.r, v.color.g, v.color.b, v.color.a});
                }
                continue;
            }
            // uv holds two opposite corners, (x, y) and (z, w). The quad's corners 0 to 3 go round
            // its edge, and the indices below split it along the line from 0 to 2.
            const Vector2 uv[4] = {{q.uv.x, q.uv.y}, {q.uv.x, q.uv.w}, {q.uv.z, q.uv.w}, {q.uv.z, q.uv.y}};
            for (int k : {0, 1, 2, 0, 2, 3})
                _overlayVertices.insert(_overlayVertices.end(), {q.corners[static_cast<std::size_t>(k)].x,
                                                                 q.corners[static_cast<std::size_t>(k)].y, uv[k].x,
                                                                 uv[k].y, q.color.r, q.color.g, q.color.b, q.color.a});
        }
        if (first.clipped) {
            // The mask's rectangle, in the viewport's pixels.
            const float sx = static_cast<float>(viewport[2]) / std::max(1.0f, _overlayScreen.x);
            const float sy = static_cast<float>(viewport[3]) / std::max(1.0f, _overlayScreen.y);
            // Edges are rounded, not the width, so two masks that share an edge also share it in
            // pixels. At half scale a clip from x 100 to 301 becomes 50 to 151, which is 101
            // pixels wide.
            const auto x0 = static_cast<GLint>(std::lround(first.clip.x * sx));
            const auto y0 = static_cast<GLint>(std::lround(first.clip.y * sy));
            const auto x1 = static_cast<GLint>(std::lround(first.clip.z * sx));
            const auto y1 = static_cast<GLint>(std::lround(first.clip.w * sy));
            glEnable(GL_SCISSOR_TEST);
            // GL refuses a negative scissor size, so a clip with crossed edges is held at 0 and
            // its run draws nothing.
            glScissor(viewport[0] + x0, viewport[1] + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Unit 0 is active here, which is the unit both overlay programs read their picture from.
        if (first.texture) TextureFor(*first.texture);
        const bool slider = first.material && first.material->shader() == SliderShaderName;
        if (slider) UseSlider(*first.material, first.canvasScale, first.texture != nullptr);
        else glUniform1i(modeAt, first.texture ? (first.coverage ? 2 : 1) : 0);
        glBindBuffer(GL_ARRAY_BUFFER, _overlayBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_overlayVertices.size() * sizeof(float)),
                     _overlayVertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_overlayVertices.size() / 8));
        // The next run sets mode on the overlay program, which therefore has to be in use again.
        // Its screenSize and picture values were kept meanwhile.
        if (slider) glUseProgram(_overlayProgram);
        i = j;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Switches to the slider program and sets all its uniforms from the material, since nothing from
// the previous slider may linger. DrawOverlay switches back after the draw.
void GlRenderBackend::UseSlider(const Material& material, float canvasScale, bool textured) {
    static const int cutoffId = Shader::PropertyToID("_Cutoff");
    static const int handleWidthId = Shader::PropertyToID("_HandleWidth");
    static const int handleColorId = Shader::PropertyToID("_HandleColor");
    static const int canvasRectId = Shader::PropertyToID("_CanvasRect");
    const unsigned p = _sliderProgram;
    glUseProgram(p);
    glUniform2f(glGetUniformLocation(p, "screenSize"), _overlayScreen.x, _overlayScreen.y);
    glUniform1i(glGetUniformLocation(p, "picture"), 0);
    glUniform1i(glGetUniformLocation(p, "mode"), textured ? 1 : 0);
    glUniform1f(glGetUniformLocation(p, "cutoff"), material.GetFloat(cutoffId));
    glUniform1f(glGetUniformLocation(p, "handleWidth"), material.GetFloat(handleWidthId));
    const Color handle = material.GetColor(handleColorId);
    glUniform4f(glGetUniformLocation(p, "handleColor"), handle.r, handle.g, handle.b, handle.a);
    const Vector4 rect = material.GetVector(canvasRectId);
    // The rectangle is in canvas units and scaled in the shader. For (50, 20, 200, 10) at scale 2
    // the bar starts at x 100 and is 400 long; a cutoff of 0.25 cuts it at x 200, and a handle 10
    // wide covers 190 to 210.
    glUniform4f(glGetUniformLocation(p, "canvasRect"), rect.x, rect.y, rect.z, rect.w);
    glUniform1f(glGetUniformLocation(p, "canvasScale"), canvasScale);
    glUniform1i(glGetUniformLocation(p, "reverse"), material.IsKeywordEnabled("SLIDER_REVERSE") ? 1 : 0);
    glUniform1i(glGetUniformLocation(p, "vertical"), material.IsKeywordEnabled("SLIDER_VERTICAL") ? 1 : 0);
}

namespace {
using Pixels = std::vector<std::uint8_t>;

// Each target pixel averages the source pixels its footprint covers.
Pixels Scaled(const Pixels& source, int sw, int sh, int tw, int th) {
    // Four bytes per pixel, zeroed, so an empty source gives a fully transparent picture of the
    // target's size.
    Pixels out(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4u, 0);
    if (source.empty() || sw <= 0 || sh <= 0) return out;
    for (int y = 0; y < th; ++y) {
        // Shrinking 5 rows to 2 averages rows 0 and 1, then rows 2 to 4, so none is skipped or
        // counted twice. Growing 2 rows to 4 would give empty spans; the max makes each at least
        // one row, which repeats rows 0, 0, 1, 1.
        const int y0 = y * sh / th, y1 = std::max(y0 + 1, (y + 1) * sh / th);
        for (int x = 0; x < tw; ++x) {
            const int x0 = x * sw / tw, x1 = std::max(x0 + 1, (x + 1) * sw / tw);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += source[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(sw) +
                                          static_cast<std::size_t>(sx)) *
                                             4u +
                                         static_cast<std::size_t>(c)];
            // At least 1, because both spans are, so the division below is sound. The average is
            // cut to a whole number.
            const auto count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x)) * 4u +
                    static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return out;
}

// A box blur of radius 3 along x (across) or y (down), edges clamped.
Pixels Blurred(const Pixels& in, int w, int h, bool across) {
    // Seven samples go into each pixel: a lone 70 in a dark row becomes 10 in each of the seven
    // pixels around it.
    constexpr int Radius = 3;
    Pixels out(in.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int d = -Radius; d <= Radius; ++d) {
                // Samples past the edge repeat the border pixel, so the divisor is 7 everywhere
                // and borders do not darken. At x 0 the border pixel is counted four times.
                const int sx = across ? std::clamp(x + d, 0, w - 1) : x;
                const int sy = across ? y : std::clamp(y + d, 0, h - 1);
                for (int c = 0; c < 4; ++c)
                    sum[c] +=
                        in[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx)) *
                               4u +
                           static_cast<std::size_t>(c)];
            }
            for (int c = 0; c < 4; ++c)
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u +
                    static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[c] / (2 * Radius + 1));
        }
    return out;
}

// source over target, by source alpha.
void Over(const Pixels& source, Pixels& target) {
    // Stops at the end of the shorter array, so the two need not be equally long, though pixels
    // only line up when the widths match.
    for (std::size_t i = 0; i + 3 < target.size() && i + 3 < source.size(); i += 4) {
        // Colour 200 at alpha 128 over an opaque 100 gives (200 * 128 + 100 * 127) / 255 = 150,
        // and the alpha stays 255.
        const unsigned a = source[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            target[i + c] = static_cast<std::uint8_t>((source[i + c] * a + target[i + c] * (255u - a)) / 255u);
        target[i + 3] = static_cast<std::uint8_t>(std::min(255u, a + target[i + 3] * (255u - a) / 255u));
    }
}
} // namespace

// Reads whatever _framebuffer names at the moment: the frame last drawn, or the scratch picture
// while RenderToTexture has the two swapped.
void GlRenderBackend::CaptureScreen(RenderTexture& target) {
    target.SetPixels(Scaled(ReadPixels(), _width, _height, target.width(), target.height()));
}

// Keeps the scratch buffer exactly as large as the main one. The drawing code measures by _width
// and _height, and these are not swapped, so the sizes have to agree.
void GlRenderBackend::EnsureScratch() {
    if (!_scratchFramebuffer) {
        glGenFramebuffers(1, &_scratchFramebuffer);
        glGenRenderbuffers(1, &_scratchColour);
        glGenRenderbuffers(1, &_scratchDepth);
    }
    if (_scratchWidth == _width && _scratchHeight == _height) return;
    _scratchWidth = _width;
    _scratchHeight = _height;
    AttachColourAndDepth(_scratchFramebuffer, _scratchColour, _scratchDepth, _width, _height, "scratch frame buffer");
}

// Draws the list away from the main picture and stores the result as pixels in target. A target of
// the list's screen size gets a full Render; any other gets just the first camera's pass, without
// overlay, effects or grading. An empty camera list also takes the full path, as there is no pass
// to draw alone.
void GlRenderBackend::RenderToTexture(const DrawList& list, const ShaderProperties& globals, RenderTexture& target) {
    EnsureScratch();
    // Everything below draws into and reads from the scratch buffer.
    struct Swapped {
        GlRenderBackend& b;
        // Swapping in the constructor and back in the destructor restores the main buffer on the
        // early return and on an exception as well, and leaves it bound.
        explicit Swapped(GlRenderBackend& backend) : b(backend) { Swap(); }
        ~Swapped() {
            Swap();
            glBindFramebuffer(GL_FRAMEBUFFER, b._framebuffer);
        }
        void Swap() {
            std::swap(b._framebuffer, b._scratchFramebuffer);
            std::swap(b._colour, b._scratchColour);
            std::swap(b._depth, b._scratchDepth);
        }
    } swapped(*this);
    if ((target.width() == list.screenWidth && target.height() == list.screenHeight) || list.cameras.empty()) {
        // A screen-sized target (the screen grab's cameras): the whole frame.
        Render(list, globals);
        CaptureScreen(target);
        return;
    }
    // A smaller one (an image's texture): the pass drawn at the target's
    // size in the corner of the frame buffer, read back, scaled up when the
    // target is larger than the frame buffer. What the texture held goes:
    // a clear that keeps colour starts from transparent.
    const int w = std::max(1, std::min(target.width(), _width));
    // With a 540 by 960 frame buffer, a 512 by 512 target is drawn at its own size, while a 1024
    // by 1024 one is drawn at 540 by 960 and scaled afterwards.
    const int h = std::max(1, std::min(target.height(), _height));
    CameraPass pass = list.cameras.front();
    // The copied pass gets the whole region as its viewport, already in frame buffer pixels, which
    // is why DrawScreenPass is called with scales of 1.
    pass.pixelRect = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    UploadGlobals(globals);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glEnable(GL_SCISSOR_TEST);
    // Only the corner that is read back needs clearing; the rest of the scratch buffer may hold
    // old pixels.
    glScissor(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    DrawScreenPass(list, pass, 1.0f, 1.0f);
    glBindVertexArray(0);
    Pixels region(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, region.data());
    glViewport(0, 0, _width, _height);
    // The pixels are moved when the sizes match, and resampled only when the target is larger than
    // the frame buffer.
    target.SetPixels(w == target.width() && h == target.height()
                         ? std::move(region)
                         : Scaled(region, w, h, target.width(), target.height()));
}

// Works on pixels in memory and makes no GL calls. The source is first scaled to the target's
// size; then the shader's name picks what happens: combining, blurring or, for any other name or
// no material, a plain copy.
void GlRenderBackend::Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) {
    const std::string shader = material ? material->shader() : std::string();
    Pixels scaled = Scaled(source.pixels(), source.width(), source.height(), target.width(), target.height());
    if (shader == "UI/UICombineTextures") {
        // Combining reads what the target already holds, so its pixels have to be there before
        // they are copied out.
        target.EnsurePixels();
        Pixels combined = target.pixels();
        Over(scaled, combined);
        target.SetPixels(std::move(combined));
        return;
    }
    if (shader.find("Blur") != std::string::npos) {
        // Pass 1 blurs along x, pass 0 along y, and a negative pass does both, one after the
        // other. Any other pass number leaves the scaled picture unblurred.
        if (pass == 1 || pass < 0) scaled = Blurred(scaled, target.width(), target.height(), true);
        if (pass == 0 || pass < 0) scaled = Blurred(scaled, target.width(), target.height(), false);
    }
    target.SetPixels(std::move(scaled));
}

// Returns RGBA bytes with the bottom row first, as GL stores them. The call waits until the GPU
// has finished the frame, and it leaves _framebuffer bound for reading.
std::vector<std::uint8_t> GlRenderBackend::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Rows are asked for without padding, which is how the vector is sized.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Runs the points through the shader's bend function and reads the results back, one for each
// point in the same order. The program and buffers are made for this call and deleted at the end.
std::vector<Vector3> GlRenderBackend::BendOnGpu(const std::vector<Vector3>& points, Vector4 bendMultiplier,
                                                Vector4 cameraPosition) {
    const unsigned program = Link(BendFeedbackVertex, nullptr, "bent");
    // The bend takes only the first two vectors; the rest fill the block to its full size. This
    // overwrites the shared globals, which Render and RenderToTexture upload again before they
    // draw.
    const Vector4 block[5] = {bendMultiplier, cameraPosition, Vector4(0.0f), Vector4(0.0f), Vector4(0.0f)};
    glBindBuffer(GL_UNIFORM_BUFFER, _globalsBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof block, block);
    unsigned vao = 0, in = 0, out = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &in);
    glBindBuffer(GL_ARRAY_BUFFER, in);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(Vector3)), points.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Feedback writes three packed floats per point, so a Vector3 has to be exactly that for the
    // input stride and the read-back to line up.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glGenBuffers(1, &out);
    glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, out);
    glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(Vector3)), nullptr,
                 GL_STATIC_READ);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, out);
    glUseProgram(program);
    // With rasterising off no fragments are made, so the program needs no fragment shader and the
    // frame buffer stays unchanged.
    glEnable(GL_RASTERIZER_DISCARD);
    glBeginTransformFeedback(GL_POINTS);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points.size()));
    glEndTransformFeedback();
    glDisable(GL_RASTERIZER_DISCARD);
    std::vector<Vector3> result(points.size());
    // The read waits for the GPU to finish, so the results are complete when it returns.
    glGetBufferSubData(GL_TRANSFORM_FEEDBACK_BUFFER, 0, static_cast<GLsizeiptr>(result.size() * sizeof(Vector3)),
                       result.data());
    glDeleteBuffers(1, &in);
    glDeleteBuffers(1, &out);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    glBindVertexArray(0);
    return result;
}

} // namespace Engine
