// The exception policy over a running engine, the package signature and
// the start-up checkpoints.

#include "app/build/AndroidSignatureProvider.h"
#include "app/build/ExceptionHandler.h"
#include "app/build/LoadingStats.h"
#include "engine/base/Base64.h"
#include "engine/base/Sha256.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vellgate::App::Build;

namespace {

class ExceptionPolicyTest : public ::testing::Test {
protected:
    // The order matters: old console and handler state is cleared first, and the policy is
    // installed once the runtime it acts on exists.
    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        ExceptionHandler::ResetForTests();
        _runtime = std::make_unique<Engine::Runtime>();
        ExceptionHandler::Initialize();
    }
    // In reverse, the handler is reset while the runtime is still alive.
    void TearDown() override {
        ExceptionHandler::ResetForTests();
        _runtime.reset();
    }
    std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(ExceptionPolicyTest, HandledExceptionSurvivesTheNextOneEndsTheApp) {
    ExceptionHandler::LogHandledException(std::runtime_error("expected"));
    _runtime->RunFrame();
    EXPECT_FALSE(_runtime->loop().quitRequested());

    Engine::Console::LogError("an ordinary error does not end anything");
    EXPECT_FALSE(_runtime->loop().quitRequested());

    // Logged directly, without LogHandledException, so it counts as unhandled. The request to quit
    // is there at once; the exit code is read after one more frame.
    Engine::Console::LogException(std::runtime_error("unexpected"));
    EXPECT_TRUE(_runtime->loop().quitRequested());
    _runtime->RunFrame();
    EXPECT_EQ(_runtime->loop().exitCode(), 1);
}

// The expected value worked out independently: SHA-256 over the raw bytes of the text, then
// Base64.
std::string Digest(const std::string& text) {
    const auto d = Engine::Sha256::HashData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return Engine::Base64::Encode(d);
}

TEST(SignatureTest, DigestOfNameSignatureAndHash) {
    // The hash code is written as upper-case hex of its 32 bits without leading zeros: -2 becomes
    // FFFFFFFE and 255 becomes FF. Every part ends with a line break, the last one too.
    PackageSignatureInfo info{"com.example.game", {{"30820abc", -2}}};
    EXPECT_EQ(AndroidSignatureProvider::ComputeSignature(info), Digest("com.example.game\n30820abc\nFFFFFFFE\n"));
    info.signatures[0].hashCode = 255;
    EXPECT_EQ(AndroidSignatureProvider([&] { return info; }).packageSignature(),
              Digest("com.example.game\n30820abc\nFF\n"));
    Engine::Console::setEcho(false);
    // An exception while reading the package info does not get out; the signature is then empty.
    EXPECT_EQ(AndroidSignatureProvider([]() -> PackageSignatureInfo {
                  throw std::runtime_error("no bridge");
              }).packageSignature(),
              "");
}

TEST(LoadingStatsTest, RecordsOnlyWhenSwitchedOn) {
    // Captured by reference, so assigning to it moves the clock for both objects.
    float now = 0;
    LoadingStats off(false, [&] { return now; });
    off.SetCheckpoint("Start");
    EXPECT_EQ(off.GetFormattedLog(), "");

    LoadingStats on(true, [&] { return now; });
    now = 1.25f;
    on.SetCheckpoint("Start");
    now = 3.5f;
    on.SetCheckpoint("ISaveGame");
    // Each row holds the name, the time and the time since the previous row, the first counting
    // from 0. 3.5 - 1.25 is 2.25; it and 1.25 are exact in binary, and such ties round to the even
    // digit, giving 2.2 and 1.2.
    EXPECT_EQ(on.GetFormattedLog(), "Start;1.2;1.2\nISaveGame;3.5;2.2\n");
}

} // namespace
