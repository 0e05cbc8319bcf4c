/*
 * Builds a tab button and a page from each pair of templates and keeps the results in
 * _createdTabs, which selection, rendering and teardown all walk. A click on a tab arrives in
 * OnSelectTabContent, which shows the page made with it. CreateTabs has to come before
 * RenderAsync, as a page made later misses that render.
 */
#include "ui/developer/DeveloperSettingsTabs.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "ui/developer/DeveloperSettingsTab.h"
#include "ui/developer/DeveloperSettingsTabContent.h"

namespace Borea {

void DeveloperSettingsTabs::TabData::Describe(Fields& field) {
    field("tab", TabTemplate);
    field("tabContent", ContentTemplate);
}

void DeveloperSettingsTabs::Describe(Fields& field) {
    field("tabs", _tabs);
    field("tabsRoot", _tabsRoot);
    field("contentRoot", _contentRoot);
}

Task<> DeveloperSettingsTabs::CreateTabs() {
    // Children already under the two roots go first, so that the bar starts with the tabs made
    // here.
    for (const Ref<SceneObject>& child : _tabsRoot->Children()) child->Destroy();
    for (const Ref<SceneObject>& child : _contentRoot->Children()) child->Destroy();
    for (const TabData& data : _tabs) {
        const auto tab = data.TabTemplate.Instantiate<DeveloperSettingsTab>(_tabsRoot);
        tab->Initialize();
        const auto content = data.ContentTemplate.Instantiate<DeveloperSettingsTabContent>(_contentRoot);
        content->Initialize();
        tab->SelectTabContentListener().Subscribe(this, &DeveloperSettingsTabs::OnSelectTabContent);
        _createdTabs.push_back({tab, content});
    }
    co_await NextFrame(DestroyToken());
    // The list can be empty here, either for want of definitions or because DestroyTabs ran during
    // the wait.
    if (!_createdTabs.empty()) OnSelectTabContent(_createdTabs.front().Tab.Get());
}

void DeveloperSettingsTabs::RenderAsync(const WorldStore& store) {
    for (const CreatedTab& created : _createdTabs) created.TabContent->Render(store);
}

void DeveloperSettingsTabs::OnSelectTabContent(DeveloperSettingsTab* selectedTab) {
    // All pairs are switched off before the match is switched on; a pointer that matches no tab
    // leaves every page hidden.
    for (const CreatedTab& created : _createdTabs) {
        created.Tab->SetActive(false);
        created.TabContent->Owner().SetActive(false);
    }
    for (const CreatedTab& created : _createdTabs) {
        if (created.Tab.Get() != selectedTab) continue;
        created.Tab->SetActive(true);
        created.TabContent->Owner().SetActive(true);
    }
}

void DeveloperSettingsTabs::DestroyTabs() {
    for (const CreatedTab& created : _createdTabs) {
        // A tab or page may already be gone, so each is tested on its own.
        if (created.Tab) created.Tab->Owner().Destroy();
        if (created.TabContent) created.TabContent->Owner().Destroy();
    }
    _createdTabs.clear();
}

}  // namespace Borea
