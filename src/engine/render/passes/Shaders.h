#pragma once

#include <string_view>

/// The sources of the scene's shaders. Colours are lit as they are shown, so the palette reads the same on screen.
namespace Engine::Shaders {

extern const std::string_view MeshVertex;
extern const std::string_view MeshFragment;
extern const std::string_view QuadVertex;
extern const std::string_view QuadFragment;
extern const std::string_view SkyVertex;
extern const std::string_view SkyFragment;
extern const std::string_view CoverVertex;
extern const std::string_view CoverFragment;
extern const std::string_view EdgeFilterVertex;
extern const std::string_view EdgeFilterFragment;

}  // namespace Engine::Shaders
