/*
 * Connects an emitter to a scene object: PlayOwn starts it and subscribes Tick, which advances it
 * until nothing is emitting or alive, and Submit turns the particles into billboards or models for
 * the draw list. Play, Stop, Clear and the wind go to every layer, while rate, burst and area stay
 * with this one. Local particles live in the object's space and reach the world only in
 * LookInWorld; the others are born in world space.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/render/ModelLibrary.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr Bounds Everywhere = Bounds::Around({}, Vector3::One * 1e5f);
/// The share of a wrapping area's width over which particles fade at each side, so that none pops in.
constexpr float WrapFade = 0.08f;

// On an axis from -10 to 10, a particle at 12 wraps to share 0.1 and appears at -8. At share 0.04,
// half of `WrapFade`, its alpha is halved, and the fades of the three axes multiply.
void WrapInto(const Bounds& box, ParticleLook& look) {
    for (int axis = 0; axis < 3; ++axis) {
        const float share = Repeat((look.Position[axis] - box.Min[axis]) / box.Size()[axis], 1);
        look.Position[axis] = Lerp(box.Min[axis], box.Max[axis], share);
        look.Color.A *= Clamp01(std::min(share, 1 - share) / WrapFade);
    }
}

}  // namespace

void ParticleSystem::Describe(Fields& field) {
    std::string model;
    bool hasWind = true;
    _settings.Describe(field);
    field("model", model);
    field("windEnabled", hasWind);
    field("playOnEnable", _playsOnEnable);
    field("cameraDistance", _cameraDistance);
    if (!field.IsReading()) return;

    _emitter.SetWindBlowing(hasWind);
    if (!model.empty()) _model = App().Instance<ModelLibrary>().Load(model);
    const Vector3 size = _settings.AreaSize;
    // WrapInto divides by the area's width on each axis.
    if (_cameraDistance && std::min({size.X, size.Y, size.Z}) <= 0)
        throw ContentError("cameraDistance needs an areaSize");
}

void ParticleSystem::Play() {
    for (const auto& layer : Layers()) layer->PlayOwn();
}

void ParticleSystem::Stop() {
    for (const auto& layer : Layers()) layer->_emitter.Stop();
}

void ParticleSystem::Clear() {
    for (const auto& layer : Layers()) layer->_emitter.Clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Layers(), [](const auto& layer) { return layer->_emitter.IsAlive(); });
}

void ParticleSystem::SetWindEnabled(bool enabled) {
    for (const auto& layer : Layers()) layer->_emitter.SetWindBlowing(enabled);
}

void ParticleSystem::SetArea(EmitterArea area, Vector3 size, Vector3 center) {
    _settings.Area = area;
    _settings.AreaSize = size;
    _settings.AreaCenter = center;
}

Bounds ParticleSystem::WorldBounds() const {
    // The emitter's Bounds reads the first particle, so an empty system must not reach it.
    if (_emitter.Particles().empty()) return Bounds::Around(Owner().Position(), {});
    // Wrapped particles follow the camera, which is not known here, so a box around their origins
    // would not hold them.
    if (_cameraDistance) return Everywhere;
    return _settings.IsLocal ? _emitter.Bounds().Transformed(Owner().LocalToWorld()) : _emitter.Bounds();
}

void ParticleSystem::Submit(DrawList& list) const {
    for (const Particle& particle : _emitter.Particles()) {
        const ParticleLook look = LookInWorld(particle, list.View());
        if (_model) {
            SubmitModel(list, particle, look);
            continue;
        }
        list.Add(Billboard{.Position = MoveTowards(look.Position, list.View().Position, _settings.Nearer),
                           .Size = {look.Size, look.Size * _settings.Aspect},
                           .Rotation = look.Rotation,
                           .Color = look.Color,
                           .Shape = _settings.Shape,
                           .Additive = _settings.Additive,
                           .LiesFlat = _settings.LiesFlat});
    }
}

AnimatedProperty ParticleSystem::FindAnimatedProperty(std::string_view name) {
    return name == "rate" ? AnimatedProperty::Of(_settings.Rate) : AnimatedProperty{};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlaysOnEnable().value_or(_settings.Loops)) PlayOwn();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _tick.Dispose();
    _emitter.Stop();
    _emitter.Clear();
}

std::optional<bool> ParticleSystem::PlaysOnEnable() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<ParticleSystem> above = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
    // The nearest setting wins, going up from this object: a looping layer without one stays
    // silent under a parent set to false. The climb ends at the first parent that has no particle
    // system.
    return _playsOnEnable || !above ? _playsOnEnable : above->PlaysOnEnable();
}

void ParticleSystem::PlayOwn() {
    if (!IsActiveAndEnabled() || (_settings.Loops && _emitter.IsEmitting())) return;
    _emitter.Start();
    // A one-shot restarted while its old particles live still has its subscription.
    if (!_tick.IsActive()) _tick = App().Add(Phase::Effects, [this] { Tick(); });
}

void ParticleSystem::Tick() {
    // Local particles get no placement at birth, since LookInWorld applies the object's current
    // one at each draw; doing both would count it twice.
    _emitter.Advance(GameTime().Delta, _settings.IsLocal ? Matrix4{} : Owner().LocalToWorld());
    InvalidateBounds();
    if (!_emitter.IsAlive()) _tick.Dispose();
}

ParticleLook ParticleSystem::LookInWorld(const Particle& particle, const Viewpoint& view) const {
    ParticleLook look = _emitter.LookOf(particle);
    if (_settings.IsLocal) {
        look.Position = Owner().TransformPoint(look.Position);
        look.Size *= Owner().LocalToWorld().Column(0).Magnitude();
    }
    if (_cameraDistance) {
        WrapInto(
            Bounds::Around(view.Position + view.Rotation * Vector3::Forward * *_cameraDistance, _settings.AreaSize),
            look);
    }
    return look;
}

/// Each tumbles about an axis of its own. They stay opaque, so that all of one model are drawn together.
void ParticleSystem::SubmitModel(DrawList& list, const Particle& particle, const ParticleLook& look) const {
    // The middle angle is fixed for life and spread over ten turns, so models born together face
    // differently. The other two follow the particle's rotation, the last one scaled by
    // `Character`.
    const Quaternion tumble =
        Quaternion::Euler({look.Rotation, particle.Character * 3600, look.Rotation * particle.Character});
    list.Add(*_model, Matrix4::Compose(look.Position, tumble, Vector3::One * look.Size),
             Shading{.Tint = look.Color.WithAlpha(1), .CastsShadow = false});
}

}  // namespace Engine
