// The store kind per platform: the desktops sell as the Android store (the
// Linux build through the store stand-in), and an unknown platform is
// refused with its name.

#include "shop/services/AppStoreProvider.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Vellgate::Shop::Services {
namespace {

TEST(AppStoreProviderTest, EachPlatformSellsThroughItsStore) {
    struct Case {
        RuntimePlatform platform;
        AppStore store;
    };
    for (const Case& c : {
             Case{RuntimePlatform::Android, AppStore::AndroidStore},
             Case{RuntimePlatform::IPhone, AppStore::IOSStore},
             Case{RuntimePlatform::MacEditor, AppStore::AndroidStore},
             Case{RuntimePlatform::WindowsEditor, AppStore::AndroidStore},
             Case{RuntimePlatform::Linux, AppStore::AndroidStore},
         })
        EXPECT_EQ(AppStoreProvider(c.platform).appStore(), c.store) << AppStoreProvider::NameOf(c.platform);
    try {
        AppStoreProvider unsupported(RuntimePlatform::Web);
        FAIL() << "a web build has no store";
    } catch (const Engine::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "Web is not supported!");
    }
    EXPECT_EQ(AppStoreProvider(AppStoreProvider::BuildPlatform()).appStore(), AppStore::AndroidStore);
}

} // namespace
} // namespace Vellgate::Shop::Services
