#pragma once

#include "base/Task.h"

namespace Engine {

/// Resumes in the next frame of the application's loop, never in the frame it was started in: how the platform's work
/// on other threads or processes is polled until it is done. The loop that runs the frames defines it
/// (engine/scene/Waits.cpp), with the other waits. A cancelled wait throws `Cancelled`.
Base::Task<> NextFrame(const Base::CancellationToken& token = {});

}  // namespace Engine
