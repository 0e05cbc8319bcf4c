#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "model/collectables/Collectable.h"
#include "presentation/render/RenderExtensions.h"

namespace Borea {

/// A row of cost cells, each coloured by whether the player has enough.
class BubbleCostView final : public Component {
public:
    void Describe(Fields& field) override;

    /// Where the tapped thing can be found. A new subscriber hears every earlier tap too.
    Observable<FocusTarget> ClickListener() const { return _onClickSubject; }
    void Render(const List<Collectable>& collectables, const Shared<World>& state);

private:
    Template _cellView;
    Ref<SceneObject> _cellParent;
    ReplaySubject<FocusTarget> _onClickSubject;
};

}  // namespace Borea
