#pragma once
// The base of the cameras that draw rendered images: the images announced
// to it (a set, registering twice or withdrawing an unknown image is
// harmless) and its initialization, first on its first frame and again at
// each later enabling (the first enabling, before the first frame, does
// nothing).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "ui/core/ViewServices.h"

#include <algorithm>
#include <vector>

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Presentation {

// The UI system both image cameras hook into: the one handed in for tests,
// else the view services' (null while none is installed).
Core::IUISystem* ImageCameraUISystem();
void SetImageCameraUISystemForTests(Core::IUISystem* system);

// The one camera of a kind that images share: the one handed in for tests,
// else the view services' answer, asked again once the one found has been
// destroyed (null while no services are installed).
template <class TCamera>
class SharedImageCamera {
public:
    TCamera* get() {
        if (TCamera* camera = _camera.get()) return camera;
        if (_handedIn || !Core::ViewServices::installed()) return nullptr;
        _camera = Core::ViewServices::Get<TCamera>().get();
        return _camera.get();
    }
    void SetForTests(TCamera* camera) {
        _camera = camera;
        _handedIn = camera != nullptr;
    }

private:
    Engine::Handle<TCamera> _camera;
    bool _handedIn = false;
};

template <class T>
class ImageRenderCamera : public Engine::Behaviour {
public:
    void RegisterImage(T* image) {
        if (image && std::find(_registeredImages.begin(), _registeredImages.end(), image) == _registeredImages.end())
            _registeredImages.push_back(image);
    }
    void DeregisterImage(T* image) {
        _registeredImages.erase(std::remove(_registeredImages.begin(), _registeredImages.end(), image),
                                _registeredImages.end());
    }
    const std::vector<T*>& registeredImages() const { return _registeredImages; }
    bool firstInitialize() const { return _firstInitialize; }

    virtual void Initialize() = 0;

protected:
    ImageRenderCamera() = default;
    ImageRenderCamera(const ImageRenderCamera& other) : Engine::Behaviour(other) {}

    void Start() override {
        Initialize();
        _firstInitialize = false;
    }
    void OnEnable() override {
        if (!_firstInitialize) Initialize();
    }

    std::vector<T*> _registeredImages;
    bool _firstInitialize = true;
};

} // namespace Vellgate::UI::Presentation
