#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/Framework.h"

namespace Tarnis {

/// A scene as the loaders name it.
class ISceneReference {
public:
    virtual ~ISceneReference() = default;

    virtual std::string Name() const = 0;
    /// Informative only: nothing loads by it.
    virtual int Index() const = 0;
};

/// A share of work done, from 0 to 1, with notes for whoever shows it.
struct FluentProgress {
    float Value = 0;
    std::map<std::string, std::any> Args;
};

/// The loading screen.
class ILoadingRenderer {
public:
    virtual ~ILoadingRenderer() = default;

    virtual void Enable(const ISceneReference* scene) = 0;
    /// The scene is null when a failed opening is being undone.
    virtual void Disable(const ISceneReference* scene) = 0;
    virtual void Report(const FluentProgress& progress) = 0;
};

}  // namespace Tarnis
