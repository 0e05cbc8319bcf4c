#include "framework/overlays/BoreaUiService.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/input/BackKey.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/input/PointerTarget.h"
#include "engine/ui/widgets/Button.h"

namespace Tarnis {
namespace {

Ref<IManagedOverlay> AsManaged(const Ref<IOverlayBase>& overlay, std::string_view name) {
    if (const auto managed = overlay.As<IManagedOverlay>()) return managed;
    throw InvalidCastError(Format("{0} is not a managed overlay", name));
}

/// The control marked `BackKey`, or else the button named "Close"; the first that is active.
Ref<Widget> BackButtonOf(const SceneObject& screen) {
    Ref<Widget> marked, close;
    screen.Search(Inactive::Skip, [&](SceneObject& object) {
        if (object.GetComponent<BackKey>()) marked = object.GetComponent<Widget>();
        if (!close && object.Name() == "Close") close = object.GetComponent<Button>();
        return marked.IsSet();
    });
    return marked ? marked : close;
}

}  // namespace

void BoreaUiService::Describe(Fields& field) {
    field("defaultParent", _defaultParent);
}

void BoreaUiService::Awake() {
    if (BecomeInstance(*this)) InputRouter::Current().BackListener().Subscribe(this, &BoreaUiService::GoBack);
}

void BoreaUiService::GoBack() {
    Ref<IManagedOverlay> front;
    for (const auto& overlay : _instances) {
        if (overlay && !Contains(_closing, overlay) && overlay->RootObject()->ActiveInHierarchy()) front = overlay;
    }
    const Ref<Widget> back = front ? BackButtonOf(*front->RootObject()) : nullptr;
    const HitTest screen;
    const auto pixel = back ? screen.FindReachablePoint(back->Rectangle()) : std::nullopt;
    if (!pixel) return;
    for (const Ref<PointerTarget>& target : screen.At(*pixel).PressTargets()) {
        if (target) target->OnClick({*pixel, *pixel});
    }
}

std::vector<Ref<IOverlayBase>> BoreaUiService::Overlays() const {
    std::vector<Ref<IOverlayBase>> open;
    for (const auto& overlay : _instances) {
        if (overlay) open.emplace_back(overlay);
    }
    return open;
}

Task<Ref<IOverlayBase>> BoreaUiService::OpenAsync(OverlayClass overlayClass, OpenType openType, bool awaitRender) {
    if (openType == OpenType::Queue) throw NotSupportedError("queue open type is not supported yet");

    // Loading takes a frame, so a screen never opens in the middle of the notification that asked for it.
    co_await NextFrame();
    const auto object = Template::Load(Format("{0}/{1}", ResourcesPath, overlayClass.Name)).Instantiate();
    object->SetName(Format("{0}.Instance.{1}", overlayClass.Name, _invokeCount++));
    const Ref<IOverlayBase> overlay = overlayClass.FindOn(*object);
    if (openType == OpenType::Single) co_await CloseAsync();

    const auto managed = AsManaged(overlay, overlayClass.Name);
    managed->LinkParentService(this);
    _instances.push_back(managed);
    // A screen that comes up is not tapped by a tap meant for what was there.
    InputRouter::Current().HoldControls();
    _onOpenSubject.OnNext(overlay);
    object->SetParent(_defaultParent, Keep::LocalPose);

    const Task<> rendering = overlayClass.Render(*overlay);
    if (awaitRender) {
        co_await rendering;
    } else {
        rendering.Forget();
    }
    // An overlay may close itself while it renders.
    if (managed) co_await managed->AnimateRender();
    co_return overlay;
}

Task<> BoreaUiService::CloseAsync(Ref<IOverlayBase> overlay) {
    const auto chosen = overlay.IsSet() ? std::vector{overlay} : Overlays();
    for (const Ref<IOverlayBase>& each : chosen) {
        if (each) co_await CloseOneAsync(AsManaged(each, "the overlay"));
    }
}

Task<> BoreaUiService::CloseOneAsync(Ref<IManagedOverlay> overlay) {
    if (!Contains(_instances, overlay) || Contains(_closing, overlay)) co_return;
    _closing.push_back(overlay);
    const Finally closed([&] { std::erase(_closing, overlay); });

    co_await overlay->AnimateClose();
    overlay->CloseSubject().OnNext();
    overlay->Dispose();
    std::erase(_instances, overlay);
    _onCloseSubject.OnNext(overlay);
    overlay->RootObject()->Destroy();
    // Nor is what lies under a screen by the tap that closed it, or by one more.
    InputRouter::Current().HoldControls();
}

}  // namespace Tarnis
