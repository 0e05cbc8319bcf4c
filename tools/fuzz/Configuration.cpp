#include "base/RecordJson.h"
#include "fuzz/Fuzzing.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {
namespace {

/// Calls each of an entry's parsers, which may refuse its text but not crash.
template <class Section, class Entry>
void ParseAll(const Shared<Section>& section, List<Entry> Section::* entries, auto... parsers) {
    if (!section) return;
    for (const auto& entry : (*section).*entries) (Guarded([&] { std::invoke(parsers, *entry); }), ...);
}

/// A text is refused with a `FormatError`, or else it can be written and its compact texts can be parsed.
void CheckConfiguration(std::string_view text) {
    Shared<ParamsWrapper> params;
    try {
        params = FromJson<ParamsWrapper>(text);
    } catch (const FormatError&) {
        return;
    }
    if (!params) return;
    ToJson(params);
    ParseAll(params->Hurdles, &HurdlesWrapper::Values, &HurdleValue::DisplayLevels, &HurdleValue::EmitLevels);
    ParseAll(params->Buildings, &BuildingsWrapper::Values, &BuildingValue::StateValues);
    ParseAll(params->Sinks, &SinksWrapper::Values, &SinkValue::UnlockedObjects);
    ParseAll(params->Expeditions, &ExpeditionsWrapper::Levels, &ExpeditionLevel::Version);
    ParseAll(params->Enemies, &EnemiesWrapper::Entries, &EnemyEntry::Attack, &EnemyEntry::Escape, &EnemyEntry::Detect);
    ParseAll(params->Enemies, &EnemiesWrapper::Areas, &EnemyAreaEntry::EnemyIds);
}

}  // namespace
}  // namespace Borea

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Borea::Fuzz(data, size, Borea::CheckConfiguration);
}
