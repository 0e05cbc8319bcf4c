/*
 * Picks a tier and applies it in two parts, the frame rate and the render quality. AdjustQuality
 * takes the tier it is given or asks QualityType for one, then AdjustAsset looks it up in the map
 * that the constructor filled. A tier without an asset leaves the render quality as it was, though
 * the frame rate has been handled by then.
 */
#include "presentation/quality/PipelineQualityService.h"

#include "base/Format.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"

namespace Borea {
namespace {

constexpr int FramesPerSecond = 60;
static_assert(FrameTime::FixedDelta == 1.f / FramesPerSecond, "every frame has one physics step");

// Both figures must reach a tier's bounds: 8 processors with 6000 MB give Medium, 8 with 3000 MB
// give Low.
QualityType TierOf(int processors, int megabytes) {
    if (processors >= 8 && megabytes >= 8192) return QualityType::High;
    return processors >= 6 && megabytes >= 4096 ? QualityType::Medium : QualityType::Low;
}

void UnlockFpsUnsafe() {
    if (!App().Instance<PlatformFacts>().IsEditor) App().Instance<Screen>().SetTargetFrameRate(FramesPerSecond);
}

}  // namespace

PipelineQualityService::PipelineQualityService(ILoggerService& logger, const std::vector<QualityAsset>& qualityAssets)
    : _logger(logger) {
    for (const auto& [type, asset] : qualityAssets) {
        if (!_qualityAssets.emplace(type, asset).second)
            throw ArgumentError(Format("two assets for {0} quality", type));
    }
}

QualityType PipelineQualityService::QualityType() const {
    const PlatformFacts& device = App().Instance<PlatformFacts>();
    // Only Android devices are measured.
    if (device.Kind != PlatformKind::Android) return QualityType::High;
    _logger.Info(Format("[Quality]: Android(cpu:{0}, ram:{1})", device.ProcessorCount, device.MemoryMegabytes));
    return TierOf(device.ProcessorCount, device.MemoryMegabytes);
}

void PipelineQualityService::AdjustQuality(std::optional<Borea::QualityType> type) {
    const auto tier = type ? *type : QualityType();
    _logger.Info(Format("[Quality]: {0}", tier));
    UnlockFpsUnsafe();
    // A value outside the declared tiers is looked up as High.
    AdjustAsset(IsDeclared(tier) ? tier : QualityType::High);
}

void PipelineQualityService::AdjustAsset(Borea::QualityType type) {
    const auto asset = _qualityAssets.find(type);
    if (asset == _qualityAssets.end()) {
        _logger.Warning(Format("[Quality]: Asset {0} not found. Skipping...", type));
        return;
    }
    App().Instance<RenderSettings>().Quality = asset->second;
    _logger.Info(Format("[Quality]: Asset {0} applied.", asset->second));
}

}  // namespace Borea
