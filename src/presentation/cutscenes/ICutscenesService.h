#pragma once

#include <string>

#include "base/Subject.h"
#include "engine/render/Camera.h"
#include "framework/Framework.h"
#include "model/buildings/BuildingType.h"

namespace Borea {

struct RenderServiceContext;

/// Plays the story's timelines, with the screens closed and the HUD hidden. Play one at a time.
class ICutscenesService {
public:
    virtual ~ICutscenesService() = default;

    virtual const ReactiveProperty<bool>& PlayingProperty() const = 0;
    /// The id of the last `PlayAsync` that ran to its end; empty before the first.
    virtual const ReactiveProperty<std::string>& PlayedProperty() const = 0;
    /// The camera of the cutscene that plays, or unset.
    virtual const ReactiveProperty<Ref<Camera>>& CameraProperty() const = 0;

    /// Called for each world that is built.
    virtual void ApplyRenderContext(Shared<RenderServiceContext> context) = 0;

    /// Does nothing for an id that no template has. With `track` the id is added to the user's `PlayedCutscenes`.
    virtual Task<> PlayAsync(std::string id, bool track) = 0;
    /// Presents the settler who works in that kind of building, if there is one.
    virtual Task<> PlayIntroduceAsync(BuildingType buildingType) = 0;
};

}  // namespace Borea
