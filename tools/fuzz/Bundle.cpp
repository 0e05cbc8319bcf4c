#include "base/Errors.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "fuzz/Fuzzing.h"

namespace Engine {
namespace {

/// A file is refused with a `FormatError`, or else what it holds can be written and read again unchanged.
void CheckFile(std::string_view file) {
    BundleContents contents;
    try {
        contents = BundleFormat::Read(file);
    } catch (const Base::FormatError&) {
        return;
    }
    const BundleContents again = BundleFormat::Read(BundleFormat::Write(contents));
    if (again.Name != contents.Name || again.Assets != contents.Assets) {
        throw Base::InvalidOperationError("the bundle changed on the way");
    }
}

/// Chance would never pass the checksum, so the input is also tried as the payload of a whole file.
void CheckBundle(std::string_view input) {
    CheckFile(input);
    CheckFile(BundleFormat::Seal(input));
}

}  // namespace
}  // namespace Engine

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Borea::Fuzz(data, size, Engine::CheckBundle);
}
