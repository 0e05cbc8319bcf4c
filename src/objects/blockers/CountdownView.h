#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class Image;
}

namespace Borea {

/// A ring that pops up, empties and leaves.
class CountdownView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Ends when the ring has gone, a moment after that many seconds.
    Task<> RenderAsync(float duration);

private:
    void OnInjectComplete() override { Owner().SetActive(false); }

    Ref<SceneObject> _root;
    Ref<Image> _fillImage;
};

}  // namespace Borea
