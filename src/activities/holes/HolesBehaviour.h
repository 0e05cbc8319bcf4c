#pragma once

#include <vector>

#include "presentation/render/RenderProviders.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class HoleBehaviour;
class ICollectionsService;

/// The dig holes of a world. Every hole gets its record; once the holes are on, a fixed number of them, chosen anew
/// each time the world is built, is out in the snow and the rest is hidden.
class HolesBehaviour final : public StoreBehaviour, public IHolesProvider {
public:
    void Describe(Fields& field) override;

    const Ref<SceneObject>& Parent() const { return _holesParent; }
    const std::vector<Ref<HoleBehaviour>>& Holes() const { return _holes; }

    /// The nearest holes that are out and not dug yet, whatever the type.
    std::optional<RenderObjects> TryFindNearest(const std::string& type, int count) override;

protected:
    void OnInitialized() override;

private:
    void RandomizeHoles(int count);

    Ref<SceneObject> _holesParent;
    std::vector<Ref<HoleBehaviour>> _holes;
    Service<ICollectionsService> _collectionsService;
};

}  // namespace Borea
