#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Engine {

/// Another program, started without a shell, whose output is collected without blocking. It ends with this object.
class ChildProcess {
public:
    /// Throws an `IoError` when the program, the first word, cannot be started.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Takes in new output and tells whether the program has ended.
    bool Poll();
    /// Blocks until it has.
    void Wait();

    bool Succeeded() const { return _succeeded; }
    const std::string& Output() const { return _output; }

private:
    pid_t _id = 0;
    int _pipe = -1;
    bool _ended = false;
    bool _succeeded = false;
    std::string _output;
};

}  // namespace Engine
