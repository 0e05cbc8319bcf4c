/*
 * Ties each scene's name to an index in shared constants, and building one also notes its template
 * path, so "Root" is noted as "Scenes/Root".
 */
#pragma once

#include <string>

#include "engine/scene/CodeNames.h"
#include "framework/scenes/ILoadingRenderer.h"

namespace Tarnis {

/// A fixed name and index. The scene's template is noted as one that code loads.
class SceneReference final : public ISceneReference {
public:
    SceneReference(std::string_view name, int index) : _name(name), _index(index) {
        Engine::CodeNames::Note(Engine::CodeNames::Templates, "Scenes/" + std::string(name));
    }

    std::string Name() const override { return std::string(_name); }
    int Index() const override { return _index; }

private:
    // A view does not own its text, so the name passed in must outlive the reference, as the
    // literals below do.
    std::string_view _name;
    int _index;
};

inline const SceneReference RootSceneReference{"Root", 0};
inline const SceneReference MainSceneReference{"Main", 1};
inline const SceneReference CoreSceneReference{"Core", 2};
// Has the name of CoreSceneReference with another index, so a name alone does not tell two
// references apart.
inline const SceneReference DefaultCoreRef{"Core", 1};
inline const SceneReference TransitionSceneReference{"Transition", 2};

}  // namespace Tarnis
