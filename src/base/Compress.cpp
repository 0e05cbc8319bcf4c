#include "base/Compress.h"

#define ZLIB_CONST
#include <brotli/decode.h>
#include <brotli/encode.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "base/Errors.h"

namespace Base::Compress {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// zlib's largest window, plus the 16 that asks for gzip framing.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int GzipMemoryLevel = 8;
constexpr int BrotliQuality = 4;

std::string EncodeBase64(ByteView bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const std::uint8_t byte : bytes) {
        bits = (bits << 8) | byte;
        for (count += 8; count >= 6; count -= 6) text += Base64Digits[(bits >> (count - 6)) & 63];
    }
    if (count > 0) text += Base64Digits[(bits << (6 - count)) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

Bytes DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError("the base64 text is cut short");
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    Bytes bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : text) {
        const auto value = Base64Digits.find(digit);
        if (value == std::string_view::npos) throw FormatError("the text is not base64");
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        if (count < 8) continue;
        count -= 8;
        bytes.push_back(static_cast<std::uint8_t>(bits >> count));
    }
    return bytes;
}

/// Enlarges a buffer that inflating has filled, and returns the new room.
std::span<std::uint8_t> Grow(Bytes& inflated) {
    const std::size_t used = inflated.size();
    if (used >= MaxInflatedSize) throw FormatError("the compressed data inflates beyond its limit");
    inflated.resize(std::clamp<std::size_t>(used * 2, 4096, MaxInflatedSize));
    return std::span(inflated).subspan(used);
}

}  // namespace

Bytes AsBytes(ByteView bytes, CompressType type) {
    if (type == CompressType::Gzip) return GzipAsBytes(bytes);
    if (type == CompressType::Brotli) return BrotliAsBytes(bytes);
    return {bytes.begin(), bytes.end()};
}

Bytes FromBytes(ByteView bytes, CompressType type) {
    if (type == CompressType::Gzip) return GzipFromBytes(bytes);
    if (type == CompressType::Brotli) return BrotliFromBytes(bytes);
    return {bytes.begin(), bytes.end()};
}

std::string AsString(std::string_view text, CompressType type) {
    return EncodeBase64(AsBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, type));
}

std::string FromString(std::string_view base64, CompressType type) {
    const Bytes bytes = FromBytes(DecodeBase64(base64), type);
    return {bytes.begin(), bytes.end()};
}

Bytes GzipAsBytes(ByteView bytes) {
    z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, GzipMemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw InvalidOperationError("gzip compression could not start");
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending{&stream, deflateEnd};

    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw InvalidOperationError("gzip compression failed");
    packed.resize(stream.total_out);
    return packed;
}

Bytes GzipFromBytes(ByteView bytes) {
    z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw InvalidOperationError("gzip inflation could not start");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending{&stream, inflateEnd};

    Bytes inflated;
    int status = Z_OK;
    while (status == Z_OK && stream.avail_out == 0) {
        const auto room = Grow(inflated);
        stream.next_out = room.data();
        stream.avail_out = static_cast<uInt>(room.size());
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END) throw FormatError("the gzip data is damaged or cut short");
    inflated.resize(stream.total_out);
    return inflated;
}

Bytes BrotliAsBytes(ByteView bytes) {
    std::size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
    Bytes packed(size);
    if (!BrotliEncoderCompress(BrotliQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(), bytes.data(),
                               &size, packed.data())) {
        throw InvalidOperationError("Brotli compression failed");
    }
    packed.resize(size);
    return packed;
}

Bytes BrotliFromBytes(ByteView bytes) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder{
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance};
    if (!decoder) throw InvalidOperationError("Brotli inflation could not start");

    Bytes inflated;
    const std::uint8_t* input = bytes.data();
    std::size_t inputLeft = bytes.size();
    std::size_t total = 0;
    auto status = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (status == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        const auto room = Grow(inflated);
        std::uint8_t* output = room.data();
        std::size_t outputLeft = room.size();
        status = BrotliDecoderDecompressStream(decoder.get(), &inputLeft, &input, &outputLeft, &output, &total);
    }
    if (status != BROTLI_DECODER_RESULT_SUCCESS) throw FormatError("the Brotli data is damaged or cut short");
    inflated.resize(total);
    return inflated;
}

}  // namespace Base::Compress
