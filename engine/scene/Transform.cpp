/*
 * Stores placement relative to the parent and derives world values from it by walking up the
 * parent chain. World setters convert their input into the parent's space, write the local field
 * and call PlacementChanged. World rotation and matrix are cached, and a cached value counts only
 * while its stamp equals the shared s_placementVersion. Changes to parent or sibling order go
 * through the active SceneManager.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Engine {

namespace {

// Dividing by a zero scale component gives 0 rather than infinity: a
// flattened object maps every point of that axis to its plane.
Vector3 SafeDivide(Vector3 v, Vector3 scale) {
    // With v (4, 6, 5) and scale (2, 0, 1) the result is (2, 0, 5).
    return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f,
            scale.z != 0.0f ? v.z / scale.z : 0.0f};
}

} // namespace

Transform::~Transform() = default;

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    auto* m = SceneManager::active();
    if (!m) throw InvalidOperationError("SetParent needs a running SceneManager.");
    m->Reparent(*this, parent, keepWorldPlacement);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself; a null ancestor gives false.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::ReserveChildren(int count) {
    // The test also keeps a negative count from turning into a huge size in the cast.
    if (count > 0) _children.reserve(static_cast<std::size_t>(count));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw ArgumentOutOfRangeError("index");
    return _children[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    const SceneObject* o = sceneObject();
    if (!o || !o->scene()) return 0;
    const auto& roots = o->scene()->_roots;
    auto it = std::find(roots.begin(), roots.end(), o);
    // A root's index is its place in the scene's root list, or 0 when it isn't listed there.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (auto* m = SceneManager::active()) m->SetSiblingIndex(*this, index);
}

// Passes 1073741824, an index far beyond any real number of siblings.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Follows one child name per path part, so "Arm/Hand" looks for Arm among the direct children and
// then Hand among Arm's. The first child with a matching name is taken for good: a second Arm
// isn't tried if the first has no Hand.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "Arm//Hand" and "/Arm/Hand" work like "Arm/Hand".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->sceneObject()->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    // An empty path, or one of slashes only, never leaves this transform and gives null.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// Depth-first and without testing this transform itself: a match deep under the first child wins
// over a direct second child.
Transform* Transform::FindInHierarchy(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->sceneObject()->name() == name) return child;
        if (auto* found = child->FindInHierarchy(name)) return found;
    }
    return nullptr;
}

Vector3 Transform::localEulerAngles() const { return EulerAngles(_localRotation); }
void Transform::setLocalEulerAngles(Vector3 degrees) {
    _localRotation = Euler(degrees);
    PlacementChanged();
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::setPosition(Vector3 value) {
    // The parent's inverse gives the local position directly, since a local position is a point in
    // the parent's space.
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
    PlacementChanged();
}

Quaternion Transform::rotation() const {
    if (!_parent) return _localRotation;
    // The recursive call refreshes stale ancestors too, so later reads under the same parents stop
    // at the first current cache.
    if (_worldRotationVersion != s_placementVersion) {
        _worldRotation = _parent->rotation() * _localRotation;
        _worldRotationVersion = s_placementVersion;
    }
    return _worldRotation;
}

void Transform::setRotation(Quaternion value) {
    // Solves parent * local = value for local; normalizing keeps rounding errors from building up
    // in the quaternion.
    _localRotation = _parent ? Normalized(Inverse(_parent->rotation()) * value) : value;
    PlacementChanged();
}

Vector3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::setEulerAngles(Vector3 degrees) { setRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = rotation;
    PlacementChanged();
}

Vector3 Transform::lossyScale() const {
    if (!_parent) return _localScale;
    glm::mat3 m(localToWorldMatrix());
    glm::mat3 r = glm::mat3_cast(rotation());
    // For a rotation matrix the transpose is the inverse, so this takes the world rotation out and
    // leaves the scale on the diagonal. Shear from rotated children under uneven scale lands off
    // the diagonal and is dropped.
    glm::mat3 s = glm::transpose(r) * m;
    return {s[0][0], s[1][1], s[2][2]};
}

// Engine:: is needed because the member Rotate hides the free function inside this class.
Vector3 Transform::forward() const { return Engine::Rotate(rotation(), Vec3::Forward); }
Vector3 Transform::right() const { return Engine::Rotate(rotation(), Vec3::Right); }
Vector3 Transform::up() const { return Engine::Rotate(rotation(), Vec3::Up); }

Matrix4x4 Transform::localToWorldMatrix() const {
    if (_worldMatrixVersion != s_placementVersion) {
        const Matrix4x4 local = TRS(_localPosition, _localRotation, _localScale);
        _worldMatrix = _parent ? _parent->localToWorldMatrix() * local : local;
        _worldMatrixVersion = s_placementVersion;
    }
    return _worldMatrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return Inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then translation, repeated for each parent. Unrotated at (10, 0, 0)
    // with scale 2, the point (2, 0, 0) becomes (14, 0, 0).
    Vector3 p = _localPosition + Engine::Rotate(_localRotation, _localScale * point);
    return _parent ? _parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes TransformPoint in reverse: the outermost parent first, then this transform's
    // translation, rotation and scale. In the example there, (14, 0, 0) gives 4 / 2 = 2 on x.
    Vector3 p = _parent ? _parent->InverseTransformPoint(point) : point;
    return SafeDivide(Engine::Rotate(Inverse(_localRotation), p - _localPosition), _localScale);
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return Engine::Rotate(rotation(), direction); }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Engine::Rotate(Inverse(rotation()), direction);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    // Like TransformPoint without the translation, so scale applies but position doesn't;
    // TransformDirection applies rotation alone.
    Vector3 v = Engine::Rotate(_localRotation, _localScale * vector);
    return _parent ? _parent->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Vector3 v = _parent ? _parent->InverseTransformVector(vector) : vector;
    return SafeDivide(Engine::Rotate(Inverse(_localRotation), v), _localScale);
}

void Transform::Translate(Vector3 translation, bool worldSpace) {
    // A local translation is turned but not scaled, so one unit moves one world unit whatever the
    // object's scale.
    setPosition(position() + (worldSpace ? translation : TransformDirection(translation)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace) setRotation(q * rotation());
    else {
        _localRotation = Normalized(_localRotation * q);
        PlacementChanged();
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // A target almost at this position gives no usable direction, so the rotation is kept. Both
    // sides are squared to avoid a square root.
    if (Dot(dir, dir) < VectorEpsilon * VectorEpsilon) return;
    setRotation(LookRotation(dir, worldUp));
}

std::unique_ptr<Component> Transform::Clone() const {
    // Copies only the local placement; parent, children and owning object are not carried over,
    // and the cached world values are left to be worked out anew.
    auto copy = std::make_unique<Transform>();
    copy->_localPosition = _localPosition;
    copy->_localRotation = _localRotation;
    copy->_localScale = _localScale;
    return copy;
}

} // namespace Engine
