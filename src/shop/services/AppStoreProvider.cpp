/*
 * Settles the store kind while the provider is being constructed, so appStore() only returns a
 * stored value. BuildPlatform derives a platform from the compiler's predefined macros, and
 * StoreOf maps a platform to its store. An unsupported platform makes the constructor throw, so no
 * provider exists without a store.
 */
#include "shop/services/AppStoreProvider.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Shop::Services {

namespace {

AppStore StoreOf(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android:
    case RuntimePlatform::MacEditor:
    case RuntimePlatform::WindowsEditor:
    // A desktop build sells through the store stand-in as the editor does.
    case RuntimePlatform::Linux:
        return AppStore::AndroidStore;
    case RuntimePlatform::IPhone:
        return AppStore::IOSStore;
    case RuntimePlatform::Web:
        break;
    }
    // Web arrives here through its break. A value outside the enumeration does too, and its
    // message starts with "Unknown".
    throw Engine::NotSupportedError(std::string(AppStoreProvider::NameOf(platform)) + " is not supported!");
}

} // namespace

AppStoreProvider::AppStoreProvider(RuntimePlatform platform) : _appStore(StoreOf(platform)) {}

RuntimePlatform AppStoreProvider::BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::MacEditor;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsEditor;
#else
    return RuntimePlatform::Linux;
#endif
}

// The views point at string literals, so they stay valid for the whole run and callers may keep
// them.
std::string_view AppStoreProvider::NameOf(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "IPhone";
    case RuntimePlatform::MacEditor:
        return "MacEditor";
    case RuntimePlatform::WindowsEditor:
        return "WindowsEditor";
    case RuntimePlatform::Linux:
        return "Linux";
    case RuntimePlatform::Web:
        return "Web";
    }
    return "Unknown";
}

void AppStoreProvider::Reflect(Engine::TypeBuilder<AppStoreProvider>& t) {
    t.Name("AppStoreProvider").Implements<IAppStoreProvider>();
}

} // namespace Vellgate::Shop::Services
