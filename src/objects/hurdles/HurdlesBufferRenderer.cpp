/*
 * Shows hurdles only where the camera sees their placeholders, by lending each seen slot a pooled
 * hurdle object. Each frame LateUpdate refreshes some positions, compares every spot with the
 * viewport, then releases what left and shows what entered. Slots and spots point at each other,
 * by address one way and by index the other, and Forget keeps both in step. When a shown hurdle is
 * destroyed, its slot is released at once; if the spot is still in view, the next frame's Show
 * finds a complete record and removes the placeholder.
 */
#include "objects/hurdles/HurdlesBufferRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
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
// Both bounds are exclusive. A placeholder at viewport (1.5, -0.5) counts as seen here, but not
// within the home offsets, which end at 1.2 and -0.2.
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
        // Complete hurdles are entered too before their placeholder is destroyed, so readers of
        // the map must expect references to destroyed placeholders.
        _hurdles[placeholder->Id()] = placeholder;
        if (IsComplete(*placeholder)) {
            placeholder->Owner().Destroy();
            continue;
        }
        // Spots and event handlers keep this slot's address, which a list leaves valid as it
        // grows; a vector would move its elements. The index is read before the push, so it is
        // that of the new entry.
        Slot& slot = _slots.emplace_back(placeholder);
        slot.Spot = _spots.size();
        _spots.push_back({placeholder->Owner().Position(), &slot});
    }
}

void HurdlesBufferRenderer::LateUpdate() {
    const Ref<Camera> camera = _slots.empty() ? nullptr : RenderCamera();
    if (!camera) return;
    RefreshSomeSpots();

    // Only the placeholders whose state changes are looked at themselves: a town can hold thousands.
    const ViewportMapping toViewport(camera->View());
    const Vector2 min = _offsets.Min(), max = _offsets.Max();
    _leaving.clear();
    _entering.clear();
    // Changes are only collected here, because Show can call Forget, which reorders the spots and
    // would upset this loop.
    for (const Spot& spot : _spots) {
        const Vector3 seen = toViewport(spot.Place);
        const bool isSeen = min.X < seen.X && seen.X < max.X && min.Y < seen.Y && seen.Y < max.Y;
        if (isSeen != spot.IsShown) (isSeen ? _entering : _leaving).push_back(spot.Of);
    }
    // Releasing comes first, so that what has just left the view shows what has just entered it.
    for (Slot* slot : _leaving) Release(*slot, false);
    for (Slot* slot : _entering) Show(*slot);
}

void HurdlesBufferRenderer::RefreshSomeSpots() {
    constexpr size_t PerFrame = 32;
    // With 3200 spots a full round takes 100 frames, so a moved placeholder can be judged by its
    // old place for that long. After Forget the index stays put, since another spot has moved into
    // it.
    for (size_t i = 0; i < PerFrame && !_spots.empty(); ++i) {
        if (_nextRefreshed >= _spots.size()) _nextRefreshed = 0;
        Slot& slot = *_spots[_nextRefreshed].Of;
        if (!slot.Placeholder && !slot.Shown) {
            Forget(slot);
            continue;
        }
        if (slot.Placeholder) _spots[_nextRefreshed].Place = slot.Placeholder->Owner().Position();
        ++_nextRefreshed;
    }
}

void HurdlesBufferRenderer::Forget(Slot& slot) {
    const size_t index = slot.Spot;
    // The last spot fills the gap, so removal shifts nothing else: with five spots, forgetting
    // index 1 moves entry 4 there and its slot is told its new index. The slot is dead after this
    // method, so callers must not touch it again.
    _spots[index] = _spots.back();
    _spots[index].Of->Spot = index;
    _spots.pop_back();
    _slots.remove_if([&](const Slot& each) { return &each == &slot; });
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
    // A pool is made on the first use of a template path. Map nodes do not move, so the pointer
    // that a slot keeps to its pool stays valid as others are added.
    return _hurdlesPools.try_emplace(source.Path(), source, Owner()).first->second;
}

void HurdlesBufferRenderer::Show(Slot& slot) {
    if (!slot.Placeholder) return Forget(slot);
    const HurdlePlaceholder& placeholder = *slot.Placeholder;
    if (IsComplete(placeholder)) {
        placeholder.Owner().Destroy();
        return Forget(slot);
    }
    // The spot stays marked as not shown, so an inactive placeholder in view is tried again each
    // frame until its group is activated.
    if (!placeholder.Owner().ActiveInHierarchy()) return;

    slot.Pool = &PoolOf(placeholder);
    slot.Shown = slot.Pool->Get()->GetComponent<HurdleBehaviour>();
    _spots[slot.Spot].IsShown = true;
    HurdleBehaviour& hurdle = *slot.Shown;
    // A pooled object is initialized only on its first use, but filled with the placeholder's
    // values each time.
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
    _spots[slot.Spot].IsShown = false;
    // The slot is emptied at once even when the return is delayed, so it can be shown again
    // meanwhile with another object, and the timer returns the old one to the pool it came from.
    const auto giveBack = [pool = std::exchange(slot.Pool, nullptr), hurdle = std::exchange(slot.Shown, nullptr)] {
        if (!hurdle) return;
        hurdle->ClearValues();
        pool->Release(hurdle->Owner());
    };
    if (withDelay) {
        Timer(DestroyDelay).Subscribe(this, giveBack);
    } else {
        giveBack();
    }
}

}  // namespace Borea
