/*
 * Downloads a world bundle, or takes it from the native cache, and opens it into a resource. The
 * application's version becomes the number under which the bundle is cached, so a new version does
 * not reuse an old bundle. Requests are repeated on failure, but opening is not: a bundle that
 * fails to open is evicted and the error raised.
 */
#include "world/loading/UrlWorldLoader.h"

#include "base/Format.h"
#include "base/Text.h"
#include "base/Version.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "engine/scene/bundles/Caching.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/params/IParamsService.h"
#include "http/Request.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "world/loading/WorldBundles.h"

namespace Borea {
namespace {

/// 16002 for 0.16.2.
std::uint32_t ContentVersionOf(const Version& version) {
    // Minor and patch must stay below 1000 for numbers to differ: 0.1.1000 and 0.2.0 would both
    // give 2000.
    return version.Major * 1'000'000u + version.Minor * 1'000u + version.Patch;
}

// T is the type asked of the request and Result what awaiting it yields, which for a bundle is a
// shared pointer.
template <class T, class Result = T>
Task<Result> SendWithRetriesAsync(Pluvo::Request request) {
    for (int attempt = 1;; ++attempt) {
        try {
            co_return co_await request.As<T>();
        } catch (const Error&) {
            // Two failures are swallowed and the third is raised. Attempts follow each other
            // without a pause, and exceptions other than Error are not retried.
            if (attempt == UrlWorldLoader::RetryCount) throw;
        }
    }
}

}  // namespace

Task<std::shared_ptr<WorldResource>> UrlWorldLoader::LoadAsync(LocalityType locality, ExpeditionLevelVersion version,
                                                               IProgressSink* progress) {
    using Pluvo::Request, Pluvo::Storage;

    const std::string id = ResourceIdOf(locality, version);
    const std::string address = AddressOf(id);
    _logger.Debug(Format("[UrlWorldLoader]: Loading... {0} -> {1}", id, address));

    const std::uint32_t contentVersion = ContentVersionOf(Version::Parse(_environment.Version()));
    FluentProgressArgs args{ResourceType::Local, id};
    // The size is asked for only when a download is due, so that the notes can state it; a cached
    // bundle is reported as local and costs no extra request.
    if (!Caching::Current().IsVersionCached(AsKebabCase(id), Hash128::FromVersion(contentVersion))) {
        args.Type = ResourceType::Remote;
        args.ContentLength =
            co_await SendWithRetriesAsync<std::int64_t>(Request(Pluvo::Length(address)).Cache(Storage::Memory));
    }

    const auto receiver = std::make_shared<Pluvo::ProgressReceiver>(ReportingTo(progress, args));
    // A bundle in the cache is unpacked before the first progress report would come, so the screen says so at once.
    (*receiver)(0);
    const auto bundle = co_await SendWithRetriesAsync<AssetBundle, std::shared_ptr<AssetBundle>>(
        Request(Pluvo::Bundle(address, {.Version = contentVersion})).Get(receiver).Cache(Storage::Native));

    // A bundle can be whole and still not load: a copy that stayed in the cache would then fail every start.
    const auto evict = [logger = &_logger, name = Caching::NameOf(address),
                        version = Hash128::FromVersion(contentVersion)] {
        // The resource keeps this callback after the load has ended, so it holds its own copies of
        // name and version, and the logger must outlive the resource.
        logger->Warning(Format("[UrlWorldLoader]: The bundle {0} does not load and is removed from the cache", name));
        Caching::Current().ClearCachedVersion(name, version);
    };
    std::shared_ptr<WorldResource> resource;
    try {
        resource = co_await OpenWorldBundleAsync(bundle, id, progress);
    } catch (const Error&) {
        evict();
        throw;
    }
    // Has to come before the check below, since Evict does nothing until a callback is set.
    resource->SetEviction(evict);
    // A missing template does not throw here: the resource is still returned, with an empty
    // template for the caller to check.
    if (!resource->Template()) resource->Evict();
    co_return resource;
}

std::string UrlWorldLoader::AddressOf(const std::string& resourceId) const {
    const Shared<BaseValuesWrapper> values = _params.Current<ParamsWrapper>()->Values->Default;
    // Gives "0.16.2/" when the version is appended. Nothing is put between BundlesUrl and what
    // follows, so the configured value must bring its own separator.
    const std::string folder = values->BundlesUrlAppendVersion ? _environment.Version() + "/" : "";
    return values->BundlesUrl + folder + BundleFileOf(resourceId);
}

}  // namespace Borea
