#pragma once

#include "base/Subject.h"
#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "objects/triggers/LadderBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class CharacterAnimationBehaviour;
class CharacterMovementBehaviour;

/// Listens to the ladder at which the character stands, and takes the character up or down it.
class CharacterClimbingBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// The ladder that was entered, or none when it was left.
    void Initialize(const Ref<LadderBehaviour>& ladder);
    /// That ladder asks for a climb.
    Observable<LadderContext> ActionListener() const { return _onActionSubject; }
    Task<> RenderAsync(LadderContext context);

private:
    void OnInjectComplete() override;
    void PlayStepSfx();
    /// One straight leg at that many metres a second, which begins with the turn.
    Task<> MoveAsync(Vector3 end, float speed, const Tween& turn);

    Ref<CharacterAnimationBehaviour> _animationBehaviour;
    Ref<CharacterMovementBehaviour> _movementBehaviour;
    Service<IMultiChannelAudioService> _audioService;
    Subscription _ladderLink;
    Subject<LadderContext> _onActionSubject;
};

}  // namespace Borea
