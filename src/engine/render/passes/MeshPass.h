#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/DeviceCopies.h"

namespace Engine {

class ShadowMap;
struct FrameStatistics;
struct RenderSettings;

/// Draws the meshes of a draw list: one call for all instances of a mesh, and one for each posed figure.
class MeshPass {
public:
    /// What the lit passes of one picture share.
    struct Lighting {
        const RenderSettings& Settings;
        /// Absent when nothing casts a shadow.
        const ShadowMap* Shadows;
        float Seconds;
    };

    MeshPass();

    /// Sorts the list into batches and uploads their instances. The list must live until the picture is drawn. Only
    /// what can shade the ground that the shadow map covers is drawn into it.
    void Prepare(const DrawList& list, const ShadowMap* shadows);

    /// A signature of the casters in the shadow map's kept picture of still things: their meshes, revisions and places.
    uint64_t StillCasters() const { return _stillCasters; }
    /// Draws the still casters or the others into the shadow map.
    void DrawShadows(const ShadowMap& shadows, bool still, FrameStatistics& statistics);
    void DrawOpaque(const Lighting& lighting, FrameStatistics& statistics);
    void DrawTranslucent(const Lighting& lighting, FrameStatistics& statistics);

private:
    using Entry = DrawList::MeshEntry;
    /// The top three rows of a matrix.
    using Rows = std::array<float, 12>;

    struct Instance {
        Rows World;
        Base::Color Tint;
        Base::Color EmissionAndFrost;
        float Glow;
    };

    /// One bit for each of `_lights`.
    using LampSet = uint8_t;

    struct Batch {
        const Entry* First;
        size_t FirstInstance;
        int Count;
        /// The lamps that reach at least one of its instances.
        LampSet Lamps;
    };

    struct DeviceMesh {
        explicit DeviceMesh(const Mesh& mesh);

        Gl::VertexArray Layout;
        Gl::Buffer Vertices{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Static};
        Gl::Buffer Indices{Gl::Buffer::Kind::Indices, Gl::Buffer::Usage::Static};
        int Revision;
    };

    /// Which build of the shaders draws a batch.
    struct Variant {
        bool IsDepthOnly;
        bool IsPosed;
        bool IsWater;
        bool IsShadowed;

        auto operator<=>(const Variant&) const = default;
    };

    template <class Filter>
    std::vector<const Entry*>& Select(Filter filter);
    /// The light of every lamp of a batch is worked out for every vertex of it, so the instances of a lit one are
    /// split by the lamps that reach them, where that saves more than it costs.
    void BuildBatches(const std::vector<const Entry*>& entries, std::vector<Batch>& batches, bool isLit);
    /// Joins the batches of one mesh again where a draw call would cost more than the lamps that splitting saves.
    static void JoinSplitBatches(std::vector<Batch>& batches);
    /// Splits the casters into those in the kept picture of still things and the others, and chooses anew which
    /// belong to the picture when it has to be drawn again.
    void BuildShadowBatches(const ShadowMap& shadows);
    void ChooseLights();
    /// Finds the lamps that reach each entry.
    void FindLamps();
    LampSet LampsOf(const Entry& entry) const { return _entryLamps[&entry - _list->Meshes().data()]; }

    Gl::Program& ProgramFor(const Variant& variant);
    void SetLighting(Gl::Program& program, const Lighting& lighting) const;
    void DrawLit(const std::vector<Batch>& batches, const Lighting& lighting, FrameStatistics& statistics);
    /// Hands the program the batch's lamps, unless it has them already.
    void SetLamps(Gl::Program& program, const Batch& batch, bool isNewProgram);
    /// Draws the batch's instances of that mesh: the entries' own, or the shape that casts their shadow.
    void Draw(const Batch& batch, const Mesh& mesh, Gl::Program& program, FrameStatistics& statistics);
    void KeepDeviceBusy(size_t triangles);

    bool _isSoftwareDevice;
    size_t _unflushedTriangles = 0;
    const DrawList* _list = nullptr;
    std::vector<const Entry*> _selection;
    std::vector<Instance> _instances;
    /// Of the casters that are not posed, in order.
    std::vector<uint64_t> _casterKeys;
    std::vector<uint64_t> _lastCasterKeys;
    /// Those in the kept picture, in order, and the map's aim when it was drawn.
    std::vector<uint64_t> _pictured;
    std::optional<Base::Matrix4> _picturedAim;
    /// What drawing the picture costs, and what drawing the newcomers beside it has cost since, in triangles.
    size_t _picturedTriangles = 0;
    size_t _newcomersCost = 0;
    std::vector<std::pair<uint64_t, const Entry*>> _keyedCasters;
    uint64_t _stillCasters = 0;
    std::vector<Batch> _stillShadowBatches;
    std::vector<Batch> _movingShadowBatches;
    std::vector<Batch> _opaqueBatches;
    std::vector<Batch> _translucentBatches;
    /// The lamps that shine in this picture.
    std::vector<PointLight> _lights;
    /// By the entry's place in the list.
    std::vector<LampSet> _entryLamps;
    /// Two vectors for each lamp that reaches the batch being drawn.
    std::vector<float> _lamps;
    std::vector<float> _nextLamps;
    std::vector<float> _jointRows;

    Gl::Buffer _instanceBuffer{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Stream};
    DeviceCopies<Mesh, DeviceMesh> _meshes;
    std::map<Variant, Gl::Program> _programs;
};

}  // namespace Engine
