/*
 * Answers launch queries from a component's described fields, with one instance kept across
 * scenes.
 */
#pragma once

#include "framework/injection/SingleInstance.h"
#include "framework/launch/ILaunchService.h"

namespace Tarnis {

/// A start that the root scene describes.
class EditorLaunchService final : public Component, public ILaunchService, public SingleInstance<EditorLaunchService> {
public:
    void Describe(Fields& field) override;

    LaunchType Type() const override { return _type; }
    // An empty field means that no group was chosen, so callers see nullopt and not an empty name.
    std::optional<std::string> Group() const override { return _group.empty() ? std::nullopt : std::optional(_group); }

private:
    void Awake() override { BecomeInstance(*this); }

    // Holds unless Describe brings another value.
    LaunchType _type = LaunchType::Default;
    std::string _group;
};

}  // namespace Tarnis
