/*
 * Creates and destroys the piles under one parent so that they follow the unlocked sources of the
 * world. The scene itself is the record of what exists: a pile's object bears its source's id as
 * its name, and OnSourcesChanged looks it up by that.
 */
#include "objects/sources/SourcesBehaviour.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/world/World.h"
#include "objects/sources/SourceBehaviour.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void SourcesBehaviour::Describe(Fields& field) {
    field("parent", _sourcesParent);
    field("templates", _data);
    field.Inject("_collectablesService", _collectablesService);
}

void SourcesBehaviour::OnInjectComplete() {
    Clear(_sourcesParent, true);
}

void SourcesBehaviour::OnInitialized() {
    // Reduced to the unlocked flags, so a mere change of amount doesn't lead here; each pile
    // observes that for itself.
    Observe(&World::Sources)
        .Select([](const List<Source>& sources) { return Map(sources, &Source::Unlocked); })
        .DistinctUntilChanged()
        .Subscribe(this, &SourcesBehaviour::OnSourcesChanged);
}

void SourcesBehaviour::OnSourcesChanged() {
    const Shared<World> world = State();
    if (!world->Sources.IsPresent()) Clear(_sourcesParent);

    for (const Shared<Source>& source : world->Sources) {
        // A pile already marked for destruction doesn't count, so its source can get a new one.
        const auto existing = FirstOrDefault(_sourcesParent->Children(), [&](const Ref<SceneObject>& pile) {
            return pile->Name() == source->Id && !pile->IsDoomed();
        });
        if (!source->Unlocked) {
            if (existing) existing->Destroy();
        } else if (!existing && source->Value && source->Locality == world->Locality) {
            // Show may read the type of the source's value, which the condition above has made
            // sure is there.
            Show(*source);
        }
    }
}

void SourcesBehaviour::Show(const Source& source) {
    const auto row = _data.find(source.SourceType);
    const Template pile = row != _data.end() ? row->second : _collectablesService->FindSource(source.Value->Type);
    const auto view = pile.Instantiate<SourceBehaviour>(_sourcesParent);
    view->Owner().SetName(source.Id);
    // The pile finds its record by this id, so it must be known before Initialize.
    view->Identify(source);
    view->Initialize(AsStore());
}

}  // namespace Borea
