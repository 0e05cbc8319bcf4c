/*
 * Holds the four values of an environment, fixed once it is built. Callers take a predefined one,
 * or fill a Builder, from scratch or with From, and call Build.
 */
#pragma once

#include <string>

#include "framework/context/IEnvironmentService.h"

namespace Tarnis {

/// A fixed environment. The three predefined ones carry the application's version.
class Environment final : public IEnvironmentService {
public:
    struct Builder {
        static Builder From(const IEnvironmentService& other);
        // Copies the builder, which can then be changed and built from again without touching the
        // first result.
        Environment Build() const { return Environment(*this); }

        EnvironmentType Type = EnvironmentType::Develop;
        LogLevelType LogLevel = LogLevelType::Debug;
        bool Debug = true;
        std::string Version = "0.0.0";
    };

    static Environment Develop();
    static Environment Stage();
    static Environment Master();

    EnvironmentType Type() const override { return _values.Type; }
    LogLevelType LogLevel() const override { return _values.LogLevel; }
    bool Debug() const override { return _values.Debug; }
    std::string Version() const override { return _values.Version; }

    std::string ToString() const;

private:
    // Private, so that outside code has to go through Build or a predefined environment.
    explicit Environment(Builder values) : _values(std::move(values)) {}

    Builder _values;
};

}  // namespace Tarnis
