#pragma once
// Placement of a scene object and its place in the hierarchy. Every scene
// object has exactly one, made with the object; it cannot be destroyed on
// its own. World values are derived from the parent chain. placementVersion()
// counts every change of any transform's local placement or parent, so a
// cache of world placements knows when to look again: the world matrix and
// rotation are kept with the version they were derived at and derived anew
// once any placement changed (a frame's drawing reads each once, however
// deep the hierarchy), as is the physics world's index.
//
// Re-parenting may change whether objects are active in the hierarchy; the
// OnEnable/OnDisable callbacks that follow run inside SetParent. Moving
// under an object of another scene moves the whole subtree to that scene.
//
// Fails: SetParent onto itself or a descendant throws
// ArgumentError("parent"); GetChild out of range throws
// ArgumentOutOfRangeError("index").

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Transform* parent() const { return _parent; }
    // keepWorldPlacement: the world position, rotation and (as nearly as a
    // local scale can) scale stay; otherwise the local values stay.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const; // true for itself

    int childCount() const { return static_cast<int>(_children.size()); }
    // Room for count children in all, so parenting that many later (a
    // pooled object's spawn) allocates nothing.
    void ReserveChildren(int count);
    Transform* GetChild(int index) const;
    // Among the parent's children, or among the scene's roots.
    int siblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A direct child by name, or a path of names ("Panel/Button") through
    // children; inactive objects included; null when absent.
    Transform* Find(std::string_view path) const;
    // The first descendant (depth-first, child order, inactive included)
    // with that name; null when absent.
    Transform* FindInHierarchy(std::string_view name) const;

    Vector3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vector3 value) {
        _localPosition = value;
        PlacementChanged();
    }
    Quaternion localRotation() const { return _localRotation; }
    void setLocalRotation(Quaternion value) {
        _localRotation = value;
        PlacementChanged();
    }
    Vector3 localScale() const { return _localScale; }
    void setLocalScale(Vector3 value) {
        _localScale = value;
        PlacementChanged();
    }
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void setPosition(Vector3 value);
    Quaternion rotation() const;
    void setRotation(Quaternion value);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale without rotation or skew.
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only: unaffected by scale and position.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale, no position.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3(0.0f, 1.0f, 0.0f));

    std::unique_ptr<Component> Clone() const override;

    static std::uint64_t placementVersion() { return s_placementVersion; }

protected:
    // For transforms that derive their placement from the parent (canvas
    // rects): runs inside SetParent once the transform is under its new
    // parent with its placement adjusted, before activation callbacks.
    virtual void OnParentChanged() {}

private:
    friend class SceneManager;
    friend class SceneObject;

    static void PlacementChanged() { ++s_placementVersion; }
    inline static std::uint64_t s_placementVersion = 0;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    // The world matrix and rotation as of placement version *Version (none
    // yet: no version reaches the maximum).
    mutable Matrix4x4 _worldMatrix{1.0f};
    mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t _worldMatrixVersion = UINT64_MAX;
    mutable std::uint64_t _worldRotationVersion = UINT64_MAX;
};

} // namespace Engine

#include "engine/scene/SceneObject.h"
