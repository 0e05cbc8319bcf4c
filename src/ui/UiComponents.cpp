/*
 * Hands the interface's component types to the registry, in groups that mostly follow the folders
 * they come from. The types are template arguments, so a class that is renamed or removed stops
 * the build here instead of going unnoticed until run time. The list is written by hand: a new
 * component joins it by an include above and its name in one of the calls. The calls pass nothing
 * to each other.
 */
#include "ui/UiComponents.h"

#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/alerts/ComingSoonOverlay.h"
#include "ui/alerts/FailureNoticeOverlay.h"
#include "ui/alerts/SaveNoticeOverlay.h"
#include "ui/collectables/AppendCollectableView.h"
#include "ui/collectables/AppendCollectablesView.h"
#include "ui/collectables/CollectableCellView.h"
#include "ui/collectables/CollectableCostView.h"
#include "ui/collectables/CollectableRecoveryView.h"
#include "ui/collectables/CollectablesView.h"
#include "ui/damage/DamageView.h"
#include "ui/damage/DamageViewBehaviour.h"
#include "ui/damage/HealthView.h"
#include "ui/developer/CollectablesDeveloperTabView.h"
#include "ui/developer/CommonsDeveloperTabView.h"
#include "ui/developer/DeveloperSettingsCollectableView.h"
#include "ui/developer/DeveloperSettingsDropdownView.h"
#include "ui/developer/DeveloperSettingsInputView.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/DeveloperSettingsSliderView.h"
#include "ui/developer/DeveloperSettingsTab.h"
#include "ui/developer/DeveloperSettingsTabContent.h"
#include "ui/developer/DeveloperSettingsTabs.h"
#include "ui/developer/PasswordOverlay.h"
#include "ui/developer/SavesDeveloperTabView.h"
#include "ui/developer/TrainDeveloperTabView.h"
#include "ui/developer/UnlocksDeveloperTabView.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "ui/overlays/RewardCellView.h"
#include "ui/overlays/RewardOverlay.h"
#include "ui/overlays/SkipTimeOverlay.h"
#include "ui/overlays/UpgradeResultOverlay.h"
#include "ui/overlays/UpgradeResultParamView.h"
#include "ui/settings/LanguageOverlay.h"
#include "ui/settings/SettingsOverlay.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/ContextButtonBehaviour.h"
#include "ui/widgets/OverlayBannerSafeArea.h"
#include "ui/widgets/RewardedVideoButtonView.h"
#include "ui/widgets/TextLocalizationBehaviour.h"
#include "ui/widgets/ToggleBehaviour.h"
#include "ui/widgets/UiAspectRatioBehaviour.h"
#include "ui/widgets/UiPositionBehaviour.h"
#include "ui/widgets/UpgradeItemLayoutView.h"

namespace Borea {

void RegisterUiComponents(Engine::ComponentRegistry& registry) {
    // The general widgets, from the plain button to the helpers for layout, localization and
    // toggling.
    registry.Add<ContextButtonBehaviour, OverlayBannerSafeArea, RewardedVideoButtonView, TextLocalizationBehaviour,
                 ToggleBehaviour, UiAspectRatioBehaviour, UiPositionBehaviour, ButtonView, UpgradeItemLayoutView>();
    // Both the single flying collectable and the view for several are listed, as each is a
    // component of its own.
    registry.Add<AppendCollectableView, AppendCollectablesView, CollectableCellView, CollectableCostView,
                 CollectableRecoveryView, CollectablesView>();
    registry.Add<DamageView, DamageViewBehaviour, HealthView>();
    // The cell and parameter views are separate types from the overlays beside them, so naming the
    // overlay alone would not register them.
    registry.Add<FreeCollectableOverlay, NotEnoughCollectablesOverlay, RewardCellView, RewardOverlay, SkipTimeOverlay,
                 UpgradeResultOverlay, UpgradeResultParamView>();
    // TappedAdvert lives in the same folder but is a plain class, not a component, and so has no
    // place here.
    registry.Add<BlockingLoadingOverlay, ComingSoonOverlay, FailureNoticeOverlay, SaveNoticeOverlay>();
    // This group crosses folders: the first two overlays come from the settings, the other two
    // from the developer tools.
    registry.Add<SettingsOverlay, LanguageOverlay, PasswordOverlay, DeveloperSettingsOverlay>();
    // The frame of the developer settings and its kinds of input row; the tabs' own contents
    // follow in the last call.
    registry.Add<DeveloperSettingsTabs, DeveloperSettingsTab, DeveloperSettingsTabContent, DeveloperSettingsSliderView,
                 DeveloperSettingsDropdownView, DeveloperSettingsInputView, DeveloperSettingsCollectableView>();
    registry.Add<CommonsDeveloperTabView, UnlocksDeveloperTabView, CollectablesDeveloperTabView, SavesDeveloperTabView,
                 TrainDeveloperTabView>();
}

}  // namespace Borea
