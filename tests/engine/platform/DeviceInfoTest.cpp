/*
 * Checks how a POSIX locale name turns into a culture name with its language and region, and that
 * the device information takes language and country from its culture. The figures read from the
 * running system are only tested for plausibility, apart from the system's name, which must be
 * Linux.
 */
#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>

namespace {

using Engine::CultureInfo;

TEST(CultureInfo, NamesFromPosixLocalesAndTheirParts) {
    struct Case {
        const char* locale;
        const char* name;
        const char* language;
        const char* region;
    };
    // The encoding after the dot and the modifier after the @ are dropped, and underscores become
    // hyphens. With three parts the region is the last one: zh_Hans_CN gives CN, not Hans.
    const Case cases[] = {
        {"", "", "iv", ""},
        {"C", "", "iv", ""},
        {"POSIX", "", "iv", ""},
        {"C.UTF-8", "", "iv", ""},
        {"da_DK.UTF-8", "da-DK", "da", "DK"},
        {"pt_BR@euro", "pt-BR", "pt", "BR"},
        {"de", "de", "de", ""},
        {"zh_Hans_CN.UTF-8", "zh-Hans-CN", "zh", "CN"},
        {"sr_RS@latin", "sr-RS", "sr", "RS"},
    };
    for (const auto& c : cases) {
        const CultureInfo culture = CultureInfo::FromPosixLocale(c.locale);
        EXPECT_EQ(culture.name(), c.name) << c.locale;
        EXPECT_EQ(culture.twoLetterIsoLanguageName(), c.language) << c.locale;
        EXPECT_EQ(culture.regionName(), c.region) << c.locale;
    }
}

TEST(DeviceInfo, SystemFiguresArePlausible) {
    const auto info = Engine::DeviceInfo::FromSystem();
    EXPECT_EQ(info.operatingSystem, "Linux");
    EXPECT_FALSE(info.operatingSystemVersion.empty());
    EXPECT_GT(info.systemMemorySize, 0);
    EXPECT_GE(info.processorCount, 1);
}

TEST(DeviceInfo, LanguageAndCountryComeFromTheCulture) {
    Engine::DeviceInfo info;
    // Without a culture set the language is empty, not the "iv" that an empty locale yields above.
    EXPECT_EQ(info.language(), "");
    info.culture = CultureInfo("pt-BR");
    EXPECT_EQ(info.language(), "pt");
    EXPECT_EQ(info.country(), "BR");
}

} // namespace
