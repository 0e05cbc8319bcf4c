/*
 * Answers height queries from the model's height field and, on waking, uses them to lift or lower
 * the objects beneath the terrain.
 */
#include "engine/render/Terrain.h"

#include "engine/render/HeightField.h"
#include "engine/render/Model.h"

namespace Engine {

float Terrain::HeightAt(Vector3 point) const {
    const Engine::Model* model = Model();
    if (!model || !model->Heights) throw ContentError(Owner().Path() + ": '" + ModelName() + "' is not a terrain");
    // The field is sampled in the terrain's own space.
    const Vector3 local = Owner().InverseTransformPoint(point);
    return Owner().TransformPoint(local.WithY(model->Heights->At(local.XZ()))).Y;
}

void Terrain::Awake() {
    SetDownChildren(Owner());
}

void Terrain::SetDownChildren(const SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child->Components().empty()) {
            SetDownChildren(*child);
        } else {
            const Vector3 position = child->Position();
            // Keeps the height above the terrain's origin as height above the ground: origin 2,
            // ground 5 and child 3 give 3 + (5 - 2) = 6.
            child->SetPosition(position + Vector3::Up * (HeightAt(position) - Owner().Position().Y));
        }
    }
}

}  // namespace Engine
