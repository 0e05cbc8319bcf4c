/*
 * Finds its mesh when it wakes and from then on only places it with the object's pose and scale.
 * The mesh itself comes shared from CollisionMeshLibrary.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/CollisionMeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("model", _modelName);
    if (!fields.IsReading()) return;
    if (!_modelName.empty()) {
        // Naming the model while the fields are read lets Awake load it later by the same name.
        App().Instance<ModelLibrary>().Require(_modelName);
    } else if (!Owner().GetComponent<MeshRenderer>()) {
        throw ContentError("it needs a model, or a MeshRenderer or Terrain on its object");
    }
}

CollisionShape MeshCollider::Shape() const {
    return PlacedMesh{_mesh, Owner().Position(), Owner().Rotation(), Owner().WorldScale()};
}

void MeshCollider::Awake() {
    // A mesh given through SetMesh before waking wins over both the named and the shown model.
    if (_mesh) return;
    auto& meshes = App().Instance<CollisionMeshLibrary>();
    if (!_modelName.empty()) {
        _mesh = meshes.Of(*App().Instance<ModelLibrary>().Load(_modelName));
    } else if (const auto renderer = Owner().GetComponent<MeshRenderer>(); renderer && renderer->Model()) {
        _mesh = meshes.Of(*renderer->Model());
    }
}

}  // namespace Engine
