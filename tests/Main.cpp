#include <dlfcn.h>
#include <gmock/gmock.h>

#include "base/Runtime.h"
#include "support/PipeWatch.h"

namespace {

/// Gives each test a runtime of its own, in which a logged error fails the test, and a watch that fails it when it
/// waits on a pipe.
class RuntimePerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _watch.emplace();
        _runtime.emplace();
        _runtime->SetConsole([](Base::Severity severity, std::string_view line) {
            if (severity == Base::Severity::Error) ADD_FAILURE() << "Logged error: " << line;
        });
    }
    void OnTestEnd(const testing::TestInfo&) override {
        _runtime.reset();
        _watch.reset();
    }

    std::optional<Base::PipeWatch> _watch;
    std::optional<Base::Runtime> _runtime;
};

}  // namespace

/// Asked by the leak detector at exit. It misreports the GL driver, so it skips the tests that have loaded one.
extern "C" int __lsan_is_turned_off() {
    return dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RuntimePerTest);
    return RUN_ALL_TESTS();
}
