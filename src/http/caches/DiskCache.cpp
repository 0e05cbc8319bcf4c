/*
 * Puts a journaled disk cache behind asynchronous operations. Get, Lock, Unlock and Put wrap their
 * work in a lambda for Run, which calls it on a worker with the opened cache, and CompleteWith
 * then completes the operation that the caller already holds. Entries are keyed by the SHA-256 of
 * the URL. InitializeAsync has to finish first, since without an opened cache the work is skipped.
 */
#include "http/caches/DiskCache.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/platform/web/WebRequest.h"
#include "engine/platform/web/WorkerPool.h"
#include "http/caches/disk/JournalLruCache.h"
#include "http/utils/Crypto.h"

namespace Pluvo {
namespace {

/// How long a look-up waits on its worker before it reads the journal, so that it never answers within the call.
constexpr std::chrono::milliseconds LookUpDelay{3};

// Settled hands over the failure instead of throwing it, so the operation is completed on both
// paths and nobody waits for ever. Work that gives an empty value, as the store in Put does,
// completes with the fallback.
Base::Task<> CompleteWith(std::shared_ptr<MutableAsyncOperation> operation, Base::Task<std::any> work,
                          std::any fallback) {
    if (const std::exception_ptr failure = co_await work.Settled()) {
        Base::Console::Warning("[Pluvo] disk cache operation failed: " + Base::MessageOf(failure));
        operation->Complete(std::move(fallback));
    } else {
        operation->Complete(work.Result().has_value() ? work.Result() : fallback);
    }
}

}  // namespace

Base::Task<> DiskCache::InitializeAsync() {
    const JournalLruCache::Settings settings{_args.Path, _args.Version, _args.MaxSize};
    _cache = co_await Engine::WorkerPool::Current().RunAsync([settings] { return JournalLruCache::Open(settings); });
}

OperationPointer DiskCache::Get(const std::string& requestUrl) const {
    return Run([requestUrl](JournalLruCache& cache) {
        std::this_thread::sleep_for(LookUpDelay);
        const auto snapshot = cache.Get(Crypto::Sha256(requestUrl));
        return snapshot ? snapshot->UnsafeUrlAt(0) : std::any();
    });
}

OperationPointer DiskCache::Lock(const std::string& requestUrl) const {
    return Run([requestUrl](JournalLruCache& cache) {
        std::this_thread::sleep_for(LookUpDelay);
        const auto snapshot = cache.Get(Crypto::Sha256(requestUrl));
        // A missing entry and a refused edit look the same to the caller: both give an empty
        // result.
        const auto editor = snapshot ? snapshot->Edit() : nullptr;
        return editor ? editor : std::any();
    });
}

OperationPointer DiskCache::Unlock(std::shared_ptr<Editor> editor) const {
    if (!editor) return std::make_shared<CompleteAsyncOperation>();
    return Run([editor = std::move(editor)](JournalLruCache&) {
        editor->Commit();
        return std::any();
    });
}

OperationPointer DiskCache::Put(const WebRequestPointer& completeRequest) const {
    if (!completeRequest || completeRequest->Url().empty()) {
        return std::make_shared<CompleteAsyncOperation>(completeRequest);
    }
    // The body is copied before the work goes to the pool, so the worker needs neither the request
    // nor its handler.
    std::string body(completeRequest->Handler() ? completeRequest->Handler()->Data() : "");
    auto store = [url = completeRequest->Url(), body = std::move(body)](JournalLruCache& cache) {
        if (const auto editor = body.empty() ? nullptr : cache.Edit(Crypto::Sha256(url))) {
            editor->Put(body);
            editor->Commit();
        }
        return std::any();
    };
    return Run(std::move(store), completeRequest);
}

Base::Task<> DiskCache::DeleteAsync() {
    if (!_cache) return {};
    // The member is emptied before the work starts, so later calls miss while the worker deletes
    // through its own pointer.
    return Engine::WorkerPool::Current().RunAsync([cache = std::exchange(_cache, nullptr)] { cache->Delete(); });
}

void DiskCache::Dispose() {
    if (_cache) std::exchange(_cache, nullptr)->Dispose();
}

OperationPointer DiskCache::Run(std::function<std::any(JournalLruCache&)> work, std::any fallback) const {
    auto operation = std::make_shared<MutableAsyncOperation>();
    // The lambda holds its own reference, so the cache object outlives a Dispose that comes while
    // the work is queued or running.
    auto task = Engine::WorkerPool::Current().RunAsync(
        [cache = _cache, work = std::move(work)] { return cache ? work(*cache) : std::any(); });
    CompleteWith(operation, std::move(task), std::move(fallback)).Forget();
    return operation;
}

}  // namespace Pluvo
