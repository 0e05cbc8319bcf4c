#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/platform/Files.h"
#include "http/async/EngineAsyncOperation.h"

namespace Pluvo {

class Editor;
class JournalLruCache;

struct DiskCacheArgs {
    Engine::Files::OwnPath Path;
    /// What was cached under another version is dropped.
    int Version = 1;
    /// In bytes.
    std::int64_t MaxSize = 0;
};

/// Response bodies by URL. The work is done on the worker pool and completes on the main thread. Work that fails is
/// warned of and completes as a miss, and a cache that is not open misses every time.
class DiskCache {
public:
    explicit DiskCache(DiskCacheArgs args) : _args(std::move(args)) {}

    /// Opens the journal. The cache must outlive the task.
    Base::Task<> InitializeAsync();

    /// The result is the "file://" URL of the cached body as a `std::string`, or none.
    OperationPointer Get(const std::string& requestUrl) const;

    /// The result is a `std::shared_ptr<Editor>` that keeps the entry from being evicted or replaced, or none.
    OperationPointer Lock(const std::string& requestUrl) const;
    /// Done at once without an editor.
    OperationPointer Unlock(std::shared_ptr<Editor> editor) const;

    /// Stores the response's body, unless it is empty or the entry is locked. The result is the request.
    OperationPointer Put(const WebRequestPointer& completeRequest) const;

    /// Closes the cache and deletes its directory.
    Base::Task<> DeleteAsync();
    void Dispose();

private:
    /// Runs the work on the pool. The result is the work's, or `fallback` when it gives none or cannot be done.
    OperationPointer Run(std::function<std::any(JournalLruCache&)> work, std::any fallback = {}) const;

    DiskCacheArgs _args;
    std::shared_ptr<JournalLruCache> _cache;
};

}  // namespace Pluvo
