/*
 * Opens a disk cache over a journal made from fuzz input and checks that it still stores a value.
 * Each input is tried twice, as the whole journal and as what follows a proper header, each time
 * in a new temporary folder.
 */
#include "engine/platform/Files.h"
#include "fuzz/Fuzzing.h"
#include "http/caches/disk/JournalLruCache.h"
#include "support/TemporaryFolder.h"

namespace Pluvo {
namespace {

/// Whatever the journal holds, the cache opens, keeps a new value across a restart and deletes nothing outside.
void CheckOpening(const std::string& journal) {
    const Base::TemporaryFolder folder;
    const JournalLruCache::Settings settings{.Directory = folder / "cache", .MaxSize = 100};
    Engine::Files::Write(settings.Directory / Journal::JournalFile, journal);
    // This lies beside the cache folder, where an entry named "../a" would have its file.
    Engine::Files::Write(folder / "a.0", "outside");
    {
        // The block ends the editor before the cache is opened again.
        const auto editor = JournalLruCache::Open(settings)->Edit("a");
        editor->Put("value");
        editor->Commit();
    }
    auto snapshot = JournalLruCache::Open(settings)->Get("a");
    if (!snapshot || snapshot->StringAt(0) != "value") throw Base::InvalidOperationError("the value was lost");
    if (!std::filesystem::exists(folder / "a.0")) throw Base::InvalidOperationError("a file outside was deleted");
}

void CheckJournal(std::string_view input) {
    CheckOpening(std::string(input));
    CheckOpening(JournalFormat::HeaderText(1, 1).append(input));
}

}  // namespace
}  // namespace Pluvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Borea::Fuzz(data, size, Pluvo::CheckJournal);
}
