/*
 * Runs an engine application that draws to an off-screen surface, to photograph one template. Show
 * puts the template in the scene and keeps it as the subject, RunUntil moves game time on, and
 * Photograph draws a frame and captures it, placing a camera of its own where one is needed. Show
 * has to come first, because placing the camera measures the subject's models.
 */
#include "content/shot/Stage.h"

#include <typeinfo>

#include "app/GameComponents.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"
#include "presentation/environment/EnvironmentBehaviour.h"
#include "presentation/environment/VersionStyleSettings.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr float GamePitch = 50;
constexpr float GameDistance = 24;

// Relies on the Itanium name mangling of GCC and Clang, where N opens a nested name and 6 is the
// length of "Engine": Engine::Light is "N6Engine5LightE". A type from another namespace starts
// differently and counts as the game's.
bool BelongsToEngine(const Component& component) {
    constexpr std::string_view MangledNamespace = "N6Engine";
    return std::string_view(typeid(component).name()).starts_with(MangledNamespace);
}

void AddSun() {
    const Sunlight usual = Sunlight::Usual();
    const Ref<SceneObject> object = SceneObject::Create("Sun", {}, false);
    const Ref<Light> sun = object->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetColor(usual.Color);
    object->SetForward(usual.Direction);
    // Activated last, when the light already has its type, colour and direction.
    object->SetActive(true);
}

void AddFloor() {
    const Ref<MeshRenderer> floor = SceneObject::Create("Floor")->AddComponent<MeshRenderer>();
    floor->SetModel("Floor");
}

/// The one asked for, or else the template's own.
std::optional<Borea::EnvironmentSettings> EnvironmentOf(const SceneObject& subject, const Arguments& arguments) {
    if (arguments.Has("--environment")) return Borea::EnvironmentSettings::Load(arguments.Value("--environment"));
    const auto own = subject.GetComponentInChildren<Borea::EnvironmentBehaviour>();
    return own ? std::optional(own->Look()) : std::nullopt;
}

std::vector<Vector3> CornersOfModels(const SceneObject& root) {
    std::vector<Vector3> corners;
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        const auto [low, high] = renderer->WorldBounds();
        // Each bit of i picks the low or the high side of one axis: 5 is high X, low Y, high Z.
        for (int i = 0; i < 8; ++i)
            corners.push_back({(i & 1 ? high : low).X, (i & 2 ? high : low).Y, (i & 4 ? high : low).Z});
    }
    return corners;
}

}  // namespace

Stage::Stage(const ShotRequest& request)
    : _request(request), _app(std::make_shared<FolderAssets>(request.Project.Assets)) {
    const PixelSize size = request.Size(Screen::DefaultSize);
    // The surface and the screen get the same size, so that what is laid out for the screen fills
    // the picture.
    _app.Provide<Surface>(std::make_shared<OffscreenSurface>(size));
    _app.Instance<Screen>().SetSize(size);
    _app.Instance<RenderSettings>().Quality = ParseEnum<RenderQuality>(request.Arguments.Value("--quality", "high"));
    // Templates may name the game's components, so these have to be known for loading, even though
    // Show removes them afterwards.
    Borea::RegisterGameComponents(_app.Instance<ComponentRegistry>());
}

Ref<SceneObject> Stage::Show(std::string_view templatePath) {
    _subject = Template::Load(templatePath).InstantiateInactive();
    // Has to be read before the loop below, which destroys the EnvironmentBehaviour that holds the
    // template's own look.
    const std::optional<Borea::EnvironmentSettings> environment = EnvironmentOf(*_subject, _request.Arguments);
    // The subject is still inactive here, so inactive objects must be included. The game's
    // components have to go before SetActive, which would wake them.
    for (const Ref<Component>& component : _subject->GetComponentsInChildren<Component>(Inactive::Include)) {
        if (!BelongsToEngine(*component)) component->DestroyComponent();
    }
    _app.Step(0);
    _subject->SetActive(true);
    // Looked up once the subject is active, so that a sun or terrain of its own counts and is not
    // doubled.
    if (!Light::FindDirectional()) AddSun();
    if (Scenes::FindComponents<Terrain>().empty()) AddFloor();
    if (environment) environment->Apply();
    if (_request.Arguments.Has("--style")) {
        Borea::VersionStyleSettings::Load(_request.Arguments.Value("--style")).Apply({_subject});
    }
    return _subject;
}

// Takes at least one step, even for 0 seconds. The half step of tolerance absorbs rounding: with
// steps of 0.02 and a target of 0.1, a clock at 0.0999 stops instead of running on to 0.12. Time
// does not go back, so later calls need later moments.
void Stage::RunUntil(float seconds) {
    do {
        _app.Step();
    } while (_app.Time().Now + FrameTime::FixedDelta / 2 < seconds);
}

Bitmap Stage::Photograph(std::optional<float> yaw) {
    const auto isGiven = [&](std::string_view option) { return _request.Arguments.Has(option); };
    // A yaw of 0 that was asked for counts as aimed; only an empty one leaves the view to the
    // template's camera.
    const bool isAimed = yaw || std::ranges::any_of(std::array{"--at", "--pitch", "--distance", "--zoom"}, isGiven);
    if (isAimed || !Camera::Main()) {
        PlaceCamera(yaw.value_or(0));
        // Lets the scene take in the moved camera without passing time, so several yaws of one
        // moment show the same instant.
        _app.Step(0);
    }
    _app.Instance<FrameRenderer>().Draw();
    return _app.Instance<Surface>().Capture();
}

void Stage::PlaceCamera(float yaw) {
    if (!_camera) _camera = SceneObject::Create("Shot camera")->AddComponent<Camera>();
    // The camera is made once and moved for each picture. The highest priority puts it ahead of
    // the template's cameras.
    _camera->SetPriority(std::numeric_limits<int>::max());
    const std::vector<float> at = _request.Numbers("--at");
    if (!at.empty() && at.size() != 3) throw ArgumentError("--at takes x,y,z");
    const float zoom = _request.Number("--zoom", 1);
    const std::vector<Vector3> corners = CornersOfModels(*_subject);

    Viewpoint view = _camera->View();
    // Zoom divides the distance: 24 at zoom 2 becomes 12, with a far plane of 60 and a near one of
    // 0.24. Both planes follow the distance, so their ratio stays at 250.
    const float distance = _request.Number("--distance", GameDistance) / zoom;
    view.Orbit(at.empty() ? Vector3{} : Vector3{at[0], at[1], at[2]}, yaw, _request.Number("--pitch", GamePitch),
               distance);
    view.Far = distance * 5;
    view.Near = distance / 50;
    // Fits the view to the models only when neither the point nor the distance was given, since
    // framing would override them. Zoom then enlarges the share of the picture they fill.
    if (at.empty() && !_request.Arguments.Has("--distance")) view.Frame(corners, 0.9f * zoom);
    // Fog is tuned for the game's camera and would hide everything from one far above it.
    if (view.Position.Y > GameDistance * 1.5f) _app.Instance<RenderSettings>().Fog.Enabled = false;
    _camera->SetDepthRange(view.Near, view.Far);
    _camera->Owner().SetLocalPose(view.Position, view.Rotation, Vector3::One);
}

}  // namespace Tools
