/*
 * Checks that the error types keep their message, parameter name and kind, and that an inner error
 * stored as an exception_ptr can be turned back into its text.
 */
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(Errors, CarryMessageParameterAndInner) {
    Engine::ArgumentNullError nullError("saveGame");
    EXPECT_STREQ(nullError.what(), "Value cannot be null.");
    EXPECT_EQ(nullError.paramName(), "saveGame");

    auto inner = std::make_exception_ptr(Engine::IOError("disk full"));
    Engine::InvalidDataError wrapped("Corrupt file", inner);
    EXPECT_EQ(wrapped.message(), "Corrupt file");
    EXPECT_EQ(Engine::DescribeException(wrapped.inner()), "disk full");
    EXPECT_STREQ(wrapped.kindName(), "InvalidDataError");
}

} // namespace
