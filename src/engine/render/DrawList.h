#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/Enum.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Viewpoint.h"

namespace Engine {

class Mesh;
class Bitmap;
struct Model;

/// The built-in white pictures of particles and marks. `Glow` fades from its centre, `Disc` has a soft rim.
BOREA_ENUM(QuadShape, Square, Disc, Glow, Puff, Flake, Star, Flame, Ring, Shadow);

/// An unlit quad that faces the camera, or lies flat.
struct Billboard {
    Base::Vector3 Position;
    /// Width and height in metres.
    Base::Vector2 Size{1, 1};
    /// Degrees, clockwise.
    float Rotation = 0;
    Base::Color Color;
    QuadShape Shape = QuadShape::Disc;
    /// From 0, which covers what is behind, to 1, which adds light to it.
    float Additive = 0;
    bool LiesFlat = false;
};

/// An unlit, see-through quad. The corners go lower left, upper left, upper right, lower right of its picture.
struct Quad {
    std::array<Base::Vector3, 4> Corners;
    Base::Color Color;
    QuadShape Shape = QuadShape::Square;
    float Additive = 0;
    /// Shown in place of the shape.
    std::shared_ptr<const Bitmap> Picture;
    /// Marks on the ground are drawn from low to high, before the quads in the air, which go from far to near.
    bool IsMark = false;
};

struct PointLight {
    Base::Vector3 Position;
    float Range = 1;
    Base::Color Color;
    float Intensity = 1;
};

struct Sunlight {
    /// The warm, low sun that goes with the usual `RenderSettings`.
    static Sunlight Usual();

    /// The way the light travels.
    Base::Vector3 Direction{0, -1, 0};
    /// Already multiplied by the intensity.
    Base::Color Color = Base::Color::Black;
    float ShadowStrength = 0;
};

/// Everything that one picture shows. Filling it needs no graphics device; what cannot be seen is dropped here.
class DrawList {
public:
    struct MeshEntry {
        const Engine::Mesh* Mesh;
        Base::Matrix4 World;
        Engine::Shading Shading;
        /// The entry's range in `JointMatrices()`.
        uint32_t FirstJoint;
        uint32_t JointCount;
        float Depth;
        bool IsMirrored;
        bool IsSeen;
        bool ShadowIsSeen;
    };

    /// Empties the list for a new picture, keeping its memory.
    void Begin(const Viewpoint& viewpoint, const Sunlight& sun);

    /// The mesh must live until the picture is drawn. Entries of one mesh are drawn together, as instances.
    void Add(const Mesh& mesh, const Base::Matrix4& world, const Shading& shading);
    /// Adds every piece of a model, with its joints at rest.
    void Add(const Model& model, const Base::Matrix4& world, const Shading& shading);
    /// Adds a jointed mesh, with a world matrix for its root and one for each joint. With every joint at rest it is
    /// added as a plain mesh.
    void AddPosed(const Mesh& mesh, std::span<const Base::Matrix4> matrices, const Base::Bounds& worldBounds,
                  const Shading& shading);
    void Add(const Billboard& billboard);
    void Add(const Quad& quad) { _quads.push_back(quad); }
    void Add(const PointLight& light) { _lights.push_back(light); }

    /// Also keeps what could shade the box that a shadow map covers, given by its view and projection, even where
    /// the camera sees none of its shadow: then what stands still there can be drawn into the map once and kept.
    void CoverShadowsOf(const Base::Matrix4& mapViewProjection) { _shadowCover = mapViewProjection; }

    /// Whether something inside the box could be seen, or its shadow.
    bool Concerns(const Base::Bounds& box) const {
        return _frustum.Touches(box, ShadowReach(box)) || (_shadowCover && IsInCover(box));
    }

    const Viewpoint& View() const { return _viewpoint; }
    const Sunlight& Sun() const { return _sun; }
    const std::vector<MeshEntry>& Meshes() const { return _meshes; }
    const std::vector<Base::Matrix4>& JointMatrices() const { return _jointMatrices; }
    const std::vector<Quad>& Quads() const { return _quads; }
    const std::vector<PointLight>& Lights() const { return _lights; }

    /// Metres in front of the camera.
    float DepthOf(Base::Vector3 point) const { return Dot(point - _viewpoint.Position, _forward); }

private:
    static bool IsAtRest(std::span<const Base::Matrix4> matrices);
    Base::Vector3 ShadowReach(const Base::Bounds& box) const;
    bool IsInCover(const Base::Bounds& box) const;
    bool CastsShadow(const Base::Bounds& box, const Shading& shading) const;
    bool TryAdd(const Mesh& mesh, const Base::Matrix4& world, const Base::Bounds& box, const Shading& shading);

    Viewpoint _viewpoint;
    Frustum _frustum{_viewpoint};
    Base::Vector3 _right, _up, _forward;
    Sunlight _sun;
    std::optional<Base::Matrix4> _shadowCover;
    std::vector<MeshEntry> _meshes;
    std::vector<Base::Matrix4> _jointMatrices;
    std::vector<Quad> _quads;
    std::vector<PointLight> _lights;
};

}  // namespace Engine
