#pragma once

#include <string>
#include <string_view>

#include "base/Errors.h"
#include "engine/platform/DiskFileSystem.h"

namespace Base {

/// The machine's files, of which one chosen operation goes wrong in one of the ways that a disk or a crash can make
/// it go wrong. Operations are counted from `Interrupt` on, from 0.
class TearingFiles : public Engine::DiskFileSystem {
public:
    enum class Fault {
        /// The operation fails and does nothing.
        Fails,
        /// The operation is done, and then the process ends: every later operation fails.
        Stops,
        /// A write keeps only its first half and the process ends there; any other operation as with `Stops`.
        Tears,
        /// A write keeps only its first half and reports success; any other operation is done.
        ShortWrite,
        /// The operation is done, a sync's bytes reach the disk and a rename lands, and then it reports a failure.
        DoneButFails,
    };

    static constexpr Fault AllFaults[] = {Fault::Fails, Fault::Stops, Fault::Tears, Fault::ShortWrite,
                                          Fault::DoneButFails};

    static const char* NameOf(Fault fault) {
        switch (fault) {
            case Fault::Fails: return "Fails";
            case Fault::Stops: return "StopsAfter";
            case Fault::Tears: return "TearsAWriteAndStops";
            case Fault::ShortWrite: return "WritesShortAndSaysAll";
            case Fault::DoneButFails: return "IsDoneAndSaysItFailed";
        }
        return "";
    }

    Engine::FileKind KindOf(const Path& path) override {
        const bool chosen = Begin();
        const Engine::FileKind kind = DiskFileSystem::KindOf(path);
        if (chosen) End();
        return kind;
    }
    std::string Read(const Path& path, std::size_t mostBytes) override {
        const bool chosen = Begin();
        std::string bytes = DiskFileSystem::Read(path, mostBytes);
        if (chosen) End();
        return bytes;
    }
    void Write(const Path& path, std::string_view bytes) override {
        const bool chosen = Begin();
        if (chosen && (_fault == Fault::Tears || _fault == Fault::ShortWrite)) {
            DiskFileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
            if (_fault == Fault::Tears) _hasStopped = true;
            return;
        }
        DiskFileSystem::Write(path, bytes);
        if (chosen) End();
    }
    void Sync(const Path& path) override {
        const bool chosen = Begin();
        DiskFileSystem::Sync(path);
        if (chosen) End();
    }
    void Rename(const Path& from, const Path& to) override {
        const bool chosen = Begin();
        DiskFileSystem::Rename(from, to);
        if (chosen) End();
    }
    void Remove(const Path& path) override {
        const bool chosen = Begin();
        DiskFileSystem::Remove(path);
        if (chosen) End();
    }

    /// Counts the operations from now on, and lets the one of that number go wrong; none when it is negative.
    void Interrupt(int operation, Fault fault) {
        _count = 0;
        _chosen = operation;
        _fault = fault;
        _hasStopped = false;
    }
    /// Whether the chosen operation came.
    bool WasReached() const { return _chosen >= 0 && _count > _chosen; }
    bool HasStopped() const { return _hasStopped; }

private:
    /// Counts an operation, and tells whether it is the chosen one, failing it if it fails. Once the process has
    /// ended, nothing is done.
    bool Begin() {
        if (_hasStopped) throw IoError("the process has ended");
        const bool chosen = _chosen >= 0 && _count++ == _chosen;
        if (chosen && _fault == Fault::Fails) throw IoError("injected failure");
        return chosen;
    }
    /// After the chosen operation has done its work.
    void End() {
        if (_fault == Fault::Stops || _fault == Fault::Tears) _hasStopped = true;
        if (_fault == Fault::DoneButFails) throw IoError("injected failure after the operation was done");
    }

    int _count = 0;
    int _chosen = -1;
    Fault _fault = Fault::Fails;
    bool _hasStopped = false;
};

}  // namespace Base
