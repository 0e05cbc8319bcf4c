#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "model/Model.h"

namespace Tarnis {

BOREA_ENUM(MigrateResultType, Success, Failure);

/// One attempt at a migration.
struct MigrateActionResult {
    static constexpr std::string_view Namespace = "Tarnis.Migrate";

    /// The application's version at the attempt.
    std::string Version;
    std::string ActionId;
    MigrateResultType Result{};
    DateTime CompletedAt;
    /// The failure, if it was one.
    std::string Notes;

    static void Fields(auto&& field) {
        field("version", &MigrateActionResult::Version);
        field("actionId", &MigrateActionResult::ActionId);
        field("result", &MigrateActionResult::Result);
        field("completedAt", &MigrateActionResult::CompletedAt);
        field("notes", &MigrateActionResult::Notes);
    }
};

/// Every attempt so far, oldest first.
struct MigrateResultsWrapper {
    static constexpr std::string_view Namespace = "Tarnis.Migrate";

    static Shared<MigrateResultsWrapper> Default() {
        return Share(MigrateResultsWrapper{List<MigrateActionResult>::Empty()});
    }

    List<MigrateActionResult> Results;

    static void Fields(auto&& field) { field("results", &MigrateResultsWrapper::Results); }
};

/// A new record with one more attempt. The old one may be absent.
inline Shared<MigrateResultsWrapper> AppendSafe(const Shared<MigrateResultsWrapper>& wrapper,
                                                MigrateActionResult result) {
    const List<MigrateActionResult> earlier = wrapper ? wrapper->Results : nullptr;
    return Share(MigrateResultsWrapper{earlier.With(Share(std::move(result)))});
}

}  // namespace Tarnis
