#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Text.h"
#include "content/cook/CookStep.h"
#include "engine/desktop/ChildProcess.h"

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

/// Reads an attribute of four numbers, `name="left top right bottom"`; none when it is missing.
std::optional<std::vector<float>> EdgesOf(std::string_view svg, std::string_view name) {
    const std::string attribute = fmt::format("{}=\"", name);
    const std::size_t at = svg.find(attribute);
    if (at == svg.npos) return std::nullopt;
    svg.remove_prefix(at + attribute.size());

    std::vector<float> edges;
    for (const std::string& number : Base::Split(svg.substr(0, svg.find('"')), ' '))
        edges.push_back(Base::ParseFloat(number));
    if (edges.size() != 4)
        throw Base::FormatError(fmt::format("{} takes four numbers: left, top, right and bottom", name));
    return edges;
}

CookedFiles CookSprite(const Project& project, const std::string& file) {
    const std::string svg = project.Read(file);
    Base::Json measures{{"pixelsPerUnit", PixelsPerUnit},
                        {"border", EdgesOf(svg, "data-slice").value_or(std::vector<float>{0, 0, 0, 0})}};
    // The frame of a sliced picture, such as a panel's wood, which what lies on it keeps off.
    if (const auto frame = EdgesOf(svg, "data-frame")) measures["frame"] = *frame;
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
