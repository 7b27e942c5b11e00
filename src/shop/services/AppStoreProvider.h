#pragma once
// The store kind of the platform the game runs on, decided once at
// construction: Android and the desktops (the editor on macOS and Windows,
// and the Linux build, which sells through the store stand-in) use the
// Android store, iPhone the iOS store.
//
// Fails: any other platform is NotSupportedError "{0} is not supported!"
// with the platform's name.

#include "shop/services/IAppStoreProvider.h"

#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Shop::Services {

enum class RuntimePlatform { Android, IPhone, MacEditor, WindowsEditor, Linux, Web };

class AppStoreProvider final : public IAppStoreProvider {
public:
    explicit AppStoreProvider(RuntimePlatform platform);

    AppStore appStore() const override { return _appStore; }
    // The platform this build runs on.
    static RuntimePlatform BuildPlatform();
    static std::string_view NameOf(RuntimePlatform platform);
    static void Reflect(Engine::TypeBuilder<AppStoreProvider>& t);

private:
    AppStore _appStore;
};

} // namespace Vellgate::Shop::Services
