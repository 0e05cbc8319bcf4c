#pragma once

#include <string_view>

// The graphics device is reached from one thread: the one that made its context current. A software device does not
// take two threads' work on the objects it shares (a frame shown on one while another still holds draws into the same
// textures read freed memory in its driver), and nothing here needs a second: the game, its tests and its tools draw
// on the thread that steps them.
namespace Engine::DeviceThread {

/// Makes this thread the device's. Called where a context is made current.
void Claim();

/// Stops the game with a message that names `what` when called on another thread than the device's. Called wherever
/// a frame is drawn or shown and wherever a buffer, texture, framebuffer, vertex array or program is made or freed.
/// Before any context is current, the first thread to call it is the device's.
void Require(std::string_view what);

}  // namespace Engine::DeviceThread
