/*
 * Keeps the noted names in one table for the whole process, as a sorted set for each kind, behind
 * a mutex. Note and Of both work on the current table, which SetAside swaps for an empty one while
 * its hold lives.
 */
#include "engine/scene/CodeNames.h"

#include <map>
#include <mutex>
#include <set>

#include "base/Errors.h"

namespace Engine {
namespace {

using Names = std::map<std::string, std::set<std::string>, std::less<>>;

struct Noted {
    std::mutex Lock;
    Names Program;
    /// While the program's names are set aside, what is noted meanwhile.
    std::unique_ptr<Names> Aside;

    // The caller must hold Lock, also for as long as it uses the result.
    Names& Current() { return Aside ? *Aside : Program; }
};

/// Made on first use, as the first name is noted, whichever initialiser runs first.
Noted& NotedNames() {
    static Noted noted;
    return noted;
}

}  // namespace

bool CodeNames::Note(std::string_view kind, std::string_view name) {
    Noted& noted = NotedNames();
    const std::lock_guard lock(noted.Lock);
    Names& current = noted.Current();
    // Searches by the view itself, so a string for the kind is made only when the kind is new.
    auto names = current.find(kind);
    if (names == current.end()) names = current.emplace(std::string(kind), std::set<std::string>{}).first;
    names->second.emplace(name);
    return true;
}

std::vector<std::string> CodeNames::Of(std::string_view kind) {
    Noted& noted = NotedNames();
    const std::lock_guard lock(noted.Lock);
    const Names& current = noted.Current();
    const auto names = current.find(kind);
    if (names == current.end()) return {};
    return {names->second.begin(), names->second.end()};
}

std::shared_ptr<void> CodeNames::SetAside() {
    Noted& noted = NotedNames();
    const std::lock_guard lock(noted.Lock);
    if (noted.Aside) throw Base::InvalidOperationError("the program's names are set aside already");
    noted.Aside = std::make_unique<Names>();
    // A shared pointer to null still runs its deleter when the last copy goes. Names noted during
    // the hold are dropped then, and the program's count again.
    return std::shared_ptr<void>(nullptr, [](void*) {
        Noted& held = NotedNames();
        const std::lock_guard lock(held.Lock);
        held.Aside.reset();
    });
}

}  // namespace Engine
