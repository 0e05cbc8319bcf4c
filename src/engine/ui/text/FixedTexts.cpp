/*
 * Answers text keys through one stored function, either handed in or built from the cooked JSON
 * tables, whose entries it then owns. Setting a lookup tells the listeners, but the English one
 * that Resolve makes at first need is stored silently.
 */
#include "engine/ui/text/FixedTexts.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/ui/text/LineBreaker.h"

namespace Engine {
namespace {

constexpr std::string_view English = "default";

FixedTexts::Lookup CookedLookup(std::string_view code) {
    std::map<std::string, std::string, std::less<>> texts;
    // English is read first, so the chosen language overwrites the keys it has and the rest stay
    // English. A table that cannot be read counts as empty.
    for (const std::string_view table : {English, code}) {
        const auto file = App().Assets().Read(fmt::format("strings/strings-{}.json", table));
        const auto entries = nlohmann::json::parse(file.value_or("{}"));
        for (const auto& [key, text] : entries.items()) texts[key] = text;
    }
    return [texts = std::move(texts)](std::string_view key) {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string(key) : found->second;
    };
}

}  // namespace

void FixedTexts::SetLookup(Lookup lookup) {
    _lookup = std::move(lookup);
    _changed.OnNext();
}

void FixedTexts::UseLanguage(std::string_view code) {
    // The breaker changes first, since listeners told by SetLookup may lay out their texts at
    // once.
    App().Instance<LineBreaker>().UseLanguage(code);
    SetLookup(CookedLookup(code));
}

std::string FixedTexts::Resolve(std::string_view key) {
    if (!_lookup) _lookup = CookedLookup(English);
    return _lookup(key);
}

}  // namespace Engine
