/*
 * Brings stored data up to date by checking each registered action against the current version and
 * the stored record of attempts. The record is read once, grows by one entry per action run, and
 * is written back each time. A failed action leaves an entry that does not count as success, so a
 * later start tries it again.
 */
#include "framework/migrate/DefaultMigrateService.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/storage/IStorageService.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {
namespace {

// Only the id and the result are compared, so a success under any earlier version rules the action
// out. A null record or entry counts as no success.
bool HasSucceeded(const Shared<MigrateResultsWrapper>& attempts, const std::string& actionId) {
    return attempts && Any(attempts->Results, [&](const Shared<MigrateActionResult>& attempt) {
               return attempt && attempt->ActionId == actionId && attempt->Result == MigrateResultType::Success;
           });
}

}  // namespace

Task<> DefaultMigrateService::InitializeAsync() {
    if (_initialized) co_return;
    const Version version = Version::Parse(_environment.Version());
    _logger.Info(Format("[Migrate]: Initializing... {0}:{1}", _environment.Type(), version));

    auto attempts = co_await _storage.GetOneAsync(StorageKey, MigrateResultsWrapper::Default());
    for (const auto& action : _actions) {
        if (!action->Versions().Contains(version) || HasSucceeded(attempts, action->Id())) continue;
        attempts = AppendSafe(attempts, co_await AttemptAsync(action, version));
        // Saving inside the loop means that if the game stops during the third action, the first
        // two successes are kept.
        co_await _storage.SetOneAsync(StorageKey, attempts);
    }
    _initialized = true;
}

// Both parameters are held by value, as the coroutine needs them after it suspends in
// `ApplyAsync`.
Task<MigrateActionResult> DefaultMigrateService::AttemptAsync(std::shared_ptr<IMigrateAction> action, Version version) {
    MigrateActionResult attempt;
    attempt.Version = version.ToString();
    attempt.ActionId = action->Id();
    _logger.Info(Format("[Migrate]: Executing action: {0}...", attempt.ActionId));
    try {
        co_await action->ApplyAsync();
        _logger.Info(Format("[Migrate]: Completed action: {0}.", attempt.ActionId));
    } catch (const std::exception&) {
        attempt.Result = MigrateResultType::Failure;
        attempt.Notes = Describe(std::current_exception());
        _logger.Error(Format("[Migrate]: Failed to execute action: {0}.", attempt.ActionId));
        _logger.Error(std::current_exception());
    }
    attempt.CompletedAt = DateTime::UtcNow();
    co_return attempt;
}

}  // namespace Tarnis
