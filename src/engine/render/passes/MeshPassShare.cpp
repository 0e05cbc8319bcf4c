#include "engine/render/passes/MeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/platform/SharedContext.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/MeshPassParts.h"
#include "engine/render/passes/MeshPassShare.h"

namespace Engine {
namespace {

using namespace Base;
using namespace MeshPassParts;

/// Below this many triangles of opaque meshes a picture is drawn by one thread: a second one costs a merge of the
/// whole picture.
constexpr size_t SharedTrianglesAtLeast = 12000;
/// How far the second thread's share moves after each frame, towards both threads ending their shares together.
constexpr double ShareStep = 0.01;
constexpr uint64_t Forever = ~uint64_t{0};

GLsync AsSync(void* fence) {
    return static_cast<GLsync>(fence);
}

void Forget(void*& fence) {
    if (fence) glDeleteSync(AsSync(std::exchange(fence, nullptr)));
}

}  // namespace

MeshPass::~MeshPass() {
    if (!_helper) return;
    try {
        EndShare();
    } catch (...) {  // NOLINT(bugprone-empty-catch): what failed in the last share was reported when it was merged.
    }
    _helper->Context->Run([&] { _helper->Own.reset(); });
    _helper->Context.reset();
    Forget(_helper->Prepared);
    if (_helper->Shadows) Forget(*_helper->Shadows);
}

bool MeshPass::WouldShare(const Lighting& lighting) const {
    if (!_isSoftwareDevice || _isAlone || !lighting.Settings.SharesDrawing) return false;
    size_t triangles = 0;
    for (const Batch& batch : _opaqueBatches) triangles += batch.First->Mesh->Indices().size() / 3 * batch.Count;
    return triangles >= SharedTrianglesAtLeast;
}

void MeshPass::ShareOpaque(const Lighting& lighting, const Gl::Texture& color, const Gl::Texture& depth) {
    if (_helper) EndShare();
    if (!WouldShare(lighting)) return;
    if (!_helper) {
        std::unique_ptr<SharedContext> context = SharedContext::Make();
        if (!context) {
            _isAlone = true;
            return;
        }
        _helper = std::make_unique<Helper>();
        _helper->Context = std::move(context);
        _helper->Context->Run([&] {
            _helper->Own = std::make_unique<Helper::OwnObjects>();
            _helper->Own->Drawer.Layout.emplace();
            _helper->Own->Drawer.MayFlush = [this] { return MayFillShare(); };
        });
    }
    Helper& helper = *_helper;
    SplitOpaque();
    if (helper.Batches.empty()) return;
    helper.Meshes.clear();
    for (const Batch& batch : helper.Batches) helper.Meshes.push_back(&Ready(*batch.First->Mesh));
    helper.Prepared = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    helper.Shadows.reset();
    if (!lighting.Shadows) helper.Shadows = nullptr;
    helper.ShadowsDone = !lighting.Shadows;
    helper.Statistics = {};
    helper.IsDrawing = true;
    const ShareTarget target{color.Id(), depth.Id(), color.Width(), color.Height()};
    helper.Context->Start([this, lighting, target] { DrawShare(lighting, target); });
}

// Only plain meshes are shared, which one build of the shaders draws; the second context then hands its device the
// shadow map once, and sharing the posed figures and the water as well made the frames no shorter. Each batch goes
// to the thread that is further behind its share of what has been split so far, so that both keep the order of
// drawing, tall things first, and take a like mixture of them.
void MeshPass::SplitOpaque() {
    Helper& helper = *_helper;
    if (helper.OwnDoneAt != std::chrono::steady_clock::time_point{}) {
        helper.Share += helper.DoneAt > helper.OwnDoneAt ? -ShareStep : ShareStep;
        helper.Share = std::clamp(helper.Share, 0.05, 0.95);
    }
    helper.Batches.clear();
    double all = 0;
    double shared = 0;
    auto kept = _opaqueBatches.begin();
    for (const Batch& batch : _opaqueBatches) {
        const Mesh& mesh = *batch.First->Mesh;
        const double cost = static_cast<double>(batch.Count) *
                                (static_cast<double>(mesh.Vertices().size()) * (1 + std::popcount(batch.Lamps)) +
                                 static_cast<double>(mesh.Indices().size())) +
                            LampVerticesPerDraw;
        all += cost;
        const bool isPlain = batch.First->JointCount == 0 && !batch.First->Shading.IsWater;
        if (isPlain && shared + cost / 2 <= all * helper.Share) {
            shared += cost;
            helper.Batches.push_back(batch);
        } else {
            *kept++ = batch;
        }
    }
    _opaqueBatches.erase(kept, _opaqueBatches.end());
}

// Its own framebuffer is made for each share: one context's cannot be bound in another, and one made once would keep a
// texture that was replaced.
void MeshPass::DrawShare(const Lighting& lighting, const ShareTarget& target) {
    Helper& helper = *_helper;
    Helper::OwnObjects& own = *helper.Own;
    // The device takes in what was uploaded before it draws this context's first mesh; the thread need not wait for
    // the other context's drawing, the last frame's included.
    glWaitSync(AsSync(helper.Prepared), 0, GL_TIMEOUT_IGNORED);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.Depth, 0);
    glViewport(0, 0, target.Width, target.Height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    DrawLit(helper.Batches, lighting, own.Drawer, helper.Statistics, &helper.Meshes);
    helper.DoneAt = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(helper.Mutex);
        helper.ShadowsKnown.wait(lock, [&] { return helper.Shadows.has_value(); });
    }
    if (*helper.Shadows) glClientWaitSync(AsSync(*helper.Shadows), 0, Forever);
    own.Drawer.UnflushedTriangles = 0;
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

bool MeshPass::MayFillShare() {
    Helper& helper = *_helper;
    if (helper.ShadowsDone) return true;
    void* fence = nullptr;
    {
        std::lock_guard lock(helper.Mutex);
        if (!helper.Shadows) return false;
        fence = *helper.Shadows;
    }
    helper.ShadowsDone = glClientWaitSync(AsSync(fence), 0, 0) != GL_TIMEOUT_EXPIRED;
    return helper.ShadowsDone;
}

void MeshPass::ShadowsDrawn() {
    if (!_helper || !_helper->IsDrawing || _helper->Shadows) return;
    void* fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    {
        std::lock_guard lock(_helper->Mutex);
        _helper->Shadows = fence;
    }
    _helper->ShadowsKnown.notify_all();
}

// A share whose picture was not drawn to the end, because something failed in between, is waited for and dropped.
void MeshPass::EndShare() {
    Helper& helper = *_helper;
    if (!std::exchange(helper.IsDrawing, false)) return;
    {
        std::lock_guard lock(helper.Mutex);
        if (!helper.Shadows) helper.Shadows = nullptr;
    }
    helper.ShadowsKnown.notify_all();
    const auto forget = [&] {
        Forget(helper.Prepared);
        if (helper.Shadows) Forget(*helper.Shadows);
        helper.Shadows.reset();
    };
    try {
        helper.Context->Wait();
    } catch (...) {
        forget();
        throw;
    }
    forget();
}

// The device fills in what each context hands it in the order it was handed, so what this one draws next lies over
// the share.
void MeshPass::JoinShare(FrameStatistics& statistics) {
    Helper& helper = *_helper;
    helper.OwnDoneAt = std::chrono::steady_clock::now();
    glFlush();
    helper.Context->Wait();
    helper.IsDrawing = false;
    Forget(helper.Prepared);
    if (helper.Shadows) Forget(*helper.Shadows);
    helper.Shadows.reset();
    statistics.DrawCalls += helper.Statistics.DrawCalls;
    statistics.Triangles += helper.Statistics.Triangles;
}

}  // namespace Engine
