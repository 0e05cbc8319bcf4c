#include "base/Runtime.h"

#include <cstdio>
#include <utility>

#include "base/Errors.h"

namespace Base {
namespace {

// The one mutable static of the project.
Runtime* current = nullptr;

void WriteToStandardError(Severity severity, std::string_view line) {
    if (severity == Severity::Info) return;
    std::fprintf(stderr, "%s: %.*s\n", severity == Severity::Error ? "error" : "warning", static_cast<int>(line.size()),
                 line.data());
}

}  // namespace

Runtime::Runtime()
    : _outer(std::exchange(current, this)), _console(_outer ? _outer->_console : ConsoleSink(WriteToStandardError)) {}

Runtime::~Runtime() {
    ShutDown();
    // Runtimes usually end newest first, but a fixture's may outlive the one it was made in.
    Runtime** link = &current;
    while (*link != this) link = &(*link)->_outer;
    *link = _outer;
}

Runtime& Runtime::Current() {
    if (!current) throw InvalidOperationError("no application is running");
    return *current;
}

Runtime::ConsoleSink Runtime::SetConsole(ConsoleSink sink) {
    return std::exchange(_console, std::move(sink));
}

void Runtime::Log(Severity severity, std::string_view line) const {
    _console(severity, line);
}

void Runtime::Report(const std::exception_ptr& failure) const {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
    } catch (...) {
        Log(Severity::Error, Describe(failure));
    }
}

Runtime::CoroutineList::iterator Runtime::Track(std::coroutine_handle<> coroutine) {
    return _coroutines.insert(_coroutines.end(), coroutine);
}

void Runtime::Untrack(CoroutineList::iterator entry) {
    _coroutines.erase(entry);
}

void Runtime::ShutDown() {
    _shuttingDown = true;
    DestroyCoroutines();
    while (!_instances.empty()) {
        auto [type, instance] = std::move(_instances.back());
        _instances.pop_back();
        // An instance can still be found by what it destroys.
        instance.reset();
        _instanceByType.erase(type);
        DestroyCoroutines();
    }
}

void Runtime::DestroyCoroutines() {
    // Newest first: a callee may refer to its caller's locals. Each frame takes itself off the list.
    while (!_coroutines.empty()) _coroutines.back().destroy();
}

void* Runtime::FindInstance(TypeId type) const {
    const auto found = _instanceByType.find(type);
    return found == _instanceByType.end() ? nullptr : found->second;
}

void Runtime::AddInstance(TypeId type, std::shared_ptr<void> instance) {
    _instanceByType[type] = instance.get();
    _instances.emplace_back(type, std::move(instance));
}

void Runtime::ThrowNotProvided(std::string_view typeName) {
    throw InvalidOperationError("the application has no " + std::string(typeName));
}

void Console::Info(std::string_view line) {
    Runtime::Current().Log(Severity::Info, line);
}

void Console::Warning(std::string_view line) {
    Runtime::Current().Log(Severity::Warning, line);
}

void Console::Error(std::string_view line) {
    Runtime::Current().Log(Severity::Error, line);
}

}  // namespace Base
