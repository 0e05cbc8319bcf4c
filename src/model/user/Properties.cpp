/*
 * Fills in absent lists when a record is opened for editing, and holds the one instantiation of
 * its schema that the header declares `extern`.
 */
#include "model/user/Properties.h"

#include "base/RecordJson.h"

namespace Borea {

Properties::Builder::Builder(const Properties& properties) : RecordBuilder(properties) {
    const auto ensurePresent = []<class... Item>(List<Item>&... lists) {
        ((lists = lists.IsPresent() ? lists : List<Item>::Empty()), ...);
    };
    // A list left out here would stay absent in the builder.
    ensurePresent(Purchases, PlayedCutscenes, TutorialSteps, Expeditions, Boosters, ExpeditionQuests);
}

}  // namespace Borea

template const Base::RecordSchema& Base::SchemaOf<Borea::Properties>();
