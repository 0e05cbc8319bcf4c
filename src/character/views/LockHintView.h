#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Borea {

/// Tells that something is still locked.
class LockHintView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render();
    /// Stays long enough to be read, then fades.
    Task<> HideAsync();

private:
    Ref<Text> _levelText;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Borea
