#pragma once

#include <map>

#include "engine/scene/templates/Template.h"
#include "model/objects/Source.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class ICollectablesService;

/// Keeps a pile for each unlocked source of the locality.
class SourcesBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;

    void OnSourcesChanged();
    void Show(const Source& source);

    Ref<SceneObject> _sourcesParent;
    /// A type that is not here gets the pile of its collectable.
    std::map<SourceType, Template> _data;
    Service<ICollectablesService> _collectablesService;
};

}  // namespace Borea
