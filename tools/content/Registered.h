#pragma once

#include <algorithm>
#include <source_location>
#include <vector>

namespace Tools {

/// Adds a `Command`, `CookStep` or `Rule` to the tool. Define one as a constant in any source file of the tool:
///     const Registered<Rule> rule{{.Name = "sounds", .Run = CheckSounds}};
template <class T>
class Registered : public T {
public:
    explicit Registered(T entry, std::source_location where = std::source_location::current())
        : T(std::move(entry)), SourceFile(where.file_name()) {
        Entries().insert(std::ranges::upper_bound(Entries(), this->Name, {}, &T::Name), this);
    }
    Registered(const Registered&) = delete;

    /// In order of name. Complete before `main` starts.
    static const std::vector<const Registered*>& All() { return Entries(); }

    const char* SourceFile;

private:
    static std::vector<const Registered*>& Entries() {
        static std::vector<const Registered*> entries;
        return entries;
    }
};

}  // namespace Tools
