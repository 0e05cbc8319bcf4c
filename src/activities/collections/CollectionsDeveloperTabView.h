#pragma once

#include "ui/developer/BaseDeveloperTabView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectionsService;

/// Takes the collection parts away and drives the collections' drop iterations, with their report.
class CollectionsDeveloperTabView final : public BaseDeveloperTabView {
public:
    void Describe(Fields& field) override;
    void Initialize() override;
    void Render(WorldStore worldStore) override;

    void OnResetCollectables();
    void OnDebugIteration();

private:
    void RefreshVisual();
    /// None while the game is built without collections.
    ICollectionsService* Collections();

    Ref<Button> _debugIterationButton;
    Ref<Button> _resetButton;
    Ref<Text> _debugText;
};

}  // namespace Borea
