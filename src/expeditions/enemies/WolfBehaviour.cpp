/*
 * Picks one of the wolf's coat meshes at random and activates it while deactivating the others.
 */
#include "expeditions/enemies/WolfBehaviour.h"

#include "base/Random.h"
#include "engine/scene/Fields.h"

namespace Borea {

void WolfBehaviour::Describe(Fields& field) {
    EnemyBehaviour::Describe(field);
    field("meshes", _meshes);
}

void WolfBehaviour::SetMeshes() {
    // Without meshes there is no index to draw.
    if (_meshes.empty()) return;
    const int shown = SharedRandom::Range(0, static_cast<int>(_meshes.size()));
    for (int i = 0; i < static_cast<int>(_meshes.size()); ++i) _meshes[i]->SetActive(i == shown);
}

}  // namespace Borea
