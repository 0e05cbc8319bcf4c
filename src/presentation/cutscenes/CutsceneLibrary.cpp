/*
 * Searches the cutscene templates for one that answers to an id, by instantiating candidates and
 * asking them. `_idsByPath` grows with each template tried, so later searches pass over those
 * known not to match.
 */
#include "presentation/cutscenes/CutsceneLibrary.h"

#include "base/Sequences.h"
#include "presentation/catalogues/AssetCatalogue.h"

namespace Borea {

Ref<CutsceneBehaviour> CutsceneLibrary::Create(const std::string& id) {
    const std::string namesake = AssetName(TemplateFolders::Cutscenes, id);
    const auto paths = AssetCatalogue::Current().TemplatesIn(TemplateFolders::Cutscenes);
    // False sorts before true, so the template whose path equals the namesake comes first.
    for (const std::string& path : OrderBy(paths, [&](const std::string& other) { return other != namesake; })) {
        if (const auto cutscene = CreateFrom(path, id)) return cutscene;
    }
    return {};
}

Ref<CutsceneBehaviour> CutsceneLibrary::CreateFrom(const std::string& path, const std::string& id) {
    const auto known = _idsByPath.find(path);
    // A path that was not seen yet has to be instantiated to learn its ids.
    if (known != _idsByPath.end() && !Contains(known->second, id)) return {};

    const Ref<SceneObject> instance = Template::Load(path).InstantiateInactive();
    const auto cutscene = instance->GetComponent<CutsceneBehaviour>();
    // A set or a prop that several cutscenes share has no ids.
    const auto& ids = _idsByPath[path] = cutscene ? cutscene->Ids() : std::vector<std::string>{};
    if (Contains(ids, id)) return cutscene;
    // The instance served only to read its ids, so it goes before the next candidate is tried.
    instance->DestroyImmediate();
    return {};
}

}  // namespace Borea
