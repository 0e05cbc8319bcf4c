#pragma once

#include <cstdint>
#include <optional>

#include "base/Math.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

struct Viewpoint;

/// The scene's depth as the sun sees it. What stands still is drawn into a kept picture of its own, which is copied
/// into the map each frame; only what moves is drawn over it.
class ShadowMap {
public:
    /// `texels` is the side that the ground in sight needs. The map is larger by a margin, so that its aim can move in
    /// steps while what the camera sees stays covered.
    explicit ShadowMap(int texels);

    /// Aims the map at the subject if there is one, else at the ground that the camera sees.
    void Fit(const Viewpoint& viewpoint, Base::Vector3 sunDirection, const std::optional<Base::Bounds>& subject);
    /// Whether the kept picture shows these still casters, told by their signature, from the map's present aim.
    /// Remembers them as drawn either way, so a false answer must be followed by drawing them.
    bool KeepsStill(uint64_t stillCasters);
    /// Clears the kept picture and makes it the target of drawing.
    void BeginStill() const;
    /// Copies the kept picture into the map and makes it the target of drawing. The scissor keeps its rim clear, so
    /// all beyond it is lit.
    void BeginDrawing() const;

    /// Copies the map, once it is drawn, into the texture that the lit meshes read. A software device finishes all
    /// that it was given, in every context, whenever a shader is handed a texture that is drawn into or that a picture
    /// it has not yet let go of was drawn into; a copy is not drawn, so reading it waits for nothing.
    void Publish();

    /// Whether anything inside the box can darken what the map covers. Only then does it need to be drawn into it.
    bool Covers(const Base::Bounds& box) const;

    /// The side that the ground in sight needs, without the margin.
    int Texels() const { return _texels; }
    int Size() const { return _map.Depth.Width(); }
    /// What the lit meshes read: the copy, once there is one.
    const Gl::Texture& Depth() const { return _published ? _published->Depth : _map.Depth; }
    const Base::Matrix4& ViewProjection() const { return _viewProjection; }
    /// The longer side of a texel, in metres.
    float TexelSize() const { return _texelSize; }

private:
    struct Target {
        explicit Target(int size) : Depth(size, size, Gl::Texture::Format::Depth), Framebuffer(Depth) {}

        Gl::Texture Depth;
        Gl::Framebuffer Framebuffer;
    };

    struct Aim {
        Base::Matrix4 ToSun;
        Base::Vector3 Size;
        Base::Bounds Box;
    };

    /// The box, seen from the sun, that the map covers when the camera needs this much of it.
    Base::Bounds Aimed(const Base::Matrix4& toSun, const Base::Bounds& needed);
    void Begin(const Target& target) const;

    int _texels;
    Target _map;
    Target _still;
    std::optional<Target> _published;
    Base::Matrix4 _viewProjection;
    float _texelSize = 0;
    std::optional<Aim> _aim;
    /// What the kept picture shows.
    std::optional<std::pair<Base::Matrix4, uint64_t>> _kept;
};

}  // namespace Engine
