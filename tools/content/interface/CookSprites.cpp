#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Text.h"
#include "content/cook/CookStep.h"

namespace Tools {
namespace {

/// Vector art is drawn in canvas units. Twice that is sharp on a screen 3840 pixels high.
constexpr int PixelsPerUnit = 2;

std::string ReadToEnd(int descriptor) {
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        bytes.append(buffer.data(), count);
    return bytes;
}

std::string Rasterize(const std::filesystem::path& svg) {
    std::array<std::string, 3> words{"rsvg-convert", fmt::format("--zoom={}", PixelsPerUnit), absolute(svg)};
    const std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw Base::IoError("cannot open a pipe");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string png = ReadToEnd(ends[0]);
    close(ends[0]);

    if (!started) throw Base::IoError("cannot start rsvg-convert; it is in the package librsvg2-bin");
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw Base::FormatError("rsvg-convert cannot draw it");
    return png;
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
