/*
 * Keeps the installed request context in a slot of the current runtime and composes new ones
 * through the builder. A builder edits its draft, `Build` copies the draft into a constant
 * context, and `Instantiate` also puts that copy into the slot which `Instance` and `Required`
 * read.
 */
#include "http/Context.h"

#include <utility>

#include "http/caches/DiskCache.h"
#include "http/caches/NativeCache.h"

namespace Pluvo {
namespace {

struct InstalledContext {
    std::shared_ptr<const Context> Value;
};

// Returns a reference to the slot itself, because `Instantiate` and `Destroy` assign through it.
std::shared_ptr<const Context>& Installed() {
    return Base::Runtime::Current().Instance<InstalledContext>().Value;
}

// Matches the exact type only: a link derived from a registered one is not found and gives null.
template <class Kind>
Kind Find(const std::unordered_map<std::type_index, Kind>& table, std::type_index link) {
    const auto found = table.find(link);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

std::shared_ptr<const Context> Context::Instance() {
    return Installed();
}

std::shared_ptr<const Context> Context::Required() {
    if (auto context = Instance()) return context;
    throw Base::InvalidOperationError("request context is not set, instantiate default context before usage");
}

void Context::Log(std::string_view message) const {
    if (_logger) _logger->Log(message);
}

AwaiterKind Context::ResolveAwaiter(std::type_index link) const {
    return Find(_tables->Awaiters, link);
}

MapperKind Context::ResolveMapper(std::type_index link) const {
    return Find(_tables->Mappers, link);
}

// Copying the context shares its tables, so they are replaced by a copy; otherwise new entries
// would also appear in the source context.
Context::Builder::Builder(const Context& context) : _draft(context) {
    _draft._tables = std::make_shared<Tables>(*context._tables);
}

Context::Builder& Context::Builder::WithLogger(std::shared_ptr<ILogger> logger) {
    _draft._logger = std::move(logger);
    return *this;
}

Context::Builder& Context::Builder::WithMemoryCache(std::shared_ptr<Pluvo::MemoryCache> cache) {
    _draft._memoryCache = std::move(cache);
    return *this;
}

Context::Builder& Context::Builder::WithDiskCache(std::shared_ptr<Pluvo::DiskCache> cache) {
    _draft._diskCache = std::move(cache);
    return *this;
}

Context::Builder& Context::Builder::WithNativeCache(std::shared_ptr<Pluvo::NativeCache> cache) {
    _draft._nativeCache = std::move(cache);
    return *this;
}

std::shared_ptr<const Context> Context::Builder::Build() const {
    return std::make_shared<const Context>(_draft);
}

// Whoever still holds the previous context keeps it alive; only the slot changes.
std::shared_ptr<const Context> Context::Builder::Instantiate() const {
    return Installed() = Build();
}

// Each cache is taken out of the draft before it is disposed, so a second call finds null and does
// not dispose it again.
void Context::Builder::Destroy() {
    _draft._memoryCache = nullptr;
    if (const auto disk = std::exchange(_draft._diskCache, nullptr)) disk->Dispose();
    if (const auto native = std::exchange(_draft._nativeCache, nullptr)) native->Dispose();
    Installed() = nullptr;
}

}  // namespace Pluvo
