#include "base/AnyValue.h"
#include "base/Clock.h"
#include "framework/migrate/MigrateResults.h"
#include "fuzz/Fuzzing.h"
#include "model/user/LocalUser.h"
#include "model/user/Properties.h"
#include "world/WorldsWrapper.h"

namespace Borea {
namespace {

AnyValue Load(std::string_view text) {
    return FromJson<AnyValue>(
        text, JsonSettings::Save,
        KnownRecordsOf<WorldsWrapper, World, Tarnis::LocalUser, Properties, MigrateResultsWrapper>());
}

std::string Save(const AnyValue& value) {
    return ToJson(value, JsonSettings::Save);
}

/// A text is refused with a `FormatError`, or else what it holds can be saved and loaded again, and soon stops
/// changing.
void CheckSave(std::string_view text) {
    Runtime::Current().Provide<Clock>(std::make_shared<ManualClock>(DateTime{2025, 1, 15}, TimeSpan::FromHours(2)));
    AnyValue loaded;
    try {
        loaded = Load(text);
    } catch (const FormatError&) {
        return;
    }
    const std::string settled = Save(Load(Save(Load(Save(loaded)))));
    if (Save(Load(settled)) != settled) throw InvalidOperationError("the save changes with every load");
}

}  // namespace
}  // namespace Borea

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Borea::Fuzz(data, size, Borea::CheckSave);
}
