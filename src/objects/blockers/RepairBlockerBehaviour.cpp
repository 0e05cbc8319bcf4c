/*
 * Rebuilds a structure as its sink fills. Both the world's sinks and the ledger of pending
 * deliveries trigger RenderProgress, which works out from the delivered share which pieces should
 * stand and gives a newly reached one its dust, bounce and sound. Completion swaps the broken
 * model for the repaired one and reports the way clear.
 */
#include "objects/blockers/RepairBlockerBehaviour.h"

#include "base/Sequences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/sinks/SinkProgress.h"

namespace Borea {
namespace {

constexpr float AreaMultiplier = 2;
constexpr float ParticlesPerUnit = 1;
constexpr double DestroyDelay = 1.1;
constexpr double TracksMinInterval = 0.1;

}  // namespace

void BlockerRendererData::Describe(Fields& field) {
    field("renderer", Renderer);
    field.Required("sound", BuildSfx);
}

void RepairBlockerBehaviour::Describe(Fields& field) {
    BlockerBehaviour::Describe(field);
    field("puff", _puffTemplate);
    field("pieces", _pieces);
    field("locked", _locked);
    field("idle", _idle);
    field("sinkPoint", _sinkPoint);
    field.Inject("_cacheService", _cacheService);
}

void RepairBlockerBehaviour::OnInitialized() {
    MakeNewId();
    ShowRepaired(false);
    CompletionListener().Subscribe(this, [this] {
        ShowRepaired(true);
        ReportUnblocked();
    });
    Observe(&World::Sinks).Subscribe(this, &RepairBlockerBehaviour::RenderProgress);
    _cacheService->Sinks().Subscribe(this, &RepairBlockerBehaviour::RenderProgress);
    AddSink(SinkId(), *_sinkPoint);
}

void RepairBlockerBehaviour::ShowRepaired(bool repaired) {
    _locked->SetActive(!repaired);
    _idle->SetActive(repaired);
}

void RepairBlockerBehaviour::RenderProgress() {
    const std::string id = SinkId();
    // The ledger's prediction wins over the world's record, which serves only when no batch is
    // pending.
    const auto sink = FirstOr(_cacheService->Sinks().Value(), HasId(id), State()->FindSink(id));
    // The sink can be null: the ledger's stream calls here on subscription, before OnInitialized
    // reaches AddSink.
    if (!sink || Unblocked()) return;

    const float share = DeliveredShare(*sink);
    const int count = static_cast<int>(_pieces.size());
    for (int i = 0; i < count; ++i) {
        SceneObject& piece = _pieces[i].Renderer->Owner();
        if (!IsStepReached(share, i, count)) {
            piece.SetActive(false);
        } else if (!piece.ActiveSelf()) {
            // A piece that is already active is left alone, so repeated updates do not replay its
            // effects.
            RenderVfx(_pieces[i]);
        }
    }
}

void RepairBlockerBehaviour::RenderVfx(const BlockerRendererData& piece) {
    SceneObject& object = piece.Renderer->Owner();
    const Bounds bounds = piece.Renderer->WorldBounds();
    const Vector3 size = bounds.Size();
    // Three of the box's six faces, which AreaMultiplier doubles to the full surface: a 1 by 2 by
    // 3 box gives 2 + 3 + 6 = 11, and so 22 particles.
    const float area = size.X * size.Y + size.X * size.Z + size.Y * size.Z;

    const auto puff = _puffTemplate.Instantiate<ParticleSystem>(Owner(), object.Position(), Quaternion::Identity);
    // The offset is taken from the object's position, where the puff stands, so the dust covers
    // the mesh even when its pivot is off centre.
    puff->SetArea(EmitterArea::Box, size, bounds.Center() - object.Position());
    puff->SetBurstCount(CeilToInt(area * AreaMultiplier * ParticlesPerUnit));
    puff->Play();
    puff->Owner().DestroyAfter(DestroyDelay);
    ShowBounce(object);

    // Pieces that rise within 0.1 of each other share one sound, while the dust and bounce above
    // still play for each.
    if (GameTime().Now < _nextSoundAt) return;
    _nextSoundAt = GameTime().Now + TracksMinInterval;
    PlayVariantOf(piece.BuildSfx, Owner());
}

}  // namespace Borea
