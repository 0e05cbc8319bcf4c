#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Text.h"
#include "content/cook/CookStep.h"
#include "engine/platform/desktop/ChildProcess.h"

namespace Tools {
namespace {

/// Vector art is drawn in canvas units. Twice that is sharp on a screen 3840 pixels high.
constexpr int PixelsPerUnit = 2;

std::string Rasterize(const std::filesystem::path& svg) {
    Engine::ChildProcess converter{{"rsvg-convert", fmt::format("--zoom={}", PixelsPerUnit), absolute(svg)}};
    converter.Wait();
    if (!converter.Succeeded()) throw Base::FormatError("rsvg-convert cannot draw it");
    return converter.Output();
}

/// Reads `data-slice="left top right bottom"`.
std::vector<float> BorderOf(std::string_view svg) {
    constexpr std::string_view Attribute = "data-slice=\"";
    const std::size_t at = svg.find(Attribute);
    if (at == svg.npos) return {0, 0, 0, 0};
    svg.remove_prefix(at + Attribute.size());

    std::vector<float> border;
    for (const std::string& number : Base::Split(svg.substr(0, svg.find('"')), ' '))
        border.push_back(Base::ParseFloat(number));
    if (border.size() != 4) throw Base::FormatError("data-slice takes four numbers: left, top, right and bottom");
    return border;
}

CookedFiles CookSprite(const Project& project, const std::string& file) {
    const Base::Json measures{{"pixelsPerUnit", PixelsPerUnit}, {"border", BorderOf(project.Read(file))}};
    return {{AssetPathOf(file, ".png"), Rasterize(project.Root / file)}, {AssetPathOf(file, ".json"), measures.dump()}};
}

std::vector<CookJob> Plan(const Project& project) {
    std::vector<CookJob> jobs;
    for (const std::string& file : project.Files("content/sprites", ".svg")) {
        jobs.push_back({.Name = file, .Inputs = {file}, .Run = [&project, file] { return CookSprite(project, file); }});
    }
    return jobs;
}

const Registered<CookStep> step{{.Name = "sprites", .Plan = Plan}};

}  // namespace
}  // namespace Tools
