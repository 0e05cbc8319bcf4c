#pragma once

#include <map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/passes/DeviceCopies.h"
#include "engine/render/passes/MeshPassBatches.h"
#include "engine/render/passes/MeshPassLamps.h"
#include "engine/render/passes/MeshPassOrder.h"
#include "engine/render/passes/MeshPassParts.h"
#include "engine/render/passes/MeshPassStillShadows.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine {

struct RenderSettings;

/// Draws the meshes of a draw list: one call for all instances of a mesh, and one for each posed figure. It draws, and
/// keeps the builds of the shaders and the device's copies of the meshes (MeshPass.cpp); its other jobs are parts of
/// their own, each with its own state: gathering instances into batches (`Batcher`), the lamps that reach them
/// (`Lamps`), the kept shadow picture of still things (`StillShadows`) and putting triangles in order for the camera
/// (`TriangleOrder`).
class MeshPass {
public:
    /// What the lit passes of one picture share.
    struct Lighting {
        const RenderSettings& Settings;
        /// Absent when nothing casts a shadow.
        const ShadowMap* Shadows;
        float Seconds;
        /// Whether the picture is drawn into a framebuffer object, whose blocks of two by two pixels, in which
        /// pixels are shaded together, begin at even rows and columns. A window's may not.
        bool BlocksStartEven = false;
    };

    MeshPass();
    MeshPass(const MeshPass&) = delete;

    /// Sorts the list into batches and uploads their instances. The list must live until the picture is drawn. Only
    /// what can shade the ground that the shadow map covers is drawn into it.
    void Prepare(const DrawList& list, const ShadowMap* shadows);

    /// The regions of the shadow map's kept picture of still things that are drawn again in this frame, with the
    /// still casters that reach into them; none when the picture is kept as it is.
    ShadowMap::Regions StillRedraw() const { return _stillShadows.Redrawn(); }
    /// Draws the still casters or the others into the shadow map.
    void DrawShadows(const ShadowMap& shadows, bool still, FrameStatistics& statistics);
    void DrawOpaque(const Lighting& lighting, FrameStatistics& statistics);
    void DrawTranslucent(const Lighting& lighting, FrameStatistics& statistics);

    /// The mesh's indices as the device holds them, in the order it draws its triangles; empty when it has no copy.
    /// Slow: for checking the order.
    std::vector<uint32_t> DrawnIndices(const Mesh& mesh);

private:
    using Entry = MeshPassParts::Entry;
    using Batch = MeshPassParts::Batch;
    using DeviceMesh = MeshPassParts::DeviceMesh;

    /// Which build of the shaders draws a batch.
    struct Variant {
        bool IsDepthOnly;
        bool IsPosed;
        bool IsWater;
        bool IsShadowed;
        bool BlocksStartEven;

        auto operator<=>(const Variant&) const = default;
    };

    template <class Filter>
    std::vector<const Entry*>& Select(Filter filter);

    /// The device's copy of the mesh, with its vertices as they are now.
    DeviceMesh& Ready(const Mesh& mesh);
    Gl::Program& ProgramFor(const Variant& variant);
    void SetLighting(Gl::Program& program, const Lighting& lighting) const;
    void DrawLit(const std::vector<Batch>& batches, const Lighting& lighting, FrameStatistics& statistics);
    /// Draws the batch's instances of that mesh: the entries' own, or the shape that casts their shadow.
    void Draw(const Batch& batch, const Mesh& mesh, DeviceMesh& copy, Gl::Program& program,
              FrameStatistics& statistics);
    void KeepDeviceBusy(size_t triangles);

    bool _isSoftwareDevice;
    const DrawList* _list = nullptr;
    std::vector<const Entry*> _selection;
    MeshPassParts::Batcher _batcher;
    MeshPassParts::Lamps _lamps;
    MeshPassParts::StillShadows _stillShadows;
    MeshPassParts::TriangleOrder _order;
    std::vector<Batch> _stillShadowBatches;
    std::vector<Batch> _movingShadowBatches;
    std::vector<Batch> _opaqueBatches;
    std::vector<Batch> _translucentBatches;
    /// Kept for the entries that cast shadows over the kept picture or into it.
    std::vector<const Entry*> _stillCasters;
    std::vector<const Entry*> _movingCasters;

    std::map<Variant, Gl::Program> _programs;
    std::vector<float> _jointRows;
    /// Handed to the device since it was last let start on them.
    size_t _unflushedTriangles = 0;
    Gl::Buffer _instanceBuffer{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Stream};
    DeviceCopies<Mesh, DeviceMesh> _meshes;
};

}  // namespace Engine
