/*
 * Turns the fire's intensity, radius and burning state into particles, sound and glow. Callers set
 * an intensity, which LateUpdate wears down frame by frame while the glow trails after it. The
 * crackle depends on both the fire and the character's presence, and the wind is faded the
 * opposite way.
 */
#include "buildings/bonfire/BonfireFxBehaviour.h"

#include "base/Runtime.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/GroundSprite.h"
#include "framework/audio/IMultiChannelAudioService.h"

namespace Borea {

void BonfireFxBehaviour::Describe(Fields& field) {
    field("addWoodParticles", _addWoodParticles);
    field("fireParticles", _fireParticles);
    field("upgradePuff", _upgradePuffEffect);
    field("heatGlow", _heatGlow);
    field("fireLight", _fireLight);
    field("glowAlpha", _glowAlpha);
    field("glowScale", _glowScale);
    field("intensityLoseSpeed", _intensityLoseSpeed);
    field("smoothSpeed", _smoothSpeed);
    field("audioDistanceMultiplier", _audioSourceDistanceMultiplier);
    field("audioMinDistance", _audioSourceMinDistance);
    field("audioMaxDistance", _audioSourceMaxDistance);
    field.Inject("_audioService", _audioService);
}

void BonfireFxBehaviour::RenderIntensity(float intensity) {
    _fireIntensity = intensity;
    _addWoodParticles->Play();
}

void BonfireFxBehaviour::SetFireActive(bool active) {
    active ? _fireParticles->Play() : _fireParticles->Stop();
    _fireLight->SetActive(active);
    // Lighting the fire starts the crackle only if the character is already in the warmth; putting
    // it out stops the crackle in either case.
    if (!active || _playerInFireArea) SetCrackling(active);
}

void BonfireFxBehaviour::SetFireAreaActive(bool active) {
    _playerInFireArea = active;
    SetCrackling(active);
}

void BonfireFxBehaviour::SetCrackling(bool isHeard) {
    if (isHeard) {
        _audioService->PlayTrackLooped(AudioTrackType::BonfireLoop, Owner());
    } else {
        _audioService->StopTrack(AudioTrackType::BonfireLoop);
    }
    _audioService->FadeTrack(AudioTrackType::AmbientWind, !isHeard);
}

void BonfireFxBehaviour::OnRadiusChanged(float newRadius) {
    // With the default limits of 5 and 30 and a multiplier of 1, a radius of 3 is heard to 5, 12
    // to 12, and 40 to 30.
    const float distance =
        Clamp(_audioSourceDistanceMultiplier * newRadius, _audioSourceMinDistance, _audioSourceMaxDistance);
    _audioService->SetAudioSourceDistance(AudioTrackType::BonfireLoop, distance);
}

Task<> BonfireFxBehaviour::AddWoodFx(float delay) {
    co_await Delay(delay);
    _addWoodParticles->Play();
}

void BonfireFxBehaviour::UpgradePuffFx() {
    _upgradePuffEffect->Play();
}

void BonfireFxBehaviour::PlayUpgradeSfx() {
    _audioService->PlayTrack(AudioTrackType::BonfireUpgrade, Owner());
}

void BonfireFxBehaviour::LateUpdate() {
    // At the default speed a full fire wanes to 0 in ten seconds, and it is held there.
    _fireIntensity = std::max(0.f, _fireIntensity - _intensityLoseSpeed * GameTime().Delta);

    Color color = _heatGlow->Color();
    // Shows the values smoothed in the frame before; the new ones are worked out below.
    color.A = _smoothedGlowAlpha;
    _heatGlow->SetColor(color);
    _heatGlow->Owner().SetLocalScale(Vector3::One * _smoothedGlowScale);

    // With the defaults, an intensity of 0.5 aims at an alpha of 0.55 and a scale of 5.5. Starting
    // from 0, the first step brings the alpha to 0.0275.
    _smoothedGlowAlpha = Lerp(_smoothedGlowAlpha, Lerp(_glowAlpha.X, _glowAlpha.Y, _fireIntensity), _smoothSpeed);
    _smoothedGlowScale = Lerp(_smoothedGlowScale, Lerp(_glowScale.X, _glowScale.Y, _fireIntensity), _smoothSpeed);
}

void BonfireFxBehaviour::OnDisable() {
    // The service is tested because the component can be disabled before it has been injected.
    if (_audioService && !Runtime::Current().IsShuttingDown()) _audioService->StopTrack(AudioTrackType::BonfireLoop);
}

}  // namespace Borea
