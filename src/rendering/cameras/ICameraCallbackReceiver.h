#pragma once
// Something that wants a camera's moments around its drawing, told the
// layer of the camera's object: first OnPreRenderCamera, then
// OnPostRenderCamera.

namespace Vellgate::Rendering {

class ICameraCallbackReceiver {
public:
    virtual ~ICameraCallbackReceiver() = default;
    virtual void OnPreRenderCamera(int layer) = 0;
    virtual void OnPostRenderCamera(int layer) = 0;
};

} // namespace Vellgate::Rendering
