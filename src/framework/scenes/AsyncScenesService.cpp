/*
 * Switches scenes one at a time under a lock. An opening finds the loader by its type, shows the
 * loading screen, loads and activates the new scene, unloads the old one and then runs the entry.
 * The current and previous scenes are members so that RecoverAsync can undo an opening that threw
 * halfway.
 */
#include "framework/scenes/AsyncScenesService.h"

#include "framework/utilities/SceneObjects.h"

namespace Tarnis {
namespace {

ILoadingRenderer* FindRenderer() {
    for (const Ref<SceneObject>& object : SceneObjects::Flatten()) {
        if (object->Name() != "LoadingRenderer") continue;
        if (const auto renderer = object->GetComponent<ILoadingRenderer>()) return renderer.Get();
    }
    return nullptr;
}

bool IsEntryName(const std::string& name) {
    return name == "Behaviour" || name == "Behaviours";
}

}  // namespace

AsyncScenesService::AsyncScenesService(ServiceCollection<ISceneLoader> loaders, ILoadingRenderer* renderer)
    : _loaders(std::move(loaders)), _renderer(renderer ? renderer : FindRenderer()) {}

Task<> AsyncScenesService::OpenWithAsync(const std::type_info* loaderClass, EntryCall entry) {
    // A dropped request ends without an exception, so awaiting it doesn't prove that a scene was
    // opened.
    if (_isLocked) co_return;
    _isLocked = true;
    _previous = Scenes::Active();
    ISceneLoader& loader = FindLoader(*loaderClass);
    if (_renderer) _renderer->Enable(&loader.Scene());
    co_await SwitchSceneAsync(&loader);

    // Unlocked before the entry runs, which may open the next scene itself.
    _isLocked = false;
    // Cleared along with the lock, since the old scene is unloaded by now and a failing entry
    // can't go back to it.
    _previous = {};
    co_await RenderEntry(*std::exchange(_current, {}), entry);
    if (_renderer) _renderer->Disable(&loader.Scene());
}

ISceneLoader& AsyncScenesService::FindLoader(const std::type_info& loaderClass) const {
    for (const auto& registered : _loaders) {
        ISceneLoader& loader = *registered;
        // Compares the exact dynamic type, so a loader derived from the requested class doesn't
        // match.
        if (typeid(loader) == loaderClass) return loader;
    }
    throw InvalidOperationError("can't find scene loader for TLoader");
}

Task<> AsyncScenesService::SwitchSceneAsync(ISceneLoader* loader) {
    const std::string name = loader->Scene().Name();
    co_await loader->OnBeforeLoadAsync(_renderer);
    _current = co_await Scenes::LoadAsync(name, [this](float progress) {
        if (_renderer) _renderer->Report({progress, {}});
    });
    // Loading gave no scene, so there is nothing to unload and the state is reset here. An
    // exception from any other step leaves the lock set for RecoverAsync.
    if (!_current) {
        _current = _previous = {};
        _isLocked = false;
        throw InvalidOperationError("can't load scene " + name);
    }
    co_await loader->OnAfterLoadAsync(_current, _renderer);
    Scenes::SetActive(_current);
    co_await Scenes::UnloadAsync(_previous);
}

Task<> AsyncScenesService::RenderEntry(const Scene& scene, const EntryCall& entry) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
        if (!IsEntryName(root->Name())) continue;
        // A root with the right name but no entry for these argument types is passed over, and the
        // search goes on.
        if (const auto rendering = entry.TryRender(*root)) return *rendering;
    }
    throw InvalidOperationError((entry.HasArguments ? "can't find scene entry for " : "can't find scene entry ") +
                                scene.Name());
}

Task<> AsyncScenesService::RecoverAsync(std::exception_ptr /*failure*/) {
    if (_previous) Scenes::SetActive(_previous);
    // Empty if the failure came before the new scene was loaded; then only the old scene is made
    // active again.
    if (_current && _current != _previous) co_await Scenes::UnloadAsync(_current);
    _current = _previous = {};
    if (_renderer) _renderer->Disable(nullptr);
    _isLocked = false;
}

}  // namespace Tarnis
