#pragma once

#include "base/Cancellation.h"
#include "framework/overlays/BaseOverlay.h"
#include "ui/developer/BaseDeveloperTabView.h"
#include "ui/developer/DeveloperSettingsTabContent.h"
#include "ui/developer/DeveloperSettingsTabs.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

/// The hidden developer menu: a bar of tabs, each a page of switches, sliders, pickers and buttons.
class DeveloperSettingsOverlay final : public BaseOverlay<WorldStore> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(WorldStore store) override;
    void OnDestroy() override;

    /// The first view of that class, in tab order and then view order; unset when there is none.
    template <class T>
    Ref<T> FindTabView() const {
        for (const auto& created : _tabs->CreatedTabs()) {
            for (const Ref<BaseDeveloperTabView>& view : created.TabContent->Views()) {
                if (Ref<T> found = view.As<T>()) return found;
            }
        }
        return {};
    }

private:
    /// Keeps a tap that opened the menu from landing on a control.
    Task<> BlockInputAsync(CancellationToken token);

    Ref<Button> _closeButton;
    Ref<DeveloperSettingsTabs> _tabs;
    float _inputBlockDelay = 0.3f;
    Ref<SceneObject> _inputBlock;
    CancellationSource _inputBlockSource;
};

}  // namespace Borea
