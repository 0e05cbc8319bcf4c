/*
 * Runs the shot command: the first operand picks a registered subject, the others become the names
 * in a ShotRequest, and the pictures that the subject returns are written to one PNG. A single
 * picture is written as it is, several go through ComposeSheet. Options are parsed only when a
 * subject asks the request for them, so each kind reads just those it uses.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "content/shot/Sheet.h"

namespace Tools {
namespace {

// With fewer than two operands nothing matches, so a missing name and an unknown kind end in the
// same error. By then the loop has gathered the name of every kind for the message.
const ShotSubject& SubjectOf(const Arguments& arguments) {
    std::vector<std::string> kinds;
    for (const ShotSubject* subject : Registered<ShotSubject>::All()) {
        if (arguments.Operands.size() > 1 && subject->Name == arguments.Operands.front()) return *subject;
        kinds.push_back(subject->Name);
    }
    throw Base::ArgumentError(fmt::format("give a kind ({}) and at least one name", fmt::join(kinds, ", ")));
}

void Run(const Project& project, const Arguments& arguments) {
    const ShotSubject& subject = SubjectOf(arguments);
    // SubjectOf has made sure of at least two operands, so there is a name after the first. The
    // request only refers to the project and the arguments, which have to outlive it.
    const ShotRequest request{project, arguments, {arguments.Operands.begin() + 1, arguments.Operands.end()}};
    const std::vector<Shot> shots = subject.Take(request);
    if (shots.empty()) throw Base::ArgumentError("there is nothing of that name to draw");
    // Zero, the value without the option, leaves the number of columns to ComposeSheet.
    const int columns = Base::RoundToInt(request.Number("--columns", 0));
    (shots.size() == 1 ? shots.front().Picture : ComposeSheet(shots, columns))
        .WritePng(arguments.Value("--out", "build/shot.png"));
}

const Registered<Command> command{{
    .Name = "shot",
    .Help = "Draw models, icons, templates or screens to a PNG; several make a labelled sheet",
    .Operands = "The kind, then names",
    .Options = {{"--out", "The file to write (build/shot.png)"},
                {"--size", "Pixels of each picture, as 540x960"},
                {"--columns", "Pictures in a row of the sheet"},
                {"--yaw", "Degrees that the camera is turned; several, as 0,90,180, give a picture each"},
                {"--pitch", "Degrees that the camera looks down"},
                {"--zoom", "How much closer than usual"},
                {"--at", "The point to look at, as x,y,z"},
                {"--distance", "Metres from that point"},
                {"--seconds", "Game time that passes first; several, as 0,0.2,0.4, give a picture each"},
                {"--language",
                 "For screens: the code of the texts' language; several, as en,ru,jp, give a picture each"},
                {"--environment", "A locality whose light and fog the template is shown in"},
                {"--style", "A style of expedition levels to apply to the template"},
                {"--quality", "low, medium or high"}},
    .Run = Run,
}};

}  // namespace

Engine::PixelSize ShotRequest::Size(Engine::PixelSize usual) const {
    const std::vector<float> sides = Numbers("--size");
    if (sides.empty()) return usual;
    if (std::ranges::min(sides) < 1 || std::ranges::max(sides) > 8192)
        throw Base::ArgumentError("--size is from 1 to 8192");
    // A single number is both front and back, so 512 gives a square of 512 x 512, while 540x960
    // gives 540 wide and 960 high.
    return {Base::RoundToInt(sides.front()), Base::RoundToInt(sides.back())};
}

// A name that ends in a slash stands for a folder under content/templates. With "a/", the file
// content/templates/a/b.json becomes "a/b", the same form as a template named directly, which is
// passed on unchanged.
std::vector<std::string> ShotRequest::TemplatePaths() const {
    const std::filesystem::path folder = "content/templates";
    std::vector<std::string> paths;
    for (const std::string& name : Names) {
        if (!name.ends_with('/')) {
            paths.push_back(name);
            continue;
        }
        for (const std::filesystem::path file : Project.Files((folder / name).string(), ".json")) {
            paths.push_back(file.lexically_relative(folder).replace_extension());
        }
    }
    return paths;
}

float ShotRequest::Number(std::string_view option, float fallback) const {
    return Arguments.Has(option) ? Base::ParseFloat(Arguments.Value(option)) : fallback;
}

std::vector<float> ShotRequest::Numbers(std::string_view option) const {
    if (!Arguments.Has(option)) return {};
    std::string text = Arguments.Value(option);
    // Makes sizes and lists read alike: "540x960" becomes "540,960" before it is split.
    std::ranges::replace(text, 'x', ',');
    std::vector<float> numbers;
    for (const std::string& number : Base::Split(text, ',')) numbers.push_back(Base::ParseFloat(number));
    return numbers;
}

}  // namespace Tools
