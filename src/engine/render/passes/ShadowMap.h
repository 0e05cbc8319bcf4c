#pragma once

#include <cstdint>
#include <optional>

#include "base/Math.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

struct Viewpoint;

/// The scene's depth as the sun sees it. What stands still is drawn into a kept picture of its own, which is copied
/// into the map each frame; only what moves is drawn over it. The kept picture is cut into regions, eight by eight, so
/// that a change in one place draws again only the regions around it.
class ShadowMap {
public:
    /// A set of regions, a bit each, row after row from the lower left.
    using Regions = uint64_t;
    static constexpr int RegionsAcross = 8;
    static constexpr Regions AllRegions = ~Regions{0};

    /// `texels` is the side that the ground in sight needs. The map is larger by a margin, so that its aim can move in
    /// steps while what the camera sees stays covered.
    explicit ShadowMap(int texels);

    /// Aims the map at the subject if there is one, else at the ground that the camera sees.
    void Fit(const Viewpoint& viewpoint, Base::Vector3 sunDirection, const std::optional<Base::Bounds>& subject);
    /// The regions that what lies inside the box can darken.
    Regions RegionsOf(const Base::Bounds& box) const;
    /// The regions of the smallest rectangle that holds them all: what one scissor draws again.
    static Regions Enclosing(Regions regions);
    /// Whether the kept picture has been drawn whole since the map was made.
    bool HoldsStill() const { return _holdsStill; }
    /// Clears the regions of the kept picture, which `Enclosing` leaves as they are, and makes them the target of
    /// drawing.
    void BeginStill(Regions regions);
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
    /// Keeps the scissor inside the rim and inside the rectangle, in texels.
    void Scissor(int left, int bottom, int right, int top) const;

    int _texels;
    Target _map;
    Target _still;
    std::optional<Target> _published;
    Base::Matrix4 _viewProjection;
    float _texelSize = 0;
    std::optional<Aim> _aim;
    bool _holdsStill = false;
};

}  // namespace Engine
