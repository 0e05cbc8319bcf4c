#include "ui/overlays/UpgradeResultOverlay.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "framework/ads/Placements.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/LnExtensions.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "ui/overlays/UpgradeResultParamView.h"

namespace Borea {

bool UpgradeResultOverlay::Available(const World& state, UpgradeType type) {
    const auto has = [&](BuildingType host) { return Any(state.Buildings, Where(&Building::Type, host)); };
    switch (type) {
        case UpgradeType::Pickaxe: return has(BuildingType::Smithy);
        case UpgradeType::Bow: return has(BuildingType::HuntersLodge);
        case UpgradeType::Bonfire: return has(BuildingType::Bonfire);
        case UpgradeType::Dormitory: return has(BuildingType::Dormitory);
        default: return true;
    }
}

void UpgradeResultOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("overlayGroup", _overlayGroup);
    field("contentGroup", _contentGroup);
    field("titleText", _titleText);
    field("icon", _icon);
    field("paramView", _paramView);
    field("paramsParent", _paramsParent);
    field("animationStartDelay", _animationStartDelay);
    field("startAlpha", _startAlpha);
    field("finalAlpha", _finalAlpha);
    field("alphaAnimationDuration", _alphaAnimationDuration);
    field("finalPosition", _finalPosition);
    field("hideFinalPosition", _hideFinalPosition);
    field("moveEase", _moveEase);
    field("moveDuration", _moveDuration);
    field("hideEase", _hideEase);
    field("hideDuration", _hideDuration);
    field("hideDelay", _hideDelay);
    field("scaleMax", _scaleMax);
    field("scaleMaxEase", _scaleMaxEase);
    field("scaleMaxDuration", _scaleMaxDuration);
    field("resultParamsRenderDelay", _resultParamsRenderDelay);
    field.Inject("_assetsService", _assetsService);
}

Shared<IAdPlacement> UpgradeResultOverlay::AdsClosePlacement() const {
    return Share(InterstitialUpgradeComplete{});
}

Task<> UpgradeResultOverlay::RenderAsync(UpgradeResultContext args) {
    _animation.Cancel();
    _contentGroup->SetAlpha(_startAlpha);
    for (const auto& row : std::exchange(_rows, {})) row->Owner().Destroy();

    const Shared<World> world = args.Store->State();
    if (!Available(*world, args.Type)) co_return co_await CloseAsync();
    const auto params = Params().Current<ParamsWrapper>();
    const UpgradeQuery query{args.Type, args.BuildingIdOpt, world, *params};
    const Shared<IUnlockLevel> previous = query.PrevOpt();
    const Shared<IUnlockLevel> current = query.Current();
    // It has no button, so with nothing to show it would never close.
    if (!previous || !current) co_return co_await CloseAsync();

    _animation = CancellationSource::LinkedTo({DestroyToken()});
    const CancellationToken token = _animation.Token();
    try {
        if (args.RenderDelay > 0) co_await WaitHiddenAsync(args.RenderDelay);
        RenderResult(args.Type, *previous, *current);
        co_await Delay(_animationStartDelay, token);
    } catch (const Cancelled&) {
        // The screen was closed meanwhile, which is no reason for its opener to stop.
        co_return;
    }
    PlayAsync(token).Forget();
}

Task<> UpgradeResultOverlay::WaitHiddenAsync(float seconds) {
    _overlayGroup->SetAlpha(0);
    co_await Delay(seconds, DestroyToken());
    _overlayGroup->SetAlpha(1);
}

void UpgradeResultOverlay::RenderResult(UpgradeType type, const IUnlockLevel& previous, const IUnlockLevel& current) {
    _titleText->SetText(ToUpper(LnExtensions::UpgradeTitle(Localization(), type)));
    _icon->Owner().SetLocalScale(Vector3::Zero);
    _icon->SetSprite(_assetsService->UpgradeIcon(type, current.Level));

    const auto compare = [&]<class Level>(std::string_view titleKey, auto Level::* value) {
        AddRow(titleKey, static_cast<float>(dynamic_cast<const Level&>(previous).*value),
               static_cast<float>(dynamic_cast<const Level&>(current).*value));
    };
    compare("upgrade.result.level.title", &IBaseLevel::Level);
    if (type == UpgradeType::Bonfire) {
        compare("upgrade.result.bonfire.zone", &BonfireLevel::RadiusUnits);
        compare("upgrade.result.bonfire.npc", &BonfireLevel::NpcCount);
    } else if (type == UpgradeType::Dormitory) {
        compare("upgrade.result.dormitory.npc", &BuildingLevel::MaxNpc);
        compare("upgrade.result.dormitory.soft", &BuildingLevel::MaxCollectables);
    }
}

void UpgradeResultOverlay::AddRow(std::string_view titleKey, float previous, float current) {
    const auto row = _paramView.Instantiate<UpgradeResultParamView>(_paramsParent);
    row->Render(ToUpper(Localization().GetString(titleKey)), previous, current);
    row->SetActive(false);
    _rows.push_back(row);
}

Task<> UpgradeResultOverlay::PlayAsync(CancellationToken token) {
    co_await PlayEntranceAsync(token);
    for (const auto& row : std::vector(_rows)) {
        co_await Delay(_resultParamsRenderDelay, token);
        _audioService->PlayTrack(AudioTrackType::UpgradePopupValuesChange);
        co_await row->PlayParamAnimation();
    }
    co_await PlayExitAsync(token);
    _finishSubject.OnNext();
    co_await CloseAsync();
}

Task<> UpgradeResultOverlay::PlayEntranceAsync(CancellationToken token) {
    Tweens::Fade(_contentGroup, _finalAlpha, _alphaAnimationDuration).From(_startAlpha);
    co_await AsTask(Tweens::LocalMove(_contentGroup->Owner(), _finalPosition, _moveDuration).SetEase(_moveEase), token);
    co_await AsTask(Tweens::Scale(_icon->Owner(), _scaleMax, _scaleMaxDuration).SetEase(_scaleMaxEase), token);
}

Task<> UpgradeResultOverlay::PlayExitAsync(CancellationToken token) {
    co_await Delay(_hideDelay, token);
    Tweens::Fade(_contentGroup, _startAlpha, _alphaAnimationDuration);
    Tweens::LocalMove(_contentGroup->Owner(), _hideFinalPosition, _hideDuration).SetEase(_hideEase);
    co_await Delay(_hideDuration, token);
}

}  // namespace Borea
