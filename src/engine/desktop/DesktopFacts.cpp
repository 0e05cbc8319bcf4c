/*
 * Gathers the language, processor count, memory and folders from environment variables and
 * sysconf.
 */
#include "engine/desktop/DesktopFacts.h"

#include <unistd.h>

#include <cstdlib>

#include "base/Errors.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative path in the variable is ignored, as if it were unset, and the folder in the home is
// used.
fs::path XdgFolder(const char* variable, std::string_view defaultInHome) {
    if (const fs::path chosen = Variable(variable); chosen.is_absolute()) return chosen;
    if (const fs::path home = Variable("HOME"); !home.empty()) return home / defaultInHome;
    throw Base::IoError("there is no home folder to keep the data in");
}

/// "pt_BR.UTF-8" gives "pt".
std::string SystemLanguage() {
    // The first variable that is not empty decides, even if its value is of no use: "C" gives "en"
    // without a look at the rest.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Variable(name);
        if (locale.empty()) continue;
        // The colon ends the first entry of a list, so "de:fr" gives "de". A code of three letters
        // falls back to "en".
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
        return std::string(code.size() == 2 ? code : "en");
    }
    return "en";
}

/// The kernel keeps some for itself, so what is installed is the next whole gigabyte.
int InstalledMegabytes() {
    constexpr long Gigabyte = 1L << 30;
    // Rounds up: 15.5 gigabytes reported become 16, given as 16384 megabytes.
    const long bytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
    return static_cast<int>((bytes + Gigabyte - 1) / Gigabyte * 1024);
}

}  // namespace

PlatformFacts ReadDesktopFacts(std::string_view folderName, const fs::path& dataFolder) {
    PlatformFacts facts{.SystemLanguage = SystemLanguage(),
                        .ProcessorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
                        .MemoryMegabytes = InstalledMegabytes()};
    facts.DataFolder =
        dataFolder.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") / folderName : fs::absolute(dataFolder);
    facts.CacheFolder = facts.DataFolder / "cache";
    return facts;
}

}  // namespace Engine
