/*
 * Changes one coordinate of a transform by reading the whole vector, replacing or shifting one
 * component and writing the vector back. The templates in the unnamed namespace do this with the
 * axis as an index, and the public X, Y and Z methods only pick 0, 1 or 2. The remaining code
 * resets a transform, counts levels in its hierarchy and turns world Euler angles into the signed
 * form of the editor's inspector.
 */
#include "core/util/TransformExtensions.h"

#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Vellgate::Core::Util {

namespace {

// Throws before anything is read or written; name is the parameter the error reports. The
// templates pass "transform", as the header's declarations call it, while Reset passes "t".
Engine::Transform& Checked(Engine::Transform* t, const char* name) {
    if (!t) throw Engine::ArgumentNullError(name);
    return *t;
}

template <int Axis>
void SetLocalPos(Engine::Transform* transform, float value) {
    auto& t = Checked(transform, "transform");
    auto p = t.localPosition();
    p[Axis] = value;
    t.setLocalPosition(p);
}
template <int Axis>
void OffsetLocalPos(Engine::Transform* transform, float value) {
    auto& t = Checked(transform, "transform");
    auto p = t.localPosition();
    p[Axis] += value;
    t.setLocalPosition(p);
}
template <int Axis>
void SetLocalScale(Engine::Transform* transform, float value) {
    auto& t = Checked(transform, "transform");
    auto s = t.localScale();
    s[Axis] = value;
    t.setLocalScale(s);
}
// Goes through Euler angles both ways, so the other two angles are written back as the transform
// reports them.
template <int Axis>
void SetLocalRot(Engine::Transform* transform, float value) {
    auto& t = Checked(transform, "transform");
    auto e = t.localEulerAngles();
    e[Axis] = value;
    t.setLocalEulerAngles(e);
}
template <int Axis>
void SetPos(Engine::Transform* transform, float value) {
    auto& t = Checked(transform, "transform");
    auto p = t.position();
    p[Axis] = value;
    t.setPosition(p);
}

} // namespace

void TransformExtensions::Reset(Engine::Transform* t) {
    auto& transform = Checked(t, "t");
    transform.setLocalPosition(Engine::Vector3(0.0f));
    transform.setLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    transform.setLocalScale(Engine::Vector3(1.0f));
}

void TransformExtensions::SetLocalPosX(Engine::Transform* t, float v) { SetLocalPos<0>(t, v); }
void TransformExtensions::SetLocalPosY(Engine::Transform* t, float v) { SetLocalPos<1>(t, v); }
void TransformExtensions::SetLocalPosZ(Engine::Transform* t, float v) { SetLocalPos<2>(t, v); }
void TransformExtensions::SetLocalScaleX(Engine::Transform* t, float v) { SetLocalScale<0>(t, v); }
void TransformExtensions::SetLocalScaleY(Engine::Transform* t, float v) { SetLocalScale<1>(t, v); }
void TransformExtensions::SetLocalScaleZ(Engine::Transform* t, float v) { SetLocalScale<2>(t, v); }
void TransformExtensions::SetLocalRotX(Engine::Transform* t, float v) { SetLocalRot<0>(t, v); }
void TransformExtensions::SetLocalRotY(Engine::Transform* t, float v) { SetLocalRot<1>(t, v); }
void TransformExtensions::SetLocalRotZ(Engine::Transform* t, float v) { SetLocalRot<2>(t, v); }
void TransformExtensions::OffsetLocalPosX(Engine::Transform* t, float v) { OffsetLocalPos<0>(t, v); }
void TransformExtensions::OffsetLocalPosY(Engine::Transform* t, float v) { OffsetLocalPos<1>(t, v); }
void TransformExtensions::OffsetLocalPosZ(Engine::Transform* t, float v) { OffsetLocalPos<2>(t, v); }
void TransformExtensions::SetPosX(Engine::Transform* t, float v) { SetPos<0>(t, v); }
void TransformExtensions::SetPosY(Engine::Transform* t, float v) { SetPos<1>(t, v); }
void TransformExtensions::SetPosZ(Engine::Transform* t, float v) { SetPos<2>(t, v); }

// Without relativeTo this counts ancestors: a root gives 0, its child 1. With it, this counts the
// steps up to that ancestor, so the transform itself gives 0 and its parent 1.
int TransformExtensions::GetHierarchyDepth(const Engine::Transform* t, const Engine::Transform* relativeTo) {
    if (!t) throw Engine::ArgumentNullError("t");
    int depth = 0;
    if (!relativeTo) {
        for (const Engine::Transform* p = t->parent(); p; p = p->parent())
            ++depth;
        return depth;
    }
    // relativeTo is not null here, so a null p cannot end the loop by matching; it enters the body
    // and throws before p->parent() is evaluated.
    for (const Engine::Transform* p = t; p != relativeTo; p = p->parent()) {
        // Walking past the root would otherwise loop on nothing.
        if (!p) throw Engine::ArgumentError("relativeTo is not an ancestor of the transform", "relativeTo");
        ++depth;
    }
    return depth;
}

// Upright, x 350 becomes -10 and x 30 stays. Upside down, x 30 becomes 150 and x 350 becomes -170.
// For y and z, 270 becomes -90 while exactly 180 stays 180.
Engine::Vector3 TransformExtensions::InspectorAngles(Engine::Vector3 e, bool upright) {
    Engine::Vector3 r = e;
    if (upright) r.x = e.x >= 270.0f && e.x <= 360.0f ? e.x - 360.0f : e.x;
    else r.x = (e.x >= 0.0f && e.x <= 90.0f) || (e.x >= 270.0f && e.x <= 360.0f) ? 180.0f - e.x : e.x;
    r.y = e.y > 180.0f ? e.y - 360.0f : e.y;
    r.z = e.z > 180.0f ? e.z - 360.0f : e.z;
    return r;
}

Engine::Vector3 TransformExtensions::GetInspectorRotation(const Engine::Transform* trans) {
    if (!trans) throw Engine::ArgumentNullError("trans");
    const bool upright = glm::dot(trans->up(), Engine::Vector3(0.0f, 1.0f, 0.0f)) >= 0.0f;
    return InspectorAngles(trans->eulerAngles(), upright);
}

} // namespace Vellgate::Core::Util
