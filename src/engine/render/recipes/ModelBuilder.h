#pragma once

#include <optional>
#include <string>

#include "engine/render/Model.h"
#include "engine/render/recipes/MeshWriter.h"
#include "engine/render/recipes/Noise.h"

namespace Engine {

class Arguments;
class RecipeBook;
class RecipeScope;
struct Shape;
struct Statement;

/// Runs the lines of a model recipe.
class ModelBuilder {
public:
    /// Builds the model that a call such as `Fence length=6` names.
    static Model Build(const RecipeBook& book, const Statement& call, int variant);
    /// Builds the lines under a statement as a nameless model.
    static Model BuildBody(const RecipeBook& book, const Statement& statement);

    static int VariantCount(const Statement& definition, const RecipeScope& palette);
    /// Throws for a parameter whose name a call would read as something else.
    static void CheckParameterNames(const Statement& definition);

private:
    /// What a line hands down to the lines under it and to the model that it calls.
    struct Frame {
        Base::Matrix4 Placement;
        int Joint = -1;
        /// Ends the names of joints, so that mirrored and repeated ones differ.
        std::string Suffix;
        float Jitter = 0;
        float Vary = 0;
        float SnowCap = 0;
        float Glow = 0;
        std::optional<bool> IsSmooth;
        int CallDepth = 0;
    };

    ModelBuilder(const RecipeBook& book, float footHeight, int variant);

    Model Finish(std::string name, bool isBlended = false);
    void RunBlock(const Statement& parent, const Frame& frame, const RecipeScope& outer);
    /// Whether the line's condition held.
    bool RunLine(const Statement& line, const Frame& frame, const RecipeScope& scope);
    void RunCopies(const Statement& line, Arguments& shared, const Frame& frame, const RecipeScope& scope);
    void RunOnce(const Statement& line, Arguments& arguments, Frame frame, const RecipeScope& scope);

    void AddShape(const Shape& shape, Arguments& arguments, const Frame& frame);
    void Call(const Statement& definition, Arguments& arguments, Frame frame);
    int AddJoint(const std::string& name, const Frame& frame);
    void Pose(int joint, const Base::Matrix4& motion);
    int RequireJoint(const std::string& name) const;

    const RecipeBook& _book;
    MeshWriter _writer;
    Dice _dice{0};
    std::vector<Model::Joint> _joints;
    /// How large things were being built where each joint was made.
    std::vector<float> _jointScales;
    /// The variant of the outermost model; those it calls draw their own.
    std::optional<int> _variant;
};

}  // namespace Engine
