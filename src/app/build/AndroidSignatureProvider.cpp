/*
 * Builds the signature text from the platform's package data, hashes it and keeps the Base64
 * result for the object's lifetime. The constructor catches every failure, including an empty
 * lookup function, so callers see only a string that may be empty.
 */
#include "app/build/AndroidSignatureProvider.h"

#include "core/logging/Log.h"
#include "engine/base/Base64.h"
#include "engine/base/Errors.h"
#include "engine/base/Sha256.h"

#include <fmt/format.h>
#include <span>

namespace Vellgate::App::Build {

namespace {

const std::shared_ptr<Core::Logging::Log>& Logger() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("AndroidSignatureProvider");
    return instance;
}

} // namespace

AndroidSignatureProvider::AndroidSignatureProvider(const PackageLookup& lookup) {
    try {
        if (!lookup) throw Engine::ArgumentNullError("lookup");
        _packageSignature = ComputeSignature(lookup());
    } catch (...) {
        Logger()->Error("Could not read the package signature: " + Engine::DescribeException(std::current_exception()));
        _packageSignature.clear();
    }
}

std::string AndroidSignatureProvider::ComputeSignature(const PackageSignatureInfo& info) {
    std::string text = info.packageName + "\n";
    for (const auto& signature : info.signatures) {
        text += signature.text + "\n";
        // The unsigned cast gives negative hash codes their two's complement form: -1 becomes
        // FFFFFFFF, not -1. Digits are not padded, so 10 becomes A. The order of the signatures
        // also changes the digest.
        text += fmt::format("{:X}", static_cast<std::uint32_t>(signature.hashCode)) + "\n";
    }
    const auto digest = Engine::Sha256::HashData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return Engine::Base64::Encode(digest);
}

} // namespace Vellgate::App::Build
