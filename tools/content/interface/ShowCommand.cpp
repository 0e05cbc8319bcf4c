/*
 * Opens screens in a desktop window and prints what their controls are and what happens to them.
 * Run cooks the content, starts the host, puts up the backdrop and the screens and adds a
 * ControlReporter before it enters the host's loop. The reporter lets some frames pass, then lists
 * the controls, subscribes to their events and from that frame on polls the joysticks. Its lines
 * go out through Say, so that a script can wait for "ready" and then match its input with the
 * answers.
 */
#include <fmt/format.h>

#include <cstdio>
#include <typeinfo>

#include "app/GameComponents.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "content/Command.h"
#include "content/cook/Cook.h"
#include "engine/desktop/DesktopFacts.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr std::string_view Backdrop = "Showcase/Clearing";
/// Frames for the screens to pop in and be laid out before their controls are listed.
constexpr int SettlingFrames = 30;

// Flushes after each line: standard output into a pipe is buffered in blocks, and a script at the
// other end would wait for text that has not left the buffer.
void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Relies on the type names of GCC and Clang, where Engine::Canvas reads "N6Engine6CanvasE": N
// opens a nested name and 6 is the length of "Engine". The name is that of the object's real
// class, so a game class derived from an engine component counts as the game's.
bool BelongsToEngine(const Component& component) {
    constexpr std::string_view MangledNamespace = "N6Engine";
    return std::string_view(typeid(component).name()).starts_with(MangledNamespace);
}

/// Puts a screen on the window without the game's components, which could not wake here.
void ShowScreen(const std::string& path) {
    // The screen stays inactive until the last line, so that the game's components are gone and
    // the canvas is in place before anything in it is activated.
    const Ref<SceneObject> screen = Template::Load(path).InstantiateInactive();
    // Inactive nodes must be included, because the whole screen is still inactive here.
    for (const Ref<Component>& component : screen->GetComponentsInChildren<Component>(Inactive::Include)) {
        if (!BelongsToEngine(*component)) component->DestroyComponent();
    }
    App().Step(0);
    if (!screen->GetComponent<Canvas>() && screen->GetComponent<RectTransform>()) {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        screen->SetParent(canvas, Keep::LocalPose);
    }
    screen->SetActive(true);
}

/// Tells on standard output where each control is, in window pixels from the top left, and what the player does to it,
/// so that a script driving the window can check what it reached.
class ControlReporter final : public Component {
private:
    void Update() override {
        // The equality makes the listing happen once; listing on later frames too would subscribe
        // to every control again. Joysticks are followed from this same frame.
        if (++_frames == SettlingFrames) ListControls();
        if (_frames >= SettlingFrames) FollowJoysticks();
    }

    template <class T>
    void List(std::string_view kind) {
        // The type of the control picks the Watch overload, so a further kind of control needs one
        // of its own.
        for (const Ref<T>& control : Scenes::FindComponents<T>()) {
            const Ref<RectTransform> rect = control->Owner().template GetComponent<RectTransform>();
            if (!rect) continue;
            const auto corners = rect->WorldCorners();
            // Corners 0 and 2 lie opposite each other, so their mean is the middle of the control,
            // also when it is turned.
            const Vector3 middle = (corners[0] + corners[2]) / 2;
            const int height = App().Instance<Screen>().Height();
            // The engine counts Y upwards and the printed position counts it downwards: in a
            // window 960 high, a middle at Y 200 is printed as 760.
            Say(fmt::format("{} {} at {},{}", kind, control->Owner().Path(), RoundToInt(middle.X),
                            height - RoundToInt(middle.Y)));
            Watch(control);
        }
    }

