/*
 * Checks that Uri splits and normalises absolute URIs, refuses malformed ones with FormatError and
 * percent-encodes data strings.
 */
#include "engine/net/Uri.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(UriTest, SplitsAbsoluteUris) {
    // Scheme and host come back in lower case, while the user part keeps its case.
    const Uri uri("HTTPS://User@Example.TEST:8443/a/b?x=1#frag");
    EXPECT_EQ(uri.scheme(), "https");
    EXPECT_EQ(uri.host(), "example.test");
    EXPECT_EQ(uri.port(), 8443);
    EXPECT_EQ(uri.path(), "/a/b");
    EXPECT_EQ(uri.query(), "?x=1");
    EXPECT_EQ(uri.fragment(), "#frag");
    EXPECT_EQ(uri.absoluteUri(), "https://User@example.test:8443/a/b?x=1#frag");
    // The scheme's default port is dropped and an empty path becomes a slash.
    EXPECT_EQ(Uri("http://example.test:80").absoluteUri(), "http://example.test/");
    EXPECT_EQ(Uri("http://[::1]:9/").host(), "[::1]");
    EXPECT_EQ(Uri("http://h/p").WithQuery("?q").absoluteUri(), "http://h/p?q");
}

TEST(UriTest, RejectsWhatIsNotAnAbsoluteUri) {
    for (const char* bad :
         {"", "example.test/path", "http://", "http://h:99999/", "http://h:x/", "http://a b/", "://h/"}) {
        EXPECT_THROW(Uri{bad}, FormatError) << bad;
    }
}

TEST(UriTest, EscapesAllButUnreserved) {
    // Escaping works on UTF-8 bytes, so one accented letter becomes two escapes.
    EXPECT_EQ(Uri::EscapeDataString("A B&c=d/~._-\xC3\xA9"), "A%20B%26c%3Dd%2F~._-%C3%A9");
}

} // namespace
} // namespace Engine
