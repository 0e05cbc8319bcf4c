#pragma once

#include <exception>
#include <functional>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "framework/scenes/ISceneEntry.h"

namespace Tarnis {

/// Switches the content scene behind the loading screen.
class IScenesService {
public:
    virtual ~IScenesService() = default;

    /// Ends when the new scene's entry has rendered. A request made while another is loading is dropped.
    template <class TLoader, class... TArgs>
    Task<> OpenAsync(TArgs... args) {
        const auto render = [args...](SceneObject& root) -> std::optional<Task<>> {
            if (const auto entry = root.GetComponent<ISceneEntry<TArgs...>>()) return entry->RenderAsync(args...);
            return std::nullopt;
        };
        return OpenWithAsync(&typeid(TLoader), {render, sizeof...(TArgs) > 0});
    }

    /// True while a scene is being loaded, and after that has failed until it is undone.
    virtual bool IsLocked() const = 0;

    /// Undoes a failed opening.
    virtual Task<> RecoverAsync(std::exception_ptr failure) = 0;

protected:
    struct EntryCall {
        /// Starts the entry on that object; gives nothing when it has none that takes the arguments.
        std::function<std::optional<Task<>>(SceneObject& root)> TryRender;
        bool HasArguments = false;
    };

    virtual Task<> OpenWithAsync(const std::type_info* loaderClass, EntryCall entry) = 0;
};

}  // namespace Tarnis
