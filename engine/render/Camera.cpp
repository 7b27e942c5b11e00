/*
 * Turns a camera's lens fields and transform into matrices and point conversions, and enters the
 * camera in the active render pipeline while it is enabled. The target texture or screen size
 * feeds pixelRect, which feeds aspect and through it both the projection and the conversions.
 * These results are computed on each call, so a resize or a move shows at the next one. Matrices
 * set by hand replace the computed ones, but the point conversions keep working from the lens
 * fields.
 */
#include "engine/render/Camera.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace Engine {

// Searches the scene on each call and returns the first enabled match, or null when there is none.
Camera* Camera::main() {
    std::vector<Camera*> cameras;
    SceneObject::FindObjectsOfType<Camera>(cameras);
    for (Camera* c : cameras)
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Scales the normalized rect to pixels: x 0.5 and width 0.5 on a target 1920 wide give x 960 and
// width 960.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(_targetTexture ? _targetTexture->width() : Screen::width());
    const float h = static_cast<float>(_targetTexture ? _targetTexture->height() : Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

int Camera::pixelWidth() const { return RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty rect counts as square, which keeps zero out of the divisions by aspect in the
    // conversions and the projection.
    if (r.width <= 0.0f || r.height <= 0.0f) return 1.0f;
    return r.width / r.height;
}

// Half the view's size in world units: the whole view when orthographic, the slice at distance 1
// in perspective, which callers scale by depth. A 90 degree field of view gives a half height of
// 1.
Vector2 Camera::HalfExtents() const {
    const float halfHeight = _orthographic ? _orthographicSize : Tan(_fieldOfView * 0.5f * Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

// Takes the point into camera space, then maps the view to 0..1 with 0.5 at the centre. With a 90
// degree view and aspect 1, local (1, 0, 2) gives (0.75, 0.5, 2). The returned z is the distance
// along the camera's forward axis, not a depth buffer value.
Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform* t = transform();
    const Vector3 local = glm::inverse(t->rotation()) * (position - t->position());
    const Vector2 half = HalfExtents();
    const float divisor = _orthographic ? 1.0f : local.z;
    return {0.5f + 0.5f * local.x / (divisor * half.x), 0.5f + 0.5f * local.y / (divisor * half.y), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Vector3 v = WorldToViewportPoint(position);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// The inverse of WorldToViewportPoint; position.z must be the distance from the camera, since
// perspective scales x and y by it.
Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform* t = transform();
    const Vector2 half = HalfExtents();
    const float scale = _orthographic ? 1.0f : position.z;
    const Vector3 local{(position.x - 0.5f) * 2.0f * half.x * scale, (position.y - 0.5f) * 2.0f * half.y * scale,
                        position.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    const Rect r = pixelRect();
    const float vx = r.width != 0.0f ? (position.x - r.x) / r.width : 0.0f;
    const float vy = r.height != 0.0f ? (position.y - r.y) / r.height : 0.0f;
    return ViewportToWorldPoint({vx, vy, position.z});
}

// Clone depends on this list, so a new field has to be added here or copies get its default.
// _targetTexture is not carried over: a copy starts without the source's render target.
Camera::Camera(const Camera& other)
    : Behaviour(other), _orthographic(other._orthographic), _fieldOfView(other._fieldOfView),
      _orthographicSize(other._orthographicSize), _nearClipPlane(other._nearClipPlane),
      _farClipPlane(other._farClipPlane), _depth(other._depth), _rect(other._rect), _cullingMask(other._cullingMask),
      _clearFlags(other._clearFlags), _backgroundColor(other._backgroundColor),
      _layerCullDistances(other._layerCullDistances), _cullingMatrix(other._cullingMatrix),
      _cullingMatrixSet(other._cullingMatrixSet), _projectionMatrix(other._projectionMatrix),
      _projectionMatrixSet(other._projectionMatrixSet) {}

void Camera::setLayerCullDistances(const std::vector<float>& value) {
    // Checked before the first write, so a rejected list leaves the current distances unchanged.
    if (value.size() != LayerCount) throw ArgumentError("There must be one cull distance per layer (32).", "distances");
    for (std::size_t i = 0; i < value.size(); ++i)
        _layerCullDistances[i] = value[i];
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Built from position and rotation alone, so the transform's scale does not affect the view.
    const Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The world is left-handed with +z forward; GPU camera space looks down
    // -z, so z flips on the way in.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_projectionMatrixSet) return _projectionMatrix;
    const float a = aspect();
    if (_orthographic) {
        // The orthographic size is half the height: size 5 at aspect 2 spans -10 to 10 across and
        // -5 to 5 up.
        const float h = _orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, _nearClipPlane, _farClipPlane);
    }
    return glm::perspective(_fieldOfView * Deg2Rad, a, _nearClipPlane, _farClipPlane);
}

Matrix4x4 Camera::cullingMatrix() const {
    // A matrix set by hand stays in force when the camera moves; otherwise culling follows the
    // projection, including one set through setProjectionMatrix.
    return _cullingMatrixSet ? _cullingMatrix : projectionMatrix() * worldToCameraMatrix();
}

void Camera::setCullingMatrix(const Matrix4x4& value) {
    _cullingMatrix = value;
    _cullingMatrixSet = true;
}

void Camera::setProjectionMatrix(const Matrix4x4& value) {
    _projectionMatrix = value;
    _projectionMatrixSet = true;
}

void Camera::OnEnable() {
    if (RenderPipeline* p = RenderPipeline::active()) p->AddCamera(*this);
}

void Camera::OnDisable() {
    if (RenderPipeline* p = RenderPipeline::active()) p->RemoveCamera(*this);
}

void Camera::Render() {
    if (RenderPipeline* p = RenderPipeline::active()) p->RenderCamera(*this, _targetTexture.get());
}

std::unique_ptr<Component> Camera::Clone() const { return std::unique_ptr<Component>(new Camera(*this)); }

// The strings are the stored names that lookups match, so changing one cuts it off from data saved
// under the old name. _rect, the layer cull distances and the matrix overrides are not registered,
// so code that walks the fields does not see them.
void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Name("Camera")
        .Base<Behaviour>()
        .Field("_orthographic", &Camera::_orthographic)
        .Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_nearClipPlane", &Camera::_nearClipPlane)
        .Field("_farClipPlane", &Camera::_farClipPlane)
        .Field("_depth", &Camera::_depth)
        .Field("_cullingMask", &Camera::_cullingMask)
        .Field("_clearFlags", &Camera::_clearFlags)
        .Field("_backgroundColor", &Camera::_backgroundColor);
}

} // namespace Engine
