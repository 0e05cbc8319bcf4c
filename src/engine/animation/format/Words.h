#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/render/recipes/Statement.h"

namespace Engine {

/// Finds a clip or pose by the name that a file uses for it, or throws.
using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

/// The words of animation files. Whatever does not fit is a `RecipeError`.
namespace Words {

float Number(std::string_view word);

/// Reads seconds, or a share of the length such as "25%", and gives a phase.
float Phase(std::string_view word, float length);

const std::string& Operand(const Statement& line, size_t index, std::string_view meaning);
std::optional<std::string> Option(const Statement& line, std::string_view name);
std::optional<float> NumberOption(const Statement& line, std::string_view name);

void AllowOptions(const Statement& line, std::initializer_list<std::string_view> names);
/// After the first `count` operands, only these words may follow.
void AllowFlags(const Statement& line, size_t count, std::initializer_list<std::string_view> flags);
bool HasFlag(const Statement& line, std::string_view flag);

/// Reads each line, naming it in any error.
void ForEach(const std::vector<Statement>& lines, const std::function<void(const Statement&)>& read);

}  // namespace Words
}  // namespace Engine
