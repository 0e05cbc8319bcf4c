#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/IAnimatable.h"

namespace Engine {

class Mesh;
struct Model;

/// Shows a model, or a mesh made at run time. Its colour, emission and frost are its own and do not break batching.
class MeshRenderer : public Renderer, public IAnimatable {
public:
    void Describe(Fields& field) override;
    bool BuildsChildren() const override { return true; }

    /// A reference such as "Fence length=6"; empty for none. An unknown name throws a `ContentError`.
    const std::string& ModelName() const { return _modelName; }
    void SetModel(std::string_view reference);
    /// Built when first asked for. Null without a model.
    const Engine::Model* Model() const;

    /// Empty for the plain material.
    std::string_view MaterialName() const { return _material ? std::string_view(_material->Name) : ""; }
    void SetMaterial(std::string_view name);

    /// Multiplies the model's colours; an alpha below 1 lets what is behind show through.
    Base::Color Color() const { return _color; }
    void SetColor(Base::Color color) { _color = color; }
    /// Added to the lit colours; black is none.
    Base::Color Emission() const { return _emission; }
    void SetEmission(Base::Color emission) { _emission = emission; }
    /// From 0 to 1: the rime on it.
    float Frost() const { return _frost; }
    void SetFrost(float frost) { _frost = frost; }
    /// From 0 to 1: the value of the recipe's `blend` parameter.
    float BlendWeight() const { return _blendWeight; }
    void SetBlendWeight(float weight);
    /// Whether it may cast a shadow. Whatever this says, a thing smaller than about 0.4 m every way casts none.
    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool casts) { _castsShadow = casts; }

    /// Makes a child object for each joint and socket that has none yet. From then on they move, and hide, their parts.
    void CreateJoints();
    /// The object of a joint or socket, made if need be. Unset when the model has none of that name.
    Ref<SceneObject> Joint(std::string_view name);
    /// The world's box around what a joint and those under it carry at rest; a point when that is nothing. An unknown
    /// name throws an `ArgumentError`.
    Bounds JointBounds(std::string_view name) const;

    /// Shows a mesh of its own instead of a model. Fronts wind clockwise; normals are smooth.
    void SetMesh(std::span<const Vector3> vertices, std::span<const int> triangles, Base::Color color);
    /// These change that mesh, and take one entry for each vertex.
    /// Give normals where the mesh must match its neighbours along an edge.
    void SetVertices(std::span<const Vector3> vertices, std::span<const Vector3> normals = {});
    void SetVertexColors(std::span<const Base::Color> colors);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    /// "r", "g", "b", "alpha", "frost", "glow" and "blend".
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

protected:
    Bounds CullingBounds() const override;

private:
    Mesh& OwnMesh() const;
    Bounds LocalBounds() const;
    Shading CurrentShading() const;
    bool IsPosed() const;
    void SubmitPosed(DrawList& list, const Mesh& mesh) const;

    std::string _modelName;
    mutable std::shared_ptr<const Engine::Model> _model;
    /// Made at run time, or the model's blended shape.
    std::shared_ptr<Mesh> _ownMesh;
    /// In the order of the model's joints; empty until they are needed.
    std::vector<Ref<SceneObject>> _joints;
    const Material* _material = nullptr;
    Base::Color _color;
    Base::Color _emission = Base::Color::Black;
    float _frost = 0;
    float _glow = 0;
    float _blendWeight = 0;
    bool _castsShadow = true;
};

}  // namespace Engine
