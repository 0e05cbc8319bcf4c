/*
 * Drives the loading screen: the bar, the notice beside it, the version line and the alert
 * overlay. Initialize must come before Enable, Disable or an alert, because these reach the
 * overlays through the context. Report works without it and then shows the fixed notice. Each
 * progress passes through NoticeFor for its wording and ShowProgress for its numbers, and both
 * read the loader's notes from its arguments.
 */
#include "framework/scenes/LoadingRendererBehaviour.h"

#include "base/Format.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/ads/IAdsAfterDelayService.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/injection/IBootstrapService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/scenes/FluentProgressArgs.h"
#include "framework/scenes/SystemAlertOverlay.h"

namespace Tarnis {
namespace {

/// Shown until the strings have been loaded.
constexpr auto UnlocalizedNotice = "加载中...";

// Picks the key of the localized notice; a progress without notes gets the general one.
std::string_view NoticeKey(const std::optional<FluentProgressArgs>& args) {
    if (!args) return "loading";
    switch (args->Type) {
        case ResourceType::Asset: return "preparing";
        case ResourceType::Local: return "unpacking";
        case ResourceType::Remote: return "downloading";
    }
    return "loading";
}

}  // namespace

void LoadingRendererBehaviour::Describe(Fields& field) {
    field("parentLayout", _parentLayout);
    field("loadingSlider", _loadingSlider);
    field("sliderValueText", _sliderValueText);
    field("loadingText", _loadingText);
    field("versionText", _versionText);
}

void LoadingRendererBehaviour::Awake() {
    BecomeInstance(*this);
    _versionText->Owner().SetActive(false);
}

void LoadingRendererBehaviour::Initialize(Container& container) {
    _container = &container;
    _context = container.Resolve<IContext>();
    // Needs the context set above, without which NoticeFor can't look up any string.
    _loadingText->SetText(NoticeFor({}));
}

void LoadingRendererBehaviour::Enable(const ISceneReference* /*scene*/) {
    // Puts only the bar back to 0%; the notice keeps its text until the next Report.
    ShowProgress({});
    _versionText->SetText(VersionLine());
    _versionText->Owner().SetActive(true);
    CloseAlert();
    _parentLayout->SetActive(true);
    SetBannerLocked(true);
}

void LoadingRendererBehaviour::Disable(const ISceneReference* /*scene*/) {
    CloseAlert();
    _parentLayout->SetActive(false);
    // Resets the notice as well as the bar, so the next Enable doesn't start with the wording of
    // the last load.
    Report({});
    SetBannerLocked(false);
}

void LoadingRendererBehaviour::SetBannerLocked(bool locked) {
    if (!_container || !_container->IsLocked()) return;
    // Locking and unlocking pass the same id, so that Disable releases the very lock that Enable
    // took.
    _container->Resolve<IAdsAfterDelayService>().SetBannerLocked(locked, LockBannerId);
}

void LoadingRendererBehaviour::Report(const FluentProgress& progress) {
    _loadingText->SetText(NoticeFor(progress));
    ShowProgress(progress);
}

void LoadingRendererBehaviour::RenderException(std::exception_ptr failure) {
    OpenAlert({AlertRenderType::Exception, std::move(failure), VersionLine()});
}

void LoadingRendererBehaviour::RequestUpdate() {
    OpenAlert({AlertRenderType::Update, nullptr, VersionLine()});
}

void LoadingRendererBehaviour::ShowProgress(const FluentProgress& progress) {
    _loadingSlider->SetValue(progress.Value);
    const auto args = AsFluentProgressArgs(progress);
    // Without notes the share is simply rounded, so 0.456 gives "46%".
    _sliderValueText->SetText(args ? args->AsSliderString(progress) : Format("{0}%", RoundToInt(progress.Value * 100)));
}

std::string LoadingRendererBehaviour::NoticeFor(const FluentProgress& progress) const {
    // The cast asks whether the localization service also reports its start-up. One that doesn't
    // is treated as not ready, and the fixed notice is shown.
    const auto* strings = _context ? dynamic_cast<const IBootstrapService*>(&_context->Localization()) : nullptr;
    if (!strings || !strings->Initialized()) return UnlocalizedNotice;
    return _context->Localization().GetString(NoticeKey(AsFluentProgressArgs(progress))) + "...";
}

std::string LoadingRendererBehaviour::VersionLine() const {
    // Before Initialize there is only the platform's bare version; afterwards the line also names
    // the environment's type, and ends in "+debug" if the environment says so.
    if (!_context) return Runtime::Current().Instance<PlatformFacts>().Version;
    const IEnvironmentService& environment = _context->Environment();
    return Format("{0}-{1}{2}", environment.Version(), NameOf(environment.Type(), Spelling::Lower),
                  environment.Debug() ? "+debug" : "");
}

void LoadingRendererBehaviour::OpenAlert(SystemAlertOverlayContext alert) {
    // Not awaited, so the caller goes on before the overlay has opened.
    _context->Ui().OpenOverlayAsync<SystemAlertOverlay>(std::move(alert)).Forget();
}

void LoadingRendererBehaviour::CloseAlert() {
    for (const Ref<IOverlayBase>& overlay : _context->Ui().Overlays()) {
        // Closes the first alert found and leaves the loop at once, so the list isn't walked any
        // further after the close has begun.
        if (overlay.As<SystemAlertOverlay>()) return _context->Ui().CloseAsync(overlay).Forget();
    }
}

}  // namespace Tarnis
