#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/gl/Program.h"

extern char** environ;

namespace Engine {
namespace {

/// An X server of the test's own, which tells its display's number on a pipe once it takes clients.
class OwnDisplay {
public:
    OwnDisplay() {
        int ends[2];
        if (!std::filesystem::exists("/usr/bin/Xvfb") || pipe(ends) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::string program = "/usr/bin/Xvfb", fd = "-displayfd", one = "1", screen = "-screen", zero = "0",
                    depth = "320x480x24", listen = "-nolisten", tcp = "tcp";
        char* words[] = {program.data(), fd.data(),     one.data(), screen.data(), zero.data(),
                         depth.data(),   listen.data(), tcp.data(), nullptr};
        if (posix_spawn(&_id, program.c_str(), &actions, nullptr, words, environ) != 0) _id = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        // The server writes its number and the line's end apart: the pipe stays open until both have come, or a
        // write into a pipe closed between them ends the server.
        std::string number;
        for (char got = 0; _id && number.size() < 16 && ::read(ends[0], &got, 1) == 1 && got != '\n';) number += got;
        close(ends[0]);
        if (!number.empty()) _name = ":" + number;
    }
    OwnDisplay(const OwnDisplay&) = delete;
    ~OwnDisplay() {
        if (_id == 0) return;
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

    const std::string& Name() const { return _name; }

private:
    pid_t _id = 0;
    std::string _name;
};

constexpr std::string_view Vertex = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }";
constexpr std::string_view Fragment = "out vec4 colour; void main() { colour = vec4(1.0); }";

// A game started again in the same process opens its window before the last one is closed: closing that one must
// leave the new window's display and device as they were.
TEST(Window, ClosingTheLastWindowLeavesTheNextOneDrawing) {
    const OwnDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "no X server to open windows on";
    const std::string before = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", display.Name().c_str(), 1);
    auto first = std::make_unique<Window>("first", PixelSize{90, 160});
    {
        const Gl::Program drawn{Vertex, Fragment};
    }
    const auto second = std::make_unique<Window>("second", PixelSize{90, 160});
    first.reset();
    EXPECT_NO_THROW(Gl::Program(Vertex, Fragment));
    before.empty() ? unsetenv("DISPLAY") : setenv("DISPLAY", before.c_str(), 1);
}

}  // namespace
}  // namespace Engine