    void Watch(const Ref<Button>& button) {
        // The path is copied into the listener, which runs long after this call. It stays the path
        // that was listed, even if the node is renamed or moved.
        const std::string path = button->Owner().Path();
        button->ClickListener().Subscribe(this, [path] { Say("clicked " + path); });
    }
    void Watch(const Ref<Toggle>& toggle) {
        const std::string path = toggle->Owner().Path();
        toggle->ChangeListener().Subscribe(this, [path](bool on) { Say(fmt::format("toggled {} {}", path, on)); });
    }
    void Watch(const Ref<Slider>& slider) {
        const std::string path = slider->Owner().Path();
        slider->ChangeListener().Subscribe(this,
                                           [path](float value) { Say(fmt::format("slid {} {:.2f}", path, value)); });
    }
    void Watch(const Ref<InputField>& field) {
        const std::string path = field->Owner().Path();
        field->ChangeListener().Subscribe(
            this, [path](const std::string& text) { Say(fmt::format("typed {} '{}'", path, text)); });
    }
    void Watch(const Ref<ScrollView>& list) {
        const std::string path = list->Owner().Path();
        // The starting position is printed so that a later "scrolled" line has something to be
        // compared with.
        const Vector2 start = list->NormalizedPosition();
        Say(fmt::format("position {} {:.2f},{:.2f}", path, start.X, start.Y));
        const Ref<ScrollView> watched = list;
        list->DragEndListener().Subscribe(this, [path, watched] {
            const Vector2 value = watched->NormalizedPosition();
            Say(fmt::format("scrolled {} {:.2f},{:.2f}", path, value.X, value.Y));
        });
    }
    // Does nothing, but List<Joystick> needs an overload to call; FollowJoysticks polls the sticks
    // instead.
    void Watch(const Ref<Joystick>&) {}

    void ListControls() {
        List<Button>("button");
        List<Toggle>("toggle");
        List<Slider>("slider");
        List<InputField>("field");
        List<ScrollView>("list");
        List<Joystick>("joystick");
        // Comes after all listing and subscribing, so a script that waits for this line finds
        // every listener in place.
        Say("ready");
    }

    /// A stick reports the greatest tilt of each hold when it is let go.
    void FollowJoysticks() {
        for (const Ref<Joystick>& stick : Scenes::FindComponents<Joystick>()) {
            if (stick->IsHeld()) {
                // The tilt is kept while the stick is held, because its direction after the
                // release no longer tells how far it went. A hold that reaches 0.6,0.8 and eases
                // back to 0.1,0 is reported as 0.60,0.80.
                if (stick->Direction().Magnitude() > _greatestTilt.Magnitude()) _greatestTilt = stick->Direction();
                _held = true;
            } else if (_held) {
                Say(fmt::format("steered {} {:.2f},{:.2f}", stick->Owner().Path(), _greatestTilt.X, _greatestTilt.Y));
                _held = false;
                // Cleared so that a weaker next hold is not measured against this one.
                _greatestTilt = {};
            }
        }
    }

    int _frames = 0;
    bool _held = false;
    Vector2 _greatestTilt;
};

void Run(const Project& project, const Arguments& arguments) {
    if (arguments.Operands.empty()) throw Base::ArgumentError("give at least one screen");
    Cook(project, {}).Run(Registered<CookStep>::All());
    // Nothing is saved, but the host wants a folder that it could save to.
    PlatformFacts facts =
        ReadDesktopFacts("borea-content", std::filesystem::temp_directory_path() / "borea-content-show");
    // Must be set before the host is built, which is given these facts.
    facts.AssetFolder = project.Assets;

    PixelSize size = Screen::DefaultSize;
    if (arguments.Has("--size")) {
        const auto sides = Base::Split(arguments.Value("--size"), 'x');
        // "540x960" splits into two sides; "540" and "1x2x3" do not and are refused.
        if (sides.size() != 2) throw Base::ArgumentError("--size takes WxH");
        size = {Base::ParseInt(sides[0]), Base::ParseInt(sides[1])};
    }
    DesktopHost host{"Borea", size, facts};
    // Registered before the first template is loaded, since screens hold components of the game
    // until ShowScreen takes them out.
    Borea::RegisterGameComponents(App().Instance<ComponentRegistry>());
    // Unlike the screens, the backdrop is instantiated directly and keeps all its components.
    if (!arguments.Has("--bare")) Template::Load(Backdrop).Instantiate();
    for (const std::string& path : arguments.Operands) ShowScreen(path);
    SceneObject::Create("Control reporter")->AddComponent<ControlReporter>();
    host.Run();
}

const Registered<Command> command{{
    .Name = "show",
    .Help =
        "Open screens in a window to try by hand or by script; prints where each control is and what it is made to do",
    .Operands = "Templates of screens",
    .Options = {{"--size", "Pixels of the window, as 540x960"}, {"--bare", "Without the clearing behind", true}},
    .Run = Run,
}};

}  // namespace
}  // namespace Tools
