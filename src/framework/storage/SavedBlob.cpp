#include "framework/storage/SavedBlob.h"

#include "base/Text.h"
#include "model/migrate/MigrateResults.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/LocalUser.h"
#include "model/user/Properties.h"
#include "model/world/WorldsWrapper.h"

namespace Tarnis::SavedBlob {
namespace {

/// The records that may stand where the blob holds a value of any type.
KnownRecords SavedRecords() {
    return KnownRecordsOf<Borea::WorldsWrapper, LocalUser, Borea::Properties, MigrateResultsWrapper,
                          Borea::ParamsWrapper>();
}

/// Gives the records that were renamed their present names. The comma makes each match a whole name in a type tag.
std::string ContentMigrated(std::string text) {
    for (const std::string name : {"Borea.Models.Quest", "Borea.Models.Sick", "Borea.Models.Cutscene"}) {
        text = Replace(text, name + ",", name + "Value,");
    }
    return text;
}

}  // namespace

AnyValue::Dictionary Read(std::string_view text) {
    if (text.empty()) return {};
    return FromJson<AnyValue::Dictionary>(ContentMigrated(std::string(text)), JsonSettings::Save, SavedRecords());
}

std::string Write(const AnyValue::Dictionary& values) {
    return ToJson(values, JsonSettings::Save);
}

}  // namespace Tarnis::SavedBlob
