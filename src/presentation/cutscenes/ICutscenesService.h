#pragma once

#include <string>
#include <string_view>

#include "base/Subject.h"
#include "engine/render/Camera.h"
#include "engine/scene/CodeNames.h"
#include "framework/Framework.h"
#include "model/buildings/BuildingType.h"

namespace Borea {

struct RenderServiceContext;

/// The kind of `Engine::CodeNames` that holds the ids of the cutscenes that code plays.
inline constexpr std::string_view CutscenesPlayedByCode = "cutscenes";

/// The id of a cutscene that code plays, such as "intro": defined once, outside any function, it is noted as the
/// program starts.
class CutsceneId {
public:
    explicit CutsceneId(std::string_view id) : _id(id) { Engine::CodeNames::Note(CutscenesPlayedByCode, id); }
    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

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
