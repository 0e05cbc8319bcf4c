/*
 * Plays scripted timelines and camera rigs through simulated time and checks where objects,
 * cameras and track weights stand at chosen moments. Spawn takes the animation script and the
 * scene as JSON, Run moves time on, and At reads positions back. A track component of the test's
 * own records the weights and stops it is given, which shows what the player hands to custom
 * tracks.
 */
#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ITimelineTrack.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Dimmer : Component, ITimelineTrack {
    struct Mixer : TrackMixer {
        explicit Mixer(Dimmer& dimmer) : Source(dimmer) {}
        void ProcessFrame(std::span<const float> weights) override {
            Source.Weights.assign(weights.begin(), weights.end());
        }
        void OnGraphStop() override { ++Source.Stops; }
        // The mixer writes straight into the component that made it, so that component has to
        // outlive it.
        Dimmer& Source;
    };

    std::unique_ptr<TrackMixer> CreateTrackMixer(int) override { return std::make_unique<Mixer>(*this); }

    std::vector<float> Weights;
    int Stops = 0;
};

using TimelineTest = AnimationFixture;

TEST_F(TimelineTest, PlaysEveryKindOfTrackAndEndsByItself) {
    _app.Instance<ComponentRegistry>().Add<Dimmer>();
    Spawn(R"(
pose Stand
  Arm y=1
clip Wave 1 loop
  Arm y=5
  event .5 Waved
timeline Story 4
  Actor z 0 8 ease=Linear
  play Actor Wave 1 3
  show Fire 2
  camera Wide 0
  camera Close 2 fade=1
  custom Dimmer 0 1
  custom Dimmer 2 4 fade=1
  event 4 Done
)",
          R"({"Ear": {}, "TimelinePlayer": {"timeline": "T/Story"}, "children": [
        {"name": "Actor", "Animator": {"controller": "T/Stand"}, "children": [{"name": "Arm"}]},
        {"name": "Fire"}, {"name": "Dimmer", "Dimmer": {}},
        {"name": "Wide", "VirtualCamera": {}}, {"name": "Close", "position": [6, 0, 0], "VirtualCamera": {"fieldOfView": 20}},
        {"name": "Eye", "Camera": {}, "CameraDriver": {"source": "/"}}]})");
    const auto player = _top->GetComponent<TimelinePlayer>();
    const auto dimmer = _top->GetComponentInChildren<Dimmer>();
    Run(0.125);
    player->Play();
    EXPECT_FALSE(_top->Find("Fire")->ActiveSelf());

    Run(2.5);
    // At 2.5 of 4 seconds the linear move from 0 to 8 has come to 8 * 2.5 / 4 = 5.
    EXPECT_EQ(At("Actor").Z, 5);
    EXPECT_EQ(At("Actor/Arm").Y, 5);
    // Close began at 2 with a fade of one second, so at 2.5 the eye is midway between x 0 and x 6.
    EXPECT_EQ(At("Eye").X, 3);
    EXPECT_EQ(Camera::Main()->FieldOfView(), 30);
    // Both custom lines feed one mixer, with a weight for each: the first ended at 1, the second
    // is half faded in.
    EXPECT_THAT(dimmer->Weights, ElementsAre(0, 0.5f));
    EXPECT_TRUE(player->IsPlaying());

    Run(1.625);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(_top->Find("Fire")->ActiveSelf());
    EXPECT_EQ(At("Actor/Arm").Y, 1);
    // Wave loops each second from 1 to 3, so its event at .5 is heard at 1.5 and at 2.5.
    EXPECT_THAT(Heard(), ElementsAre("Waved", "Waved", "Done"));

    player->Play();
    _top->SetActive(false);
    // One stop comes from the timeline's own end, the other from switching the object off during
    // the second play.
    EXPECT_EQ(dimmer->Stops, 2);
}

using CameraRig = AnimationFixture;

TEST_F(CameraRig, FollowsWithDampingAndFliesBetweenStates) {
    Spawn("animator Director\n  state Character none\n  state Focus none", R"({
        "Animator": {"controller": "T/Director"}, "StateDrivenCamera": {"blends": {"Focus": 1}}, "children": [
        {"name": "Hero", "position": [7, 0, 0]},
        {"name": "Character", "VirtualCamera": {"follow": "Hero", "lookAt": "Hero", "followOffset": [0, 9, -9], "damping": [1, 0, 0]}},
        {"name": "Focus", "position": [40, 0, 0], "VirtualCamera": {}},
        {"name": "Eye", "Camera": {}, "CameraDriver": {"source": "/"}}]})");
    Run(0.125);
    EXPECT_EQ(At("Eye"), (Vector3{7, 9, -9}));

    _top->Find("Hero")->SetPosition({17, 0, 9});
    Run(0.5);
    // Only x is damped: of the 10 units Hero moved, a tenth is still to go after half a second,
    // while z is already at 9 - 9 = 0.
    EXPECT_LT(Distance(At("Eye"), {16, 9, 0}), 1e-3);
    // The aim ignores the lag in x. A look straight at Hero from here would be along (1, -9, 9),
    // about 4.5 degrees away.
    EXPECT_LT(Angle(_top->Find("Eye")->Forward(), {0, -1, 1}), 0.1);

    _top->Find("Hero")->SetPosition({});
    // Without this the damped x would glide from near 17 towards 0 instead of being there in the
    // next frames.
    _top->Find("Character")->GetComponent<VirtualCamera>()->InvalidatePreviousState();
    Run(0.125);
    EXPECT_EQ(At("Eye").X, 0);

    _top->GetComponent<Animator>()->Play("Focus");
    Run(0.5);
    // The blend to Focus takes one second, so halfway the eye is between x 0 and x 40.
    EXPECT_NEAR(At("Eye").X, 20, 1e-3);
    Run(0.5);
    EXPECT_EQ(At("Eye").X, 40);

    // The gain of 0 comes second, to show that the shake leaves no turn behind.
    for (const float gain : {4.f, 0.f}) {
        _top->Find("Focus")->GetComponent<VirtualCamera>()->SetAmplitudeGain(gain);
        Run(0.125);
        EXPECT_EQ(_top->Find("Eye")->Forward() != Vector3::Forward, gain > 0);
    }
}

}  // namespace
}  // namespace Engine
