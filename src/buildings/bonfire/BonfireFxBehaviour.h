#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class GroundSprite;
class ParticleSystem;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// The bonfire's flames, sparks and sounds, and a glow that flares and dies down.
class BonfireFxBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// From 0 to 1. It wanes by itself.
    float FireIntensity() const { return _fireIntensity; }
    void SetFireIntensity(float intensity) { _fireIntensity = intensity; }

    /// Sets the intensity, with a shower of sparks.
    void RenderIntensity(float intensity);
    void SetFireActive(bool active);

    /// Whether the character is in the warmth, where the fire drowns out the wind.
    void SetFireAreaActive(bool active);

    /// The fire is heard about as far as it warms.
    void OnRadiusChanged(float newRadius);

    Task<> AddWoodFx(float delay);
    void UpgradePuffFx();
    void PlayUpgradeSfx();

private:
    void LateUpdate() override;
    void OnDisable() override;
    void SetCrackling(bool isHeard);

    Ref<ParticleSystem> _addWoodParticles;
    Ref<ParticleSystem> _fireParticles;
    Ref<ParticleSystem> _upgradePuffEffect;
    Ref<GroundSprite> _heatGlow;

    /// What shines only while the fire burns.
    Ref<SceneObject> _fireLight;

    /// At the lowest and at the highest intensity.
    Vector2 _glowAlpha{0.1f, 1};
    Vector2 _glowScale{2, 9};

    /// In a second.
    float _intensityLoseSpeed = 0.1f;

    /// The share of the way that the glow goes in a frame.
    float _smoothSpeed = 0.05f;
    float _audioSourceDistanceMultiplier = 1;
    float _audioSourceMinDistance = 5;
    float _audioSourceMaxDistance = 30;
    Service<IMultiChannelAudioService> _audioService;

    float _fireIntensity = 0;
    bool _playerInFireArea = false;
    float _smoothedGlowAlpha = 0;
    float _smoothedGlowScale = 0;
};

}  // namespace Borea
