/*
 * Empties, copies and prints one frame's drawing. Clear and Assign handle the members one by one,
 * so a new member has to be added to both, and to Describe if comparisons should notice it. Draws
 * belong to cameras, and points to ribbons, through index ranges, so those vectors only make sense
 * together.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Engine {

// vector::clear keeps the capacity, which is what lets the next frame refill the list without
// allocating.
void DrawList::Clear() {
    screenWidth = screenHeight = 0;
    cameras.clear();
    draws.clear();
    decals.clear();
    particles.clear();
    ribbons.clear();
    ribbonPoints.clear();
    overlay.clear();
    overlayVertices.clear();
}

// The copy is shallow: its meshes, materials and textures are the same objects as in other and
// must outlive the copy's use too. other must be a different list, as assign may not take
// iterators into its own vector.
void DrawList::Assign(const DrawList& other) {
    screenWidth = other.screenWidth;
    screenHeight = other.screenHeight;
    cameras.assign(other.cameras.begin(), other.cameras.end());
    draws.assign(other.draws.begin(), other.draws.end());
    decals.assign(other.decals.begin(), other.decals.end());
    particles.assign(other.particles.begin(), other.particles.end());
    ribbons.assign(other.ribbons.begin(), other.ribbons.end());
    ribbonPoints.assign(other.ribbonPoints.begin(), other.ribbonPoints.end());
    overlay.assign(other.overlay.begin(), other.overlay.end());
    overlayVertices.assign(other.overlayVertices.begin(), other.overlayVertices.end());
}

// View and projection matrices, ids, texture coordinates and ribbon colours are not printed, so
// lists that differ only there give the same text.
std::string DrawList::Describe() const {
    std::string out = fmt::format("screen {}x{}\n", screenWidth, screenHeight);
    for (const CameraPass& c : cameras) {
        out +=
            fmt::format("camera depth {:.2f} rect ({:.1f}, {:.1f}, {:.1f}, {:.1f}) clear {} background "
                        "({:.3f}, {:.3f}, {:.3f}, {:.3f}) at ({:.2f}, {:.2f}, {:.2f}) draws {}{}\n",
                        c.depth, c.pixelRect.x, c.pixelRect.y, c.pixelRect.width, c.pixelRect.height,
                        static_cast<int>(c.clearFlags), c.backgroundColor.r, c.backgroundColor.g, c.backgroundColor.b,
                        c.backgroundColor.a, c.position.x, c.position.y, c.position.z, c.drawCount,
                        (c.target ? " into " + c.target->name() : std::string()) + (c.grading ? " graded" : "") +
                            (c.place == PassPlace::UnderOverlay  ? " under the canvases"
                             : c.place == PassPlace::OverOverlay ? " over the canvases"
                                                                 : ""));
        // With firstDraw 5 and drawCount 3 this prints draws 5, 6 and 7. The range must lie inside
        // draws, since the indexing is unchecked.
        for (int i = c.firstDraw; i < c.firstDraw + c.drawCount; ++i) {
            // mesh and material are dereferenced below and must not be null; only block may be.
            const MeshDraw& d = draws[static_cast<std::size_t>(i)];
            // Column 3 of the matrix holds the translation, so this is the object's world
            // position.
            const Vector3 p(d.localToWorld[3]);
            out += fmt::format("  draw {} with {} layer {} at ({:.2f}, {:.2f}, {:.2f}){}\n", d.mesh->name(),
                               d.material->name(), d.layer, p.x, p.y, p.z, d.block ? " with block" : "");
        }
    }
    for (const DecalDraw& d : decals) {
        const Vector3 p(d.localToWorld[3]);
        out += fmt::format("decal {} layer {} at ({:.2f}, {:.2f}, {:.2f}) half size ({:.2f}, {:.2f}) depth {:.2f} "
                           "colour ({:.3f}, {:.3f}, {:.3f}, {:.3f})\n",
                           d.material ? d.material->name() : std::string("none"), d.layer, p.x, p.y, p.z, d.halfSize.x,
                           d.halfSize.y, d.depth, d.color.r, d.color.g, d.color.b, d.color.a);
    }
    for (const ParticleDraw& q : particles)
        out += fmt::format(
            "particle layer {} at ({:.2f}, {:.2f}, {:.2f}) size {:.2f} colour ({:.3f}, {:.3f}, {:.3f}, {:.3f})\n",
            q.layer, q.position.x, q.position.y, q.position.z, q.size, q.color.r, q.color.g, q.color.b, q.color.a);
    for (const RibbonDraw& r : ribbons) {
        out += fmt::format("ribbon layer {} width {:.2f} to {:.2f} points", r.layer, r.startWidth, r.endWidth);
        // Points are read from the shared ribbonPoints in stored order; a pointCount of 0 leaves
        // just the ribbon's heading.
        for (int i = r.firstPoint; i < r.firstPoint + r.pointCount; ++i) {
            const Vector3& p = ribbonPoints[static_cast<std::size_t>(i)];
            out += fmt::format(" ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
        }
        out += "\n";
    }
    for (const OverlayQuad& q : overlay) {
        // Corners 0 and 2 are the bottom-left and top-right, so a rotated quad shows only that
        // diagonal. A vertexCount of 6 prints as 2 triangles.
        out += fmt::format("quad ({:.1f}, {:.1f})-({:.1f}, {:.1f}) colour ({:.3f}, {:.3f}, {:.3f}, {:.3f}) {}{}{}\n",
                           q.corners[0].x, q.corners[0].y, q.corners[2].x, q.corners[2].y, q.color.r, q.color.g,
                           q.color.b, q.color.a,
                           q.texture ? (q.coverage ? "glyphs " : "texture ") + q.texture->name() : std::string("flat"),
                           q.vertexCount > 0 ? fmt::format(" mesh of {} triangles", q.vertexCount / 3) : std::string(),
                           q.clipped ? fmt::format(" clipped ({:.1f}, {:.1f})-({:.1f}, {:.1f})", q.clip.x, q.clip.y,
                                                   q.clip.z, q.clip.w)
                                     : std::string());
    }
    return out;
}

} // namespace Engine
