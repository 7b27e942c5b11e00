#pragma once
// One-coordinate changes and hierarchy measures on transforms.
// GetInspectorRotation gives the world Euler angles as the development
// editor's inspector shows them: y and z above 180 as negative angles; x in
// [270, 360] as negative when the object is upright (its up has a
// non-negative dot with the world's up), and mirrored to 180 - x in
// [0, 90] or [270, 360] when it is upside down.
//
// Fails: a null transform throws ArgumentNullError (naming the parameter);
// GetHierarchyDepth with a relativeTo that is not an ancestor throws
// ArgumentError("relativeTo").

#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Core::Util {

class TransformExtensions {
public:
    static void Reset(Engine::Transform* t);
    static void SetLocalPosX(Engine::Transform* transform, float value);
    static void SetLocalPosY(Engine::Transform* transform, float value);
    static void SetLocalPosZ(Engine::Transform* transform, float value);
    static void SetLocalScaleX(Engine::Transform* transform, float value);
    static void SetLocalScaleY(Engine::Transform* transform, float value);
    static void SetLocalScaleZ(Engine::Transform* transform, float value);
    static void SetLocalRotX(Engine::Transform* transform, float value);
    static void SetLocalRotY(Engine::Transform* transform, float value);
    static void SetLocalRotZ(Engine::Transform* transform, float value);
    static void OffsetLocalPosX(Engine::Transform* transform, float value);
    static void OffsetLocalPosY(Engine::Transform* transform, float value);
    static void OffsetLocalPosZ(Engine::Transform* transform, float value);
    static void SetPosX(Engine::Transform* transform, float value);
    static void SetPosY(Engine::Transform* transform, float value);
    static void SetPosZ(Engine::Transform* transform, float value);
    static int GetHierarchyDepth(const Engine::Transform* t, const Engine::Transform* relativeTo = nullptr);
    static Engine::Vector3 GetInspectorRotation(const Engine::Transform* trans);
    // The inspector form of given world angles and uprightness.
    static Engine::Vector3 InspectorAngles(Engine::Vector3 eulerAngles, bool upright);
};

} // namespace Vellgate::Core::Util
