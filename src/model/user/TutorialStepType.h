/*
 * Names the tutorial's steps, from the story to the first talk, for the `TutorialSteps` list in
 * `Properties`.
 */
#pragma once

#include "model/Model.h"

namespace Borea {

BOREA_ENUM(TutorialStepType, None, StoryStarted, StoryCompleted, VideoStarted, VideoCompleted, VillageLoaded, FirstMove,
           ShovelTaken, FirstMoveWithShovel, PickaxeTaken, PickaxeUsed, FireLight, FindRope, CrashedBox, TakeRope,
           TakeIceCube, MovedIceCube, StartTalk, CompleteTalk);

}  // namespace Borea
