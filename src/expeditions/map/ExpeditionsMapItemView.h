#pragma once

#include <string>

#include "base/Cancellation.h"
#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/common/Kinds.h"

namespace Engine {
class Button;
class Image;
class Shine;
class Text;
}  // namespace Engine

namespace Borea {

class ContextButtonBehaviour;
class IExpeditionsService;

/// A place on the expedition map. Its card shows only while it is in view.
class ExpeditionsMapItemView : public InjectContextBehaviour {
public:
    /// The height of the band in which an item counts as in view.
    static constexpr float MinOffset = 1300;
    static constexpr float BaseSize = 0.65f;

    void Describe(Fields& field) override;

    LocalityType Locality() const { return _locality; }
    virtual bool Unlocked() const = 0;
    virtual void SetUnlocked(bool unlocked) = 0;

    /// Pops in after the delay, with the card hidden until the next scroll update.
    void Render(float delay);
    Task<> UpdateScrollPosition(Vector2 position);
    /// Whether an item at that height is in view for that scroll position.
    static bool IsInView(float itemY, float scrollY);

protected:
    void OnInjectComplete() override;
    void OnDestroy() override;

    LocalityType _locality = LocalityType::None;
    Ref<SceneObject> _viewLayout;
    Ref<Text> _titleText;

private:
    bool _latestActive = false;
    std::shared_ptr<CancellationSource> _source;
};

/// The way home: in an expedition it ends it.
class ExpeditionsMapDefaultView final : public ExpeditionsMapItemView {
public:
    void Describe(Fields& field) override;

    Observable<> ClickListener() const { return _onClickSubject; }
    bool Unlocked() const override { return true; }
    void SetUnlocked(bool) override {}

private:
    void OnInjectComplete() override;

    Ref<Button> _homeButton;
    Ref<Text> _homeText;
    Subject<> _onClickSubject;
};

/// One locality: locked, in quest mode or with its progress, and with a mark when something waits there.
class ExpeditionsMapLocationView final : public ExpeditionsMapItemView {
public:
    void Describe(Fields& field) override;

    Observable<LocalityType> SelectListener() const { return _onSelectSubject; }
    Observable<std::string> QuestListener() const { return _onQuestSubject; }
    bool Unlocked() const override { return _unlocked; }
    void SetUnlocked(bool unlocked) override { _unlocked = unlocked; }

    void Initialize();
    void RenderProgress(int current, int max);

private:
    void OnInjectComplete() override;

    Ref<Shine> _selectShiny;
    Ref<ContextButtonBehaviour> _selectButton;
    Ref<Text> _selectText;
    Ref<ContextButtonBehaviour> _goButton;
    Ref<Text> _goText;
    Ref<SceneObject> _lockLayout;
    Ref<SceneObject> _unlockLayout;
    Ref<SceneObject> _attentionLayout;
    Ref<SceneObject> _progressLayout;
    Ref<Image> _progressFill;
    Ref<Text> _progressText;
    Ref<SceneObject> _questLayout;
    Ref<Text> _questText;
    Service<IExpeditionsService> _expeditionsService;
    std::string _currentQuestId;
    bool _unlocked = false;
    Subject<LocalityType> _onSelectSubject;
    Subject<std::string> _onQuestSubject;
};

}  // namespace Borea
