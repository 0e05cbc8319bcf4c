/*
 * Runs jobs on a thread that holds a second context, in the share group of the caller's. `Make`
 * creates both and waits until the thread has reported whether the context became current. From
 * then on `Start` hands over a job, `Serve` runs it and `Wait` collects its end or its exception,
 * through fields guarded by `_mutex` and announced by `_changed`. There is one job slot, so each
 * `Start` needs its `Wait` before the next.
 */
#include "engine/platform/SharedContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string_view>

namespace Engine {
namespace {

constexpr EGLint ContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

bool CanBeCurrentWithoutSurface(EGLDisplay display) {
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    return extensions && std::string_view(extensions).find("EGL_KHR_surfaceless_context") != std::string_view::npos;
}

EGLConfig ConfigOf(EGLDisplay display, EGLContext context) {
    EGLint id = 0;
    if (!eglQueryContext(display, context, EGL_CONFIG_ID, &id)) return nullptr;
    // An id names a single config, so any count but 1 is a failure. The new context gets the same
    // config as the one it shares with.
    const EGLint attributes[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count != 1) return nullptr;
    return config;
}

}  // namespace

std::unique_ptr<SharedContext> SharedContext::Make() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLContext current = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT || eglQueryAPI() != EGL_OPENGL_ES_API ||
        !CanBeCurrentWithoutSurface(display)) {
        return nullptr;
    }
    EGLConfig config = ConfigOf(display, current);
    if (!config) return nullptr;
    EGLContext context = eglCreateContext(display, config, current, ContextAttributes);
    if (context == EGL_NO_CONTEXT) return nullptr;
    std::unique_ptr<SharedContext> shared(new SharedContext(display, context));
    std::unique_lock lock(shared->_mutex);
    shared->_changed.wait(lock, [&] { return shared->_isCurrent.has_value(); });
    if (!*shared->_isCurrent) {
        lock.unlock();
        return nullptr;
    }
    return shared;
}

// `_thread` is the last member declared, so the mutex, the condition and the flags exist before
// `Serve` uses them.
SharedContext::SharedContext(void* display, void* context)
    : _display(display), _context(context), _thread([this] { Serve(); }) {}

SharedContext::~SharedContext() {
    {
        std::unique_lock lock(_mutex);
        // Stopping waits for the running job; an exception nobody has waited for is dropped.
        _changed.wait(lock, [&] { return !_isRunning; });
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
    eglDestroyContext(_display, _context);
}

void SharedContext::Start(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _job = std::move(job);
        _isRunning = true;
        _failure = nullptr;
    }
    _changed.notify_all();
}

void SharedContext::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_isRunning; });
    // The exchange clears the failure, so a second `Wait` does not throw it again.
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void SharedContext::Run(std::function<void()> job) {
    Start(std::move(job));
    Wait();
}

void SharedContext::Serve() {
    // The bound API is a setting of each thread, so the caller's does not carry over.
    eglBindAPI(EGL_OPENGL_ES_API);
    const bool isCurrent = eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
    {
        std::lock_guard lock(_mutex);
        _isCurrent = isCurrent;
        // Without a current context the loop below ends before it takes a job.
        _isStopping = !isCurrent;
    }
    _changed.notify_all();
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] { return _isRunning || _isStopping; });
            if (_isStopping) break;
            job = std::move(_job);
        }
        // An exception that left the thread's function would end the process, so it is kept for
        // `Wait`.
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(_mutex);
            _failure = failure;
            _isRunning = false;
        }
        _changed.notify_all();
    }
    // The context is let go here, before the destructor, which joins first, destroys it.
    if (isCurrent) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglReleaseThread();
}

}  // namespace Engine
