#pragma once

#include "base/Format.h"
#include "base/Text.h"
#include "base/TimeSpan.h"
#include "framework/injection/IBootstrapService.h"
#include "framework/params/IParamsService.h"
#include "framework/params/IParamsUrlProvider.h"
#include "framework/params/ParamsCacheProviders.h"
#include "framework/params/ParamsLinks.h"
#include "http/Request.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {

/// What a configuration must keep beyond reading whole: nothing.
struct NoParamsRules {};

/// Loads the configuration once: from the server, or, when that cannot be reached, takes too long or gives an answer
/// that does not read whole or breaks the rules, from the cache or the fallback. The rules may also hold values of the
/// configuration to bounds, each change said in the log.
template <class TParams, class TRules = NoParamsRules>
class UrlParamsService final : public IParamsService, public IBootstrapService {
public:
    /// However steadily the answer arrives, the player is not kept at the loading screen for longer.
    static Base::TimeSpan ServerTimeout() { return Base::TimeSpan::FromSeconds(15); }

    UrlParamsService(ILoggerService& logger, IParamsUrlProvider& urls, IParamsCacheProvider<TParams>& cache)
        : _logger(logger), _urls(urls), _cache(cache) {}

    Task<> InitializeAsync() override {
        if (Initialized()) co_return;
        const std::string url = _urls.RemoteUrl();
        _logger.Info(Format("[Params]: Initializing {0} ...", url));
        _params = Livable(co_await (url.empty() ? FetchAsync(Get(_urls.LocalUrl())) : LoadAsync(url)));
    }

    bool Initialized() const override { return static_cast<bool>(_params); }
    int Level() const override { return 100; }

private:
    AnyValue Loaded() const override {
        if (!_params) throw InvalidOperationError("[Params]: can't access params before initialization");
        return _params;
    }

    static Pluvo::Request Get(std::string url) { return Pluvo::Request(Pluvo::Json(std::move(url))).Get(); }

    static Task<Shared<TParams>> FetchAsync(Pluvo::Request request) {
        const Shared<TParams> params = co_await request.As<TParams>();
        if (!params) throw FormatError("the configuration is null");
        Check(*params);
        co_return params;
    }

    /// Throws a `FormatError` for a configuration that reads but cannot be played with, as for one that does not read.
    static void Check(const TParams& params) {
        if constexpr (requires { params.MissingSections(); }) {
            const auto missing = params.MissingSections();
            if (!missing.empty()) throw FormatError("the configuration lacks " + Base::Join(missing, ", "));
        }
        if constexpr (requires { TRules::NegativeAmounts(params); }) {
            const auto negative = TRules::NegativeAmounts(params);
            if (!negative.empty())
                throw FormatError("the configuration has amounts below zero at " + Base::Join(negative, ", "));
        }
    }

    /// The configuration that is played with: its adverts and offers come no more often than a player can live with.
    Shared<TParams> Livable(Shared<TParams> params) {
        if constexpr (requires(std::vector<std::string>& notes) { TRules::WithLivableDelays(params, notes); }) {
            std::vector<std::string> notes;
            params = TRules::WithLivableDelays(params, notes);
            for (const std::string& note : notes) _logger.Warning("[Params]: " + note);
        }
        return params;
    }

    Task<Shared<TParams>> LoadAsync(std::string url) {
        const Pluvo::Request request = Get(url);
        std::exception_ptr unreachable;
        try {
            const auto params = co_await FetchAsync(
                request.With<Encoding>(EncodingType::Gzip).With<Group>(_urls.Group()).Timeout(ServerTimeout()));
            co_await _cache.WriteAsync(params);
            co_return params;
        } catch (const Error&) {
            // One bad answer must not lock anyone out of a game that ships a whole configuration.
            unreachable = std::current_exception();
        }
        co_return co_await FallBackAsync(url, unreachable);
    }

    Task<Shared<TParams>> FallBackAsync(std::string url, std::exception_ptr unreachable) {
        // The reason in the configuration's own words: the kind of error says nothing to whoever reads the log.
        const std::string reason = MessageOf(unreachable);
        _logger.Warning(Format("[Params]: The configuration at {0} cannot be used: {1}", url,
                               reason.empty() ? std::string("the answer has nothing in it") : reason));
        if (const Shared<TParams> cached = co_await _cache.ReadAsync()) {
            try {
                Check(*cached);
                co_return cached;
            } catch (const FormatError& error) {
                _logger.Warning(Format("[Params]: The kept configuration cannot be used either: {0}", error.what()));
            }
        }
        const std::string fallbackUrl = _urls.LocalUrl();
        if (fallbackUrl.empty()) std::rethrow_exception(unreachable);
        _logger.Warning(Format("[Params]: Can't load params at {0}. Fallback to ... {1}", url, fallbackUrl));
        co_return co_await FetchAsync(Get(fallbackUrl));
    }

    ILoggerService& _logger;
    IParamsUrlProvider& _urls;
    IParamsCacheProvider<TParams>& _cache;
    Shared<TParams> _params;
};

}  // namespace Tarnis
