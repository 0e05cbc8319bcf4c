#include "objects/hurdles/HurdlesBufferRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "presentation/cutscenes/ICutscenesService.h"

namespace Borea {
namespace {

// What stands below the picture reaches up into it; what stands above it cannot.
constexpr Rect HomeOffsets = Rect::Between({-0.3f, -0.2f}, {1.2f, 1});
constexpr Rect ExpeditionOffsets = Rect::Between({-0.3f, -0.85f}, {1.75f, 1});

}  // namespace

void HurdlesBufferRenderer::Describe(Fields& field) {
    field.Optional("renderCamera", _renderCamera);
    field.Inject("_cutscenesService", _cutscenesService);
}

void HurdlesBufferRenderer::Initialize(WorldStore worldImpl) {
    _worldImpl = std::move(worldImpl);
    _offsets = _worldImpl->State()->Type == WorldType::Default ? HomeOffsets : ExpeditionOffsets;
    for (const auto& placeholder : Owner().GetComponentsInChildren<HurdlePlaceholder>()) {
        _hurdles[placeholder->Id()] = placeholder;
        if (IsComplete(*placeholder)) {
            placeholder->Owner().Destroy();
        } else {
            _slots.emplace_back(placeholder);
        }
    }
}

void HurdlesBufferRenderer::LateUpdate() {
    const Ref<Camera> camera = _slots.empty() ? nullptr : RenderCamera();
    if (!camera) return;
    const Viewpoint view = camera->View();

    // Each is looked at once a frame: a town can hold thousands.
    _slots.remove_if([](const Slot& slot) { return !slot.Placeholder; });
    for (Slot& slot : _slots)
        slot.Seen = _offsets.Contains(view.WorldToViewport(slot.Placeholder->Owner().Position()).XY());
    // Releasing comes first, so that what has just left the view shows what has just entered it.
    for (Slot& slot : _slots) {
        if (slot.Shown && !slot.Seen) Release(slot, false);
    }
    for (Slot& slot : _slots) {
        if (!slot.Shown && slot.Seen) Show(slot);
    }
}

Ref<Camera> HurdlesBufferRenderer::RenderCamera() const {
    if (const Ref<Camera> cutscene = _cutscenesService->CameraProperty().Value()) return cutscene;
    return _renderCamera ? _renderCamera : Camera::Main();
}

bool HurdlesBufferRenderer::IsComplete(const HurdlePlaceholder& placeholder) const {
    const auto record = _worldImpl->State()->FindHurdle(placeholder.Id());
    return record && record->Complete();
}

ObjectPool& HurdlesBufferRenderer::PoolOf(const HurdlePlaceholder& placeholder) {
    const Template& source = placeholder.ShownAs();
    return _hurdlesPools.try_emplace(source.Path(), source, Owner()).first->second;
}

void HurdlesBufferRenderer::Show(Slot& slot) {
    const HurdlePlaceholder& placeholder = *slot.Placeholder;
    if (IsComplete(placeholder)) return placeholder.Owner().Destroy();
    if (!placeholder.Owner().ActiveInHierarchy()) return;

    slot.Shown = PoolOf(placeholder).Get()->GetComponent<HurdleBehaviour>();
    HurdleBehaviour& hurdle = *slot.Shown;
    if (!hurdle.Initialized()) hurdle.Initialize(_worldImpl);

    const auto onEnter = [this](const Ref<HurdleBehaviour>& entered) { _onEnterSubject.OnNext(entered); };
    const auto onDestroy = [this, &slot](const Ref<HurdleBehaviour>& destroyed) {
        _onDestroySubject.OnNext(destroyed);
        Release(slot, true);
    };
    hurdle.EnterListener().Subscribe(this, onEnter).AddTo(slot.Subscriptions);
    hurdle.DestroyListener().Subscribe(this, onDestroy).AddTo(slot.Subscriptions);
    hurdle.FillValues(placeholder);
}

void HurdlesBufferRenderer::Release(Slot& slot, bool withDelay) {
    slot.Subscriptions.Clear();
    const auto giveBack = [&pool = PoolOf(*slot.Placeholder), hurdle = std::exchange(slot.Shown, nullptr)] {
        hurdle->ClearValues();
        pool.Release(hurdle->Owner());
    };
    if (withDelay) {
        Timer(DestroyDelay).Subscribe(this, giveBack);
    } else {
        giveBack();
    }
}

}  // namespace Borea
