#include "engine/base/HashAlgorithm.h"

#include "engine/base/Errors.h"
#include "engine/base/Stream.h"

#include <array>
#include <cstring>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace Engine {

namespace {

constexpr const char* BoundsMessage =
    "Offset and length were out of bounds for the array or count is greater than the number of elements "
    "from index to the end of the source collection.";

void CheckRange(std::size_t size, std::size_t offset, std::size_t count) {
    if (offset > size || count > size - offset) throw ArgumentError(BoundsMessage);
}

[[noreturn]] void ThrowLibraryFailure(const char* what) {
    char text[256] = "unknown error";
    unsigned long code = ERR_get_error();
    if (code != 0) ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    throw InvalidOperationError(std::string("The digest library failed to ") + what + ": " + text);
}

} // namespace

HashAlgorithm::HashAlgorithm(evp_md_st* md, const char* objectName) : _md(md), _objectName(objectName) {
    if (_md == nullptr) ThrowLibraryFailure("load the digest");
    _ctx = EVP_MD_CTX_new();
    if (_ctx == nullptr) {
        EVP_MD_free(_md);
        ThrowLibraryFailure("create a digest context");
    }
    _hashSizeBits = EVP_MD_get_size(_md) * 8;
}

HashAlgorithm::~HashAlgorithm() {
    Dispose();
}

void HashAlgorithm::Dispose() {
    if (_ctx == nullptr) return;
    EVP_MD_CTX_free(_ctx);
    EVP_MD_free(_md);
    _ctx = nullptr;
    _md = nullptr;
}

void HashAlgorithm::ThrowIfDisposed() const {
    if (_ctx == nullptr) throw ObjectDisposedError(_objectName);
}

void HashAlgorithm::Initialize() {
    ThrowIfDisposed();
    _started = false;
    _finalized = false;
}

void HashAlgorithm::BeginIfNeeded() {
    if (_started) return;
    // Reusing the context with the same fetched digest keeps its provider
    // state, so a new message costs no allocation.
    if (EVP_DigestInit_ex2(_ctx, _md, nullptr) != 1) ThrowLibraryFailure("start a digest");
    _started = true;
    _finalized = false;
}

void HashAlgorithm::Update(const std::uint8_t* data, std::size_t count) {
    BeginIfNeeded();
    if (count > 0 && EVP_DigestUpdate(_ctx, data, count) != 1) ThrowLibraryFailure("digest a block");
}

void HashAlgorithm::Finish() {
    BeginIfNeeded();
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(_ctx, _digest, &size) != 1) ThrowLibraryFailure("finish a digest");
    _started = false;
    _finalized = true;
}

std::size_t HashAlgorithm::TransformBlock(std::span<const std::uint8_t> input, std::size_t inputOffset,
                                          std::size_t inputCount, std::span<std::uint8_t> output,
                                          std::size_t outputOffset) {
    ThrowIfDisposed();
    CheckRange(input.size(), inputOffset, inputCount);
    if (!output.empty()) CheckRange(output.size(), outputOffset, inputCount);
    Update(input.data() + inputOffset, inputCount);
    if (!output.empty() && (output.data() + outputOffset != input.data() + inputOffset))
        std::memmove(output.data() + outputOffset, input.data() + inputOffset, inputCount);
    return inputCount;
}

void HashAlgorithm::TransformBlock(std::span<const std::uint8_t> data) {
    ThrowIfDisposed();
    Update(data.data(), data.size());
}

std::vector<std::uint8_t> HashAlgorithm::TransformFinalBlock(std::span<const std::uint8_t> input,
                                                             std::size_t inputOffset, std::size_t inputCount) {
    ThrowIfDisposed();
    CheckRange(input.size(), inputOffset, inputCount);
    Update(input.data() + inputOffset, inputCount);
    Finish();
    return std::vector<std::uint8_t>(input.begin() + static_cast<std::ptrdiff_t>(inputOffset),
                                     input.begin() + static_cast<std::ptrdiff_t>(inputOffset + inputCount));
}

void HashAlgorithm::TransformFinalBlock(std::span<const std::uint8_t> data) {
    ThrowIfDisposed();
    Update(data.data(), data.size());
    Finish();
}

std::span<const std::uint8_t> HashAlgorithm::hash() const {
    ThrowIfDisposed();
    if (!_finalized) throw InvalidOperationError("Hash must be finalized before the hash value is retrieved.");
    return {_digest, hashSizeBytes()};
}

std::vector<std::uint8_t> HashAlgorithm::ComputeHash(std::span<const std::uint8_t> data) {
    TransformFinalBlock(data);
    auto h = hash();
    return {h.begin(), h.end()};
}

std::vector<std::uint8_t> HashAlgorithm::ComputeHash(std::span<const std::uint8_t> data, std::size_t offset,
                                                     std::size_t count) {
    ThrowIfDisposed();
    CheckRange(data.size(), offset, count);
    return ComputeHash(data.subspan(offset, count));
}

std::vector<std::uint8_t> HashAlgorithm::ComputeHash(Stream& stream) {
    ThrowIfDisposed();
    std::array<std::uint8_t, 4096> chunk;
    for (;;) {
        std::size_t n = stream.Read(chunk);
        if (n == 0) break;
        Update(chunk.data(), n);
    }
    return ComputeHash(std::span<const std::uint8_t>{});
}

} // namespace Engine
