#pragma once

#include "framework/launch/ILaunchService.h"

namespace Tarnis {

/// An ordinary start, in no group of its own.
class RuntimeLaunchService final : public ILaunchService {
public:
    LaunchType Type() const override { return LaunchType::Default; }
    std::optional<std::string> Group() const override { return std::nullopt; }
};

/// A start that the caller describes.
class ManualLaunchService final : public ILaunchService {
public:
    ManualLaunchService(LaunchType type, std::optional<std::string> group) : _type(type), _group(std::move(group)) {}

    LaunchType Type() const override { return _type; }
    std::optional<std::string> Group() const override { return _group; }

private:
    LaunchType _type;
    std::optional<std::string> _group;
};

}  // namespace Tarnis
