/*
 * Names the settings that links add to a chain's header list, beside the ordinary HTTP headers. A
 * link stores each as a typed value in a `std::any`, and the reader looks it up by the same
 * constant, so both must agree on the type as well as the name.
 */
#pragma once

#include <string_view>

#include "http/requests/IRequest.h"

/// Headers that carry settings from the links to the awaiters. They are never sent.
namespace Pluvo::InternalHeaders {

// Each name below must begin with this, or IsInternalHeader takes it for an ordinary header.
inline constexpr std::string_view Prefix = "X-Pluvo-";

// Holds the result given to `Complete`, which may be empty.
inline constexpr std::string_view CompletedResult = "X-Pluvo-Completed-Result";
inline constexpr std::string_view MemoryCacheEnabled = "X-Pluvo-MemoryCache-Enabled";
inline constexpr std::string_view DiskCacheEnabled = "X-Pluvo-DiskCache-Enabled";
inline constexpr std::string_view NativeCacheEnabled = "X-Pluvo-NativeCache-Enabled";
inline constexpr std::string_view CacheItemMaxAge = "X-Pluvo-CacheItem-MaxAge";
// Holds a weak pointer, so the header does not keep the receiver alive.
inline constexpr std::string_view ProgressObject = "X-Pluvo-Progress-Object";
/// Despite its name, true means readable.
inline constexpr std::string_view TextureReadable = "X-Pluvo-Texture-NonReadable";
inline constexpr std::string_view FilePath = "X-Pluvo-File-Path";
inline constexpr std::string_view FileAppend = "X-Pluvo-File-Append";
inline constexpr std::string_view FileRemoveOnAbort = "X-Pluvo-File-RemoveOnAbort";
inline constexpr std::string_view ResponseCodeOnly = "X-Pluvo-ResponseCodeOnly";
// Held as an `std::uint32_t`, which a reader must ask for exactly.
inline constexpr std::string_view AssetBundleCrc = "X-Pluvo-AssetBundle-Crc";
inline constexpr std::string_view AssetBundleHash = "X-Pluvo-AssetBundle-Hash";
inline constexpr std::string_view AssetBundleVersion = "X-Pluvo-AssetBundle-Verison";
inline constexpr std::string_view AssetBundleLoadManifest = "X-Pluvo-AssetBundle-LoadManifest";
inline constexpr std::string_view ResourcePath = "X-Pluvo-Resource-Path";
inline constexpr std::string_view CancelToken = "X-Pluvo-CancelToken";
inline constexpr std::string_view ConditionObject = "X-Pluvo-Condition-Object";
inline constexpr std::string_view HookObject = "X-Pluvo-Hook-Object";
/// Milliseconds, as an `int`.
inline constexpr std::string_view RequestTimeout = "X-Pluvo-Request-Timeout";

// The comparison is case-sensitive: "x-pluvo-..." counts as an ordinary header.
inline bool IsInternalHeader(const Header& header) {
    return header.Name.starts_with(Prefix);
}

}  // namespace Pluvo::InternalHeaders
