#pragma once

#include <string_view>

#include "engine/animation/cameras/VirtualCamera.h"
#include "framework/Framework.h"

/// The cameras of the object tagged "Director", which every world scene has.
namespace Borea::DirectorRig {

inline constexpr char CharacterKey[] = "Character";
inline constexpr char FocusObjectKey[] = "FocusObject";

/// Unset when the rig, or that camera of it, is missing.
Ref<VirtualCamera> FindCamera(std::string_view key);

/// Flies to one of the rig's cameras, and ends on arrival.
Task<> AnimateAsync(Ref<VirtualCamera> camera, CancellationToken token);

}  // namespace Borea::DirectorRig
