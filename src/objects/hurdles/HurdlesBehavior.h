#pragma once

#include <string>
#include <vector>

#include "base/Subject.h"
#include "model/collectables/Collectable.h"
#include "model/objects/Hurdle.h"
#include "objects/hurdles/IHurdlesRenderer.h"
#include "presentation/render/RenderProviders.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class IAssetsService;
struct ParamsWrapper;

/// A bonus, for an advert, that a broken hurdle leaves behind.
struct HurdleDropOffer {
    Ref<HurdleBehaviour> Hurdle;
    Shared<Borea::Collectable> Collectable;
    /// Where the hurdle stood: by the next frame it may be gone.
    Vector3 Position;
};

/// Stands for all hurdles of the world: it clears them, drops offers beside them and finds the nearest. Its name is
/// spelled without the "u" of the other components', in the code, the templates and the logs alike.
class HurdlesBehavior final : public StoreBehaviour, public IHurdlesProvider {
public:
    void Describe(Fields& field) override;

    /// The character has entered the area of a shown hurdle.
    Observable<Ref<HurdleBehaviour>> EnterListener() const { return _onEnterSubject; }
    /// Each offer as it is decided, before it is placed.
    Observable<HurdleDropOffer> DropOfferListener() const { return _onDropOfferSubject; }
    const HurdlePlaceholders& Hurdles() const { return _hurdles; }

    /// Completes hurdles without a hit, each once. What they still hold goes to the character with `forceReward`,
    /// or when the configuration grants what stood on a foundation.
    void ClearHurdles(const std::vector<Ref<HurdleBehaviour>>& views, bool forceReward);
    void ClearHurdles(const std::vector<Ref<HurdlePlaceholder>>& views, bool forceReward);
    /// The developer menu's action: clears all that the character's pickaxe could break.
    void ClearPickaxeHurdles();

    Task<RenderObjects> FindNearestByTag(std::string hurdleTag, int count) override;
    Task<RenderObjects> FindNearestByType(std::string hurdleType, int count) override;
    Task<RenderObjects> FindNearestByCollectable(CollectableType type, int count) override;

private:
    using Placeholders = std::vector<Ref<HurdlePlaceholder>>;

    void OnInitialized() override;

    Shared<ParamsWrapper> CurrentParams() const;
    /// Those that have not been destroyed.
    Placeholders Standing() const;
    /// Takes the records that the hurdles get if they have none yet.
    void Clear(const std::vector<Shared<Hurdle>>& blanks, bool forceReward);

    void TryDropOffer(const Ref<HurdleBehaviour>& hurdle);
    /// Of the offers decided in one frame, places only the last.
    Task<> PlaceLastOfferAsync(HurdleDropOffer offer);
    void PlaceOffer(const HurdleDropOffer& offer);

    Task<RenderObjects> FindNearestAsync(Placeholders candidates, bool byTag, int count);

    Service<IAssetsService> _assetsService;

    HurdlePlaceholders _hurdles;
    /// The kinds of the offers that lie in the world.
    std::vector<CollectableType> _droppedOffers;
    CancellationSource _squashing;
    Subject<Ref<HurdleBehaviour>> _onEnterSubject;
    Subject<HurdleDropOffer> _onDropOfferSubject;
};

}  // namespace Borea
