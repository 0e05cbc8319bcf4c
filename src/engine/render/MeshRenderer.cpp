/*
 * Shows either a library model or a mesh of its own, and hands it to the draw list with the
 * material's shading combined with the object's. The model is loaded when first needed. Its own
 * mesh is either one set at run time or a blended copy of the model's first piece. Once joints
 * exist as child objects, a model with moving parts is drawn with one matrix per joint. SetModel
 * is the common reset: it drops model, mesh and joints together, so these do not get out of step.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/ColorProperty.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/recipes/Noise.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

ModelLibrary& Library() {
    return App().Instance<ModelLibrary>();
}

/// The same place always gets the same variant.
unsigned VariantAt(Vector3 position) {
    // Places are rounded to sixteenths, so x 1.02 counts as 1; the height plays no part.
    return MixSeed(MixSeed(0, RoundToInt(position.X * 16)), RoundToInt(position.Z * 16));
}

}  // namespace

void MeshRenderer::Describe(Fields& field) {
    // Model and material are read into copies because they must go through their setters, which
    // load and check them.
    std::string model = _modelName;
    std::string material(MaterialName());
    std::optional<bool> wantsJoints;
    field("model", model);
    field("material", material);
    field("color", _color);
    field("emission", _emission);
    field("frost", _frost);
    field("glow", _glow);
    field("shadow", _castsShadow);
    field("joints", wantsJoints);
    if (!field.IsReading()) return;

    SetModel(model);
    SetMaterial(material);
    // Only something else on or under the object could refer to a joint or animate one.
    const bool hasCompany = Owner().ChildCount() > 0 || Owner().Components().size() > 1;
    // An explicit choice wins; left unset, joints are made only in company.
    if (wantsJoints.value_or(hasCompany)) CreateJoints();
}

void MeshRenderer::SetModel(std::string_view reference) {
    // An unknown name throws here, before the present model is given up.
    if (!reference.empty()) Library().Require(reference);
    const bool hadJoints = !_joints.empty();
    _modelName = reference;
    _model.reset();
    _ownMesh.reset();
    _joints.clear();
    // Joint objects of the old model stay in the scene, and children with fitting names are taken
    // over by the new one.
    if (hadJoints) CreateJoints();
    // The blended mesh was just dropped, so the weight is applied afresh; this also invalidates
    // the bounds.
    SetBlendWeight(_blendWeight);
}

const Model* MeshRenderer::Model() const {
    // The variant is settled by the place at the first request; moving the object later does not
    // change it.
    if (!_model && !_modelName.empty()) _model = Library().Load(_modelName, VariantAt(Owner().Position()));
    return _model.get();
}

void MeshRenderer::SetMaterial(std::string_view name) {
    _material = name.empty() ? nullptr : &Library().LoadMaterial(name);
}

void MeshRenderer::SetBlendWeight(float weight) {
    _blendWeight = Clamp01(weight);
    InvalidateBounds();
    // At weight 0 nothing is copied, nor is the model loaded. A mesh that was blended before must
    // still go through, to be brought back to its rest shape.
    const bool isAtRest = _blendWeight == 0 && !_ownMesh;
    if (isAtRest || !Model() || !_model->BlendTarget) return;
    const Mesh& rest = *_model->Pieces.front().Mesh;
    if (!_ownMesh) _ownMesh = std::make_shared<Mesh>(rest);
    _ownMesh->Blend(rest, *_model->BlendTarget, _blendWeight);
}

void MeshRenderer::CreateJoints() {
    if (!_joints.empty() || _modelName.empty() || !Library().HasJoints(_modelName)) return;
    for (const Model::Joint& joint : Model()->Joints) {
        const bool isTop = joint.Parent < 0;
        // A parent must come before its children in the model's list, as its object is looked up
        // among those already made.
        const Ref<SceneObject> parent = isTop ? Ref(&Owner()) : _joints[joint.Parent];
        const Model::Joint above = isTop ? Model::Joint{} : _model->Joints[joint.Parent];
        Ref<SceneObject> object = parent->Find(joint.Name);
        if (!object) object = SceneObject::Create(joint.Name, parent);
        // Rest poses are given in the model's space, so the parent's is taken off. Under an
        // unturned parent at height 1, a joint at height 3 gets a local height of 2.
        const Quaternion undo = above.Rotation.Inverse();
        object->SetLocalPose(undo * (joint.Position - above.Position), undo * joint.Rotation, object->LocalScale());
        _joints.push_back(object);
    }
    InvalidateBounds();
}

Ref<SceneObject> MeshRenderer::Joint(std::string_view name) {
    CreateJoints();
    const int index = _joints.empty() ? -1 : _model->FindJoint(name);
    return index < 0 ? nullptr : _joints[index];
}

Bounds MeshRenderer::JointBounds(std::string_view name) const {
    const int joint = Model() ? _model->FindJoint(name) : -1;
    if (joint < 0) throw ArgumentError(Owner().Path() + " has no joint " + std::string(name));
    return _model->BoundsOf(joint).Transformed(Owner().LocalToWorld());
}

void MeshRenderer::SetMesh(std::span<const Vector3> vertices, std::span<const int> triangles, Base::Color color) {
    Vertex blank;
    blank.SetColor(color);
    // Built before SetModel clears the old state, so bad indices throw with the old look intact. A
    // negative index turns into a huge unsigned one and is refused too.
    auto mesh = std::make_shared<Mesh>(std::vector(vertices.size(), blank),
                                       std::vector<uint32_t>(triangles.begin(), triangles.end()));
    SetModel("");
    _ownMesh = std::move(mesh);
    // The vertices were blank until now; this gives them their places and smooth normals.
    SetVertices(vertices);
}

void MeshRenderer::SetVertices(std::span<const Vector3> vertices, std::span<const Vector3> normals) {
    OwnMesh().SetPositions(vertices, normals);
    InvalidateBounds();
}

void MeshRenderer::SetVertexColors(std::span<const Base::Color> colors) {
    OwnMesh().SetColors(colors);
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Owner().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) const {
    // Asked first, because a posed model may also have a blended mesh, which then takes the place
    // of its first piece.
    if (IsPosed()) {
        SubmitPosed(list, _ownMesh ? *_ownMesh : *_model->Pieces.front().Mesh);
    } else if (_ownMesh) {
        list.Add(*_ownMesh, Owner().LocalToWorld(), CurrentShading());
    } else if (_model) {
        list.Add(*_model, Owner().LocalToWorld(), CurrentShading());
    }
}

AnimatedProperty MeshRenderer::FindAnimatedProperty(std::string_view name) {
    if (name == "frost") return AnimatedProperty::Of(_frost);
    if (name == "glow") return AnimatedProperty::Of(_glow);
    if (name == "blend") return {[this] { return _blendWeight; }, [this](float weight) { SetBlendWeight(weight); }};
    return ColorProperty(_color, name);
}

// Joints move without telling the renderer, so they are given half the model's size to move in.
Bounds MeshRenderer::CullingBounds() const {
    const Bounds bounds = WorldBounds();
    if (!IsPosed()) return bounds;
    // A box of 1 by 2 by 2 has a diagonal of 3, so it grows to 4 by 5 by 5, with 1.5 more on each
    // side.
    return Bounds::Around(bounds.Center(), bounds.Size() + Vector3::One * bounds.Size().Magnitude());
}

Mesh& MeshRenderer::OwnMesh() const {
    if (!_ownMesh) throw InvalidOperationError(Owner().Path() + " has no mesh of its own");
    return *_ownMesh;
}

Bounds MeshRenderer::LocalBounds() const {
    if (_ownMesh) return _ownMesh->Bounds();
    return Model() ? _model->Bounds : Bounds{};
}

Shading MeshRenderer::CurrentShading() const {
    Shading shading = _material ? _material->Shading : Shading{};
    shading.Tint = shading.Tint * _color;
    shading.Emission = shading.Emission + _emission;
    // Frost and glow are plain sums and may pass 1 here.
    shading.Frost += _frost;
    shading.Glow += _glow;
    shading.CastsShadow = shading.CastsShadow && _castsShadow;
    return shading;
}

bool MeshRenderer::IsPosed() const {
    // Joints are made only after the model is loaded and are cleared along with it, so the model
    // is present when the list is not empty.
    return !_joints.empty() && _model->HasMovingParts;
}

void MeshRenderer::SubmitPosed(DrawList& list, const Mesh& mesh) const {
    // Entry 0 is the object itself and entry i + 1 belongs to joint i, matching the joint numbers
    // in the vertices.
    std::array<Matrix4, Model::MaxJoints + 1> matrices{Owner().LocalToWorld()};
    for (size_t i = 0; i < _joints.size(); ++i) {
        const SceneObject* joint = _joints[i].Get();
        const bool isShown = joint && joint->ActiveInHierarchy();
        // Undoing the rest pose before applying the present one leaves a joint's part in place
        // until the joint moves. The part of a joint that is gone or inactive is shrunk to a point
        // at the object's position, so it vanishes.
        matrices[i + 1] = isShown ? joint->LocalToWorld() * _model->Joints[i].Rest().AffineInverse()
                                  : Matrix4::Compose(Owner().Position(), {}, Vector3::Zero);
    }
    list.AddPosed(mesh, std::span(matrices).first(_joints.size() + 1), CullingBounds(), CurrentShading());
}

}  // namespace Engine
