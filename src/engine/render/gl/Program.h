#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Math.h"

namespace Engine::Gl {

/// A linked pair of GLSL ES 3.00 shaders. Like every wrapper here it needs a current context for its whole life.
class Program {
public:
    /// The version line, the float precision and `defines` are put before both sources. Throws the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    ~Program();

    void Use() const;

    /// These set a uniform of the program in use. A name that the shaders do not use is ignored.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Base::Vector2 value);
    void Set(std::string_view name, Base::Vector3 value);
    void Set(std::string_view name, Base::Color value);
    void Set(std::string_view name, const Base::Matrix4& value);
    /// Sets a `vec4` or an array of them.
    void SetVectors(std::string_view name, std::span<const float> values);

private:
    int Location(std::string_view name);

    unsigned _id = 0;
    std::vector<std::pair<std::string, int>> _locations;
};

}  // namespace Engine::Gl
