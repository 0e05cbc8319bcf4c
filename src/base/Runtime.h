#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/TypeName.h"

namespace Base {

enum class Severity { Info, Warning, Error };

/// Owns everything that would otherwise be a static: the single instances, the console and the suspended coroutines.
/// The newest runtime is the current one, so a game can be started, quit and started again in one process.
/// Main thread only.
class Runtime {
public:
    using ConsoleSink = std::function<void(Severity, std::string_view)>;
    using CoroutineList = std::list<std::coroutine_handle<>>;

    /// Starts with the console of the runtime that was current, or else with warnings and errors to standard error.
    Runtime();
    Runtime(const Runtime&) = delete;
    virtual ~Runtime();

    static Runtime& Current();

    /// The single instance of a type: the one provided, else one made now. Instances end in reverse order of making.
    template <class T>
    T& Instance() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            ThrowNotProvided(TypeName<T>());
        }
    }

    /// The single instance of a type if there is one already.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindInstance(TypeIdOf<T>()));
    }

    /// Sets the single instance of a type. This is how clocks, files and devices are injected.
    template <class T>
    T& Provide(std::shared_ptr<T> instance) {
        T& provided = *instance;
        AddInstance(TypeIdOf<T>(), std::move(instance));
        return provided;
    }

    /// Replaces where console lines go, and returns the previous sink.
    ConsoleSink SetConsole(ConsoleSink sink);
    void Log(Severity severity, std::string_view line) const;

    /// Logs a failure that nobody is waiting for. Cancellation is silent.
    void Report(const std::exception_ptr& failure) const;

    /// True once unfinished coroutines are being dropped; their clean-up steps no longer run.
    bool IsShuttingDown() const { return _shuttingDown; }

    CoroutineList::iterator Track(std::coroutine_handle<> coroutine);
    void Untrack(CoroutineList::iterator entry);

protected:
    /// Destroys the unfinished coroutines, then the instances.
    void ShutDown();

private:
    void* FindInstance(TypeId type) const;
    void AddInstance(TypeId type, std::shared_ptr<void> instance);
    void DestroyCoroutines();
    [[noreturn]] static void ThrowNotProvided(std::string_view typeName);

    Runtime* _outer;
    ConsoleSink _console;
    std::unordered_map<TypeId, void*> _instanceByType;
    std::vector<std::pair<TypeId, std::shared_ptr<void>>> _instances;
    CoroutineList _coroutines;
    bool _shuttingDown = false;
};

/// Lines for the engine console. Game code logs through its logger service instead.
namespace Console {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
}  // namespace Console

/// Runs a callback whose failure must not stop the caller: the failure is logged.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Runtime::Current().Report(std::current_exception());
    }
}

/// Runs clean-up steps when a scope ends, however it ends. A flow dropped at shutdown skips them.
template <class Steps>
class [[nodiscard]] Finally {
public:
    explicit Finally(Steps steps) : _steps(std::move(steps)) {}
    Finally(const Finally&) = delete;
    ~Finally() {
        if (!Runtime::Current().IsShuttingDown()) Guarded(_steps);
    }

private:
    Steps _steps;
};

}  // namespace Base
