#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/DeviceCopies.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine {

class SharedContext;
struct RenderSettings;

/// Draws the meshes of a draw list: one call for all instances of a mesh, and one for each posed figure.
/// Its jobs lie in a file each: drawing (MeshPass.cpp), batching instances (MeshPassBatches), the lamps that reach
/// them (MeshPassLamps), the kept shadow picture of still things (MeshPassStillShadows), putting triangles in order
/// for the camera (MeshPassOrder) and the second drawing context (MeshPassShare).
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
    ~MeshPass();

    /// Sorts the list into batches and uploads their instances. The list must live until the picture is drawn. Only
    /// what can shade the ground that the shadow map covers is drawn into it.
    void Prepare(const DrawList& list, const ShadowMap* shadows);
    /// On a software device this thread transforms every vertex and sets up every triangle itself. When the opaque
    /// meshes are many, a second context on a thread of its own can draw a share of them into the same picture, which
    /// must then be drawn into these textures.
    bool WouldShare(const Lighting& lighting) const;
    /// Starts the second context on its share, while this one draws the shadow map; `DrawOpaque` draws the rest and
    /// waits until the second has handed all of its share to the device. Call it after `Prepare`, once the picture is
    /// cleared, and, with shadows, `ShadowsDrawn` after them. The device fills in the pixels of both in the order
    /// handed over, so a pass drawn after `DrawOpaque` lies over both.
    void ShareOpaque(const Lighting& lighting, const Gl::Texture& color, const Gl::Texture& depth);
    /// Lets the second context fill in the pixels of its share, which read the shadow map.
    void ShadowsDrawn();

    /// The regions of the shadow map's kept picture of still things that are drawn again in this frame, with the
    /// still casters that reach into them; none when the picture is kept as it is.
    ShadowMap::Regions StillRedraw() const { return _stillRedraw; }
    /// Draws the still casters or the others into the shadow map.
    void DrawShadows(const ShadowMap& shadows, bool still, FrameStatistics& statistics);
    /// With a share drawn elsewhere, depth testing must be on.
    void DrawOpaque(const Lighting& lighting, FrameStatistics& statistics);
    void DrawTranslucent(const Lighting& lighting, FrameStatistics& statistics);

    /// The mesh's indices as the device holds them, in the order it draws its triangles; empty when it has no copy.
    /// Slow: for checking the order.
    std::vector<uint32_t> DrawnIndices(const Mesh& mesh);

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
        /// The way the camera looked, in the mesh's own space, when its triangles were last put in order for it;
        /// zero while they keep the mesh's own order.
        Base::Vector3 OrderedFor;
        /// The picture in which it was last looked at for that, so that two entries of one mesh, turned different
        /// ways, do not put it in order in turn, picture after picture.
        unsigned OrderedInPicture = 0;
    };

    /// Which build of the shaders draws a batch.
    struct Variant {
        bool IsDepthOnly;
        bool IsPosed;
        bool IsWater;
        bool IsShadowed;
        bool BlocksStartEven;

        auto operator<=>(const Variant&) const = default;
    };

    /// What drawing in one context keeps: its own builds of the shaders, what they were last given, and what its
    /// device was last handed.
    struct Drawer {
        std::map<Variant, Gl::Program> Programs;
        /// Two vectors for each lamp that reaches the batch being drawn.
        std::vector<float> Lamps;
        std::vector<float> NextLamps;
        std::vector<float> JointRows;
        size_t UnflushedTriangles = 0;
        /// The second context's only vertex array, attached anew for each draw; the first keeps one for each mesh.
        std::optional<Gl::VertexArray> Layout;
        /// Whether the device may start on what was drawn; a flush is left out until it may.
        std::function<bool()> MayFlush;
    };

    /// The second context and its share of a picture.
    struct Helper;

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

    /// The device's copy of the mesh, with its vertices as they are now.
    DeviceMesh& Ready(const Mesh& mesh);
    /// Puts the triangles of the large opaque meshes that are drawn alone in order, nearest the camera first, once
    /// the camera has turned far enough from where they were put in order for it.
    void OrderTriangles();
    void OrderTriangles(const Entry& entry, DeviceMesh& copy, Base::Vector3 way);
    static Gl::Program& ProgramFor(Drawer& drawer, const Variant& variant);
    void SetLighting(Gl::Program& program, const Lighting& lighting) const;
    /// The device copies are given for a share drawn elsewhere, and made ready here otherwise.
    void DrawLit(const std::vector<Batch>& batches, const Lighting& lighting, Drawer& drawer,
                 FrameStatistics& statistics, const std::vector<DeviceMesh*>* copies = nullptr);
    /// Hands the program the batch's lamps, unless it has them already.
    void SetLamps(Gl::Program& program, const Batch& batch, Drawer& drawer, bool isNewProgram) const;
    /// Draws the batch's instances of that mesh: the entries' own, or the shape that casts their shadow.
    void Draw(const Batch& batch, const Mesh& mesh, DeviceMesh& copy, Gl::Program& program, Drawer& drawer,
              FrameStatistics& statistics);
    void KeepDeviceBusy(Drawer& drawer, size_t triangles) const;
    /// Splits the opaque batches between the two threads, in the order they are drawn.
    void SplitOpaque();
    /// What the second context draws into.
    struct ShareTarget;

    /// Runs on the second context: draws its share into the textures, and hands it all to the device once the shadow
    /// map is drawn.
    void DrawShare(const Lighting& lighting, const ShareTarget& target);
    bool MayFillShare();
    /// Waits until the second context has handed its share to the device.
    void JoinShare(FrameStatistics& statistics);
    /// Waits for a share that was not joined, if there is one, and forgets it.
    void EndShare();

    bool _isSoftwareDevice;
    Drawer _drawer;
    std::unique_ptr<Helper> _helper;
    /// Whether a second context could not be made.
    bool _isAlone = false;
    const DrawList* _list = nullptr;
    std::vector<const Entry*> _selection;
    std::vector<Instance> _instances;
    /// Of the casters that are not posed, in order.
    std::vector<uint64_t> _casterKeys;
    std::vector<uint64_t> _lastCasterKeys;
    /// A caster that is not posed, and the regions of the shadow map that it reaches.
    struct Caster {
        uint64_t Key;
        const Entry* Entry;
        ShadowMap::Regions Regions;
        size_t Triangles;
    };
    /// Those in the kept picture, by key, and the map's aim when it was drawn.
    std::vector<std::pair<uint64_t, ShadowMap::Regions>> _pictured;
    std::optional<Base::Matrix4> _picturedAim;
    /// What drawing the newcomers beside the picture has cost since it was last drawn, in triangles.
    size_t _newcomersCost = 0;
    std::vector<Caster> _casters;
    ShadowMap::Regions _stillRedraw = 0;
    std::vector<Batch> _stillShadowBatches;
    std::vector<Batch> _movingShadowBatches;
    std::vector<Batch> _opaqueBatches;
    /// Kept for putting triangles in order.
    std::vector<std::pair<float, uint32_t>> _triangleDepths;
    std::vector<uint32_t> _orderedIndices;
    unsigned _pictures = 0;
    /// In the picture being prepared.
    int _ordersMade = 0;
    int _ordersKept = 0;
    std::vector<Batch> _translucentBatches;
    /// The lamps that shine in this picture.
    std::vector<PointLight> _lights;
    /// By the entry's place in the list.
    std::vector<LampSet> _entryLamps;

    Gl::Buffer _instanceBuffer{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Stream};
    DeviceCopies<Mesh, DeviceMesh> _meshes;
};

}  // namespace Engine
