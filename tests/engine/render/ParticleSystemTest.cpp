/*
 * Steps particle effects through whole frames and checks how many particles live, where they are
 * and when the effect ends. The first tests load an effect from a template held in memory and run
 * it in an application; the last drives an emitter directly, with no scene.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"

namespace Engine {
namespace {

class Particles : public testing::Test {
protected:
    Ref<ParticleSystem> Spawn(std::string json) {
        _app.Instance<ComponentRegistry>().Add<ParticleSystem>();
        _files->Add("templates/Fx.json", std::move(json));
        return Template::Load("Fx").Instantiate<ParticleSystem>();
    }

    void Run(double seconds) {
        // Eight frames make a second. 0.125 has an exact binary form, so the times add up without
        // rounding.
        for (int frame = 0; frame < RoundToInt(seconds * 8); ++frame) _app.Step(0.125);
    }

    // Stays above the application, whose initializer reads it: members are set up in the order
    // they are declared.
    std::shared_ptr<MemoryAssets> _files = std::make_shared<MemoryAssets>();
    Application _app{_files};
};

TEST_F(Particles, AOneShotWaitsForPlayAndEndsWithItsLastLayer) {
    const auto effect = Spawn(R"({"ParticleSystem": {"burst": 3, "life": 0.5, "size": 0},
        "children": [{"name": "Late", "ParticleSystem": {"burst": 1, "delay": 1, "life": 0.5}}]})");
    Run(1);
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play();
    effect->SetBurstCount(200);
    // A box 4 by 2 around x = 10 reaches to 10 + 2 and 0 + 1, the corner checked below. Points
    // fall at random, so 200 of them only come near it.
    effect->SetArea(EmitterArea::Box, {4, 0, 2}, {10, 0, 0});
    Run(0.125);
    EXPECT_EQ(effect->ParticleCount(), 200);
    EXPECT_LT(Distance(effect->WorldBounds().Max, {12, 0, 1}), 0.2f);
    // The late layer ends at 1 + 0.5 = 1.5 s. This reaches 1.375 s, and the next frame reaches the
    // end.
    Run(1.25);
    EXPECT_TRUE(effect->IsPlaying());
    Run(0.125);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(Particles, ALoopStartsWarmAndDiesOutWhenStopped) {
    const auto effect = Spawn(R"({"ParticleSystem": {"loop": true, "prewarm": true, "rate": 20, "life": 2}})");
    Run(0.125);
    // Rate times life, 20 * 2, is the steady count, there from the first frame because of the
    // prewarming.
    EXPECT_NEAR(effect->ParticleCount(), 40, 1);
    effect->Stop();
    Run(1);
    // Ages are spread evenly over the 2 s of life, so a second without new particles leaves half.
    EXPECT_NEAR(effect->ParticleCount(), 20, 1);
    Run(1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(Particles, FlyInsideTheirBoundsWhateverTheForces) {
    const ParticleSettings settings{.Loops = true,
                                    .Rate = 50,
                                    .Spread = 180,
                                    .Speed = {1, 5},
                                    .Gravity = 9,
                                    .Drag = 2,
                                    .Sway = 1,
                                    .Wind = {30, 0, 0}};
    ParticleEmitter emitter{settings};
    emitter.Start();
    for (int frame = 0; frame < 40; ++frame) {
        // Wind for the first half only, so the bounds are also tried while particles it has
        // carried off are still in flight.
        emitter.SetWindBlowing(frame < 20);
        emitter.Advance(0.1f, {});
        for (const Particle& particle : emitter.Particles())
            ASSERT_TRUE(emitter.Bounds().Contains(emitter.LookOf(particle).Position));
        // A particle launched in this frame has flown about 5 * 0.1 = 0.5 at most.
        EXPECT_LT(emitter.LookOf(emitter.Particles().back()).Position.Magnitude(), 1);
    }
}

}  // namespace
}  // namespace Engine
