#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "framework/Framework.h"
#include "world/store/IStore.h"

namespace Borea {

class DeveloperSettingsTab;
class DeveloperSettingsTabContent;

/// The developer menu's tab bar: it makes a tab and a page for each definition and shows one page at a time.
class DeveloperSettingsTabs final : public Component {
public:
    struct TabData {
        Template TabTemplate;
        Template ContentTemplate;

        void Describe(Fields& field);
    };

    struct CreatedTab {
        Ref<DeveloperSettingsTab> Tab;
        Ref<DeveloperSettingsTabContent> TabContent;
    };

    void Describe(Fields& field) override;

    const std::vector<CreatedTab>& CreatedTabs() const { return _createdTabs; }
    /// Selects the first tab a frame later.
    Task<> CreateTabs();
    void RenderAsync(const WorldStore& store);
    void OnSelectTabContent(DeveloperSettingsTab* selectedTab);
    void DestroyTabs();

private:
    std::vector<TabData> _tabs;
    Ref<SceneObject> _tabsRoot;
    Ref<SceneObject> _contentRoot;
    std::vector<CreatedTab> _createdTabs;
};

}  // namespace Borea
