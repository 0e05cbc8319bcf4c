#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Subject.h"

namespace Engine {

/// Turns the keys that templates give their texts into words: `Instance<FixedTexts>()`.
class FixedTexts {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    /// The game hands over its localisation here. Texts that show a key follow at once.
    void SetLookup(Lookup lookup);

    /// Looks keys up in the cooked table of a language, then in English, as it does at first for English alone.
    /// A key that neither has stands for itself. Lines break by that language's rules from then on.
    void UseLanguage(std::string_view code);

    std::string Resolve(std::string_view key);
    Base::Observable<> ChangeListener() const { return _changed; }

private:
    Lookup _lookup;
    Base::Subject<> _changed;
};

}  // namespace Engine
