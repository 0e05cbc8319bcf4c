#pragma once

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Files.h"

namespace Base {

/// The disk under the game's own writers, heard through `Engine::Files::Watch` for as long as this lives: it keeps
/// every operation made, and fails one chosen operation as a disk does, with `EIO`. Any thread.
class FailingDisk {
public:
    struct Operation {
        Engine::Files::Operation Kind;
        std::filesystem::path Path;

        bool operator==(const Operation&) const = default;
        std::string ToString() const { return fmt::format("{} {}", Engine::Files::NameOf(Kind), Path.string()); }
    };

    FailingDisk() {
        Engine::Files::Watch(
            [this](Engine::Files::Operation kind, const std::filesystem::path& path) { return Hear({kind, path}); });
    }
    FailingDisk(const FailingDisk&) = delete;
    ~FailingDisk() { Engine::Files::Watch({}); }

    /// Forgets what was heard, and fails the next operation that is this one, once; none when it is absent.
    void Fail(std::optional<Operation> operation) {
        const std::lock_guard lock(_mutex);
        _heard.clear();
        _failing = std::move(operation);
        _failingIndex.reset();
        _hasFailed = false;
    }
    /// Forgets what was heard, and fails the operation of that number from now on, counted from 0.
    void FailAt(std::size_t index) {
        Fail(std::nullopt);
        const std::lock_guard lock(_mutex);
        _failingIndex = index;
    }

    std::vector<Operation> Heard() const {
        const std::lock_guard lock(_mutex);
        return _heard;
    }
    bool HasFailed() const {
        const std::lock_guard lock(_mutex);
        return _hasFailed;
    }

private:
    int Hear(Operation operation) {
        const std::lock_guard lock(_mutex);
        _heard.push_back(operation);
        const bool isChosen = _failingIndex ? _heard.size() == *_failingIndex + 1 : operation == _failing;
        if (_hasFailed || !isChosen) return 0;
        _hasFailed = true;
        return EIO;
    }

    mutable std::mutex _mutex;
    std::vector<Operation> _heard;
    std::optional<Operation> _failing;
    std::optional<std::size_t> _failingIndex;
    bool _hasFailed = false;
};

}  // namespace Base
