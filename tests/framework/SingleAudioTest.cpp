/*
 * Checks, by stepping frames and watching tasks and the child count, that a source plays one clip
 * at a time and that a loop runs until it is stopped.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "framework/audio/SingleAudioBehaviour.h"
#include "inspection/VorbisEncode.h"

namespace Tarnis {
namespace {

struct SingleAudio : testing::Test {
    void Wait(int frames) {
        while (frames-- > 0) app.Step();
    }

    Application app{std::make_shared<MemoryAssets>(MemoryAssets::Contents{
        {"sounds/Hit.ogg", EncodeVorbis(Wave{.Samples = std::vector<std::int16_t>(4410)}, 0.3f)}})};
    AudioClip clip = AudioClip::Load("Hit");
    Ref<SingleAudioBehaviour> audio = SceneObject::Create("Audio")->AddComponent<SingleAudioBehaviour>();
};

TEST_F(SingleAudio, ASourceThatIsPlayingAnswersFalseAtOnce) {
    const auto source = SceneObject::Create("Anvil")->AddComponent<AudioSource>();
    source->SetClip(clip);
    // This task holds the source until the clip ends; the second request is answered while it is
    // pending and does not queue.
    const Task<bool> first = audio->PlayAsync(source, 1);
    EXPECT_FALSE(audio->PlayAsync(source, 1).Result());
    Wait(20);
    EXPECT_TRUE(first.Result());
}

TEST_F(SingleAudio, ALoopedClipGoesOnUntilItIsStoppedAndLeavesNothingBehind) {
    audio->Loop(clip, 1);
    Wait(40);
    // A loop lives in one child of the owner; stopping must remove that child, not just silence
    // it.
    EXPECT_EQ(audio->Owner().ChildCount(), 1);
    audio->Stop(clip);
    Wait(20);
    EXPECT_FALSE(audio->Active(clip));
    EXPECT_EQ(audio->Owner().ChildCount(), 0);
}

}  // namespace
}  // namespace Tarnis
