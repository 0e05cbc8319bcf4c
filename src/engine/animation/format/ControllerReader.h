/*
 * Declares the reader that turns an `animator` statement into a controller; its one public entry,
 * Read, fills a private instance and moves the result out.
 */
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/format/Words.h"

namespace Engine {

/// Builds a controller from an `animator` statement.
class ControllerReader {
public:
    static AnimatorController Read(const Statement& definition, std::string name, ClipResolver resolve);

private:
    void ReadParameters(const Statement& line, AnimatorParameterType type);
    void ReadLayer(const Statement& line, const std::vector<Statement>& states);
    // Needs a layer whose states have all been named already, with `index` inside that list.
    void ReadState(const Statement& line, AnimatorLayer& layer, int index);
    std::vector<AnimatorState::Motion> ReadMotions(const Statement& line);
    AnimatorTransition ReadTransition(const Statement& line, const AnimatorLayer& layer) const;
    AnimatorCondition ReadCondition(std::string_view text) const;
    AnimatorCondition::Test ReadTest(const std::string& text) const;
    int Parameter(const std::string& name) const;
    int Clip(const std::string& name);

    AnimatorController _controller;
    ClipResolver _resolve;
    // The animator's fade, set in Read before any state is read, since states without a fade of
    // their own copy it.
    float _usualFade = 0;
};

}  // namespace Engine
