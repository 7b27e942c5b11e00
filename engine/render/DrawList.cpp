#include "engine/render/DrawList.h"

#include "engine/render/RenderTexture.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Engine {

void DrawList::Clear() {
    screenWidth = screenHeight = 0;
    cameras.clear();
    draws.clear();
    overlay.clear();
}

void DrawList::Assign(const DrawList& other) {
    screenWidth = other.screenWidth;
    screenHeight = other.screenHeight;
    cameras.assign(other.cameras.begin(), other.cameras.end());
    draws.assign(other.draws.begin(), other.draws.end());
    overlay.assign(other.overlay.begin(), other.overlay.end());
}

std::string DrawList::Describe() const {
    std::string out = fmt::format("screen {}x{}\n", screenWidth, screenHeight);
    for (const CameraPass& c : cameras) {
        out += fmt::format("camera depth {:.2f} rect ({:.1f}, {:.1f}, {:.1f}, {:.1f}) clear {} background "
                           "({:.3f}, {:.3f}, {:.3f}, {:.3f}) at ({:.2f}, {:.2f}, {:.2f}) draws {}{}\n",
                           c.depth, c.pixelRect.x, c.pixelRect.y, c.pixelRect.width, c.pixelRect.height,
                           static_cast<int>(c.clearFlags), c.backgroundColor.r, c.backgroundColor.g,
                           c.backgroundColor.b, c.backgroundColor.a, c.position.x, c.position.y, c.position.z,
                           c.drawCount, (c.target ? " into " + c.target->name() : std::string()) +
                                            (c.grading ? " graded" : ""));
        for (int i = c.firstDraw; i < c.firstDraw + c.drawCount; ++i) {
            const MeshDraw& d = draws[static_cast<std::size_t>(i)];
            const Vector3 p(d.localToWorld[3]);
            out += fmt::format("  draw {} with {} layer {} at ({:.2f}, {:.2f}, {:.2f}){}\n", d.mesh->name(),
                               d.material->name(), d.layer, p.x, p.y, p.z, d.block ? " with block" : "");
        }
    }
    for (const OverlayQuad& q : overlay) {
        out += fmt::format("quad ({:.1f}, {:.1f})-({:.1f}, {:.1f}) colour ({:.3f}, {:.3f}, {:.3f}, {:.3f}) {}\n",
                           q.corners[0].x, q.corners[0].y, q.corners[2].x, q.corners[2].y, q.color.r, q.color.g,
                           q.color.b, q.color.a,
                           q.texture ? (q.coverage ? "glyphs " : "texture ") + q.texture->name() : std::string("flat"));
    }
    return out;
}

} // namespace Engine
