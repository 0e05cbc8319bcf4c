/*
 * Builds a shader program from two sources and sets its uniforms by name. Construction either
 * yields a linked program or throws with the collected logs. The setters act on the program in
 * use, so call `Use` on this one before them.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

#include "base/Errors.h"
#include "engine/platform/DeviceThread.h"

namespace Engine::Gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version has to be the first line of the text, and the defines come before the source so
    // that its conditions can see them.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion. It lives as long as the program holds it,
    // which lets `BuildLog` still read its messages.
    glDeleteShader(shader);
}

// Joins the compile logs of both shaders and the link log. Each is cut at 2047 characters, as the
// buffer also holds the closing zero.
std::string BuildLog(GLuint program) {
    std::array<char, 2048> buffer{};
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    std::string log;
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, buffer.size(), nullptr, buffer.data());
        log += buffer.data();
    }
    glGetProgramInfoLog(program, buffer.size(), nullptr, buffer.data());
    return log + buffer.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    DeviceThread::Require("a program made");
    _id = glCreateProgram();
    Attach(_id, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    // Compile results are not asked for one by one, because a shader that failed to compile makes
    // the link fail too.
    if (linked == GL_TRUE) return;
    const std::string log = BuildLog(_id);
    // The destructor does not run when a constructor throws, so the program is freed here, after
    // its log was read.
    glDeleteProgram(_id);
    throw Base::NotSupportedError("A shader did not build: " + log);
}

Program::~Program() {
    DeviceThread::Require("a program freed");
    glDeleteProgram(_id);
}

void Program::Use() const {
    glUseProgram(_id);
}

void Program::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Base::Vector2 value) {
    glUniform2f(Location(name), value.X, value.Y);
}

void Program::Set(std::string_view name, Base::Vector3 value) {
    glUniform3f(Location(name), value.X, value.Y, value.Z);
}

void Program::Set(std::string_view name, Base::Color value) {
    glUniform4f(Location(name), value.R, value.G, value.B, value.A);
}

void Program::Set(std::string_view name, const Base::Matrix4& value) {
    // No transposing: `M` is stored by columns, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.M.data());
}

void Program::SetVectors(std::string_view name, std::span<const float> values) {
    // Four floats make one vector: 8 values set 2 array elements, and a remainder is left out.
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size() / 4), values.data());
}

// Remembers each location after asking once, which holds because locations are fixed at linking. A
// name the program lacks is remembered as -1, and GL silently ignores values set there.
int Program::Location(std::string_view name) {
    for (const auto& [known, location] : _locations) {
        if (known == name) return location;
    }
    std::string key(name);
    const int location = glGetUniformLocation(_id, key.c_str());
    _locations.emplace_back(std::move(key), location);
    return location;
}

}  // namespace Engine::Gl
