/*
 * Checks a queue of asynchronous operations by itself, then the disk cache through requests to a
 * network whose answers the tests set. Download fetches past the cached copy, after which the
 * tests look the URL up, lock its entry or read the stored file. ResultOf steps until a disk
 * operation is done and then takes its result.
 */
#include <chrono>

#include "http/HttpFixture.h"
#include "http/async/AsyncExtensions.h"
#include "http/async/AsyncOperationQueue.h"
#include "http/caches/DiskCache.h"
#include "http/caches/disk/Editor.h"
#include "support/ConsoleCapture.h"

namespace Pluvo {
namespace {

using namespace testing;
using AsyncExtensions::SafeResult;

TEST(AsyncOperationQueueTest, SkipsStepsThatAreDoneAtOnce) {
    const auto later = std::make_shared<MutableAsyncOperation>();
    const auto done = std::make_shared<CompleteAsyncOperation>(1);
    std::vector<OperationPointer> handed;
    const auto stepOf = [&](OperationPointer operation) {
        return [&handed, operation](const OperationPointer& previous) {
            handed.push_back(previous);
            return operation;
        };
    };
    // The first step is done at once and passed over, so the second is handed nullptr and the
    // third is handed later. The queue's result is the 2 of later, not the 1 of the last step.
    const AsyncOperationQueue queue({stepOf(done), stepOf(later), stepOf(done)});
    EXPECT_FALSE(queue.Done());
    later->Complete(2);
    EXPECT_THAT(handed, ElementsAre(nullptr, nullptr, later));
    EXPECT_EQ(SafeResult<int>(queue), 2);
    EXPECT_THROW(SafeResult<bool>(queue), Base::InvalidCastError);
    EXPECT_TRUE(AsyncOperationQueue({}).Done());
}

class DiskCacheTest : public HttpFixture {
protected:
    template <class T>
    T ResultOf(const OperationPointer& operation) {
        // An operation that is already done when it is returned fails the test here.
        EXPECT_FALSE(operation->Done());
        StepUntil([&] { return operation->Done(); });
        return SafeResult<T>(*operation);
    }

    /// Gets the URL past the cached copy, which stores the answer. An empty body is no text.
    void Download(const std::string& body) {
        network->Serve(url, body);
        const Request request = GetText(url).Cache(Storage::Disk).Match({If::NoneMatch, "tag"});
        if (body.empty()) {
            EXPECT_THROW(TextOf(request), Base::InvalidCastError);
        } else {
            EXPECT_EQ(TextOf(request), body);
        }
    }

    static DiskCache& Disk() { return *Context::Instance()->DiskCache(); }

    const std::string url = "abc";
    // The file name belongs to the url above, and a look-up has to return this path, so change
    // both together.
    const std::filesystem::path file =
        folder / "data/Pluvo/DiskCache/ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad.0";
};

TEST_F(DiskCacheTest, StoresNeitherAnEmptyBodyNorOverALockedEntry) {
    Download("");
    const auto askedAt = std::chrono::steady_clock::now();
    EXPECT_EQ(ResultOf<std::string>(Disk().Get(url)), "");
    EXPECT_GE(std::chrono::steady_clock::now() - askedAt, std::chrono::milliseconds(3)) << "a look-up waits first";
    Download("first");
    EXPECT_EQ(ResultOf<std::string>(Disk().Get(url)), "file://" + file.string());

    const auto editor = ResultOf<std::shared_ptr<Editor>>(Disk().Lock(url));
    // The entry is already locked, so a second lock yields null. Until the unlock a download still
    // returns its text, but the file keeps the old body.
    EXPECT_FALSE(ResultOf<std::shared_ptr<Editor>>(Disk().Lock(url)));
    Download("second");
    EXPECT_EQ(Engine::Files::Read(file), "first");
    ResultOf<int>(Disk().Unlock(editor));
    Download("third");
    EXPECT_EQ(Engine::Files::Read(file), "third");
    // There is nothing to unlock, so the operation comes back done, and ResultOf would fail on it.
    EXPECT_TRUE(Disk().Unlock(nullptr)->Done());
}

// The request still gives its text when the body cannot be stored. The failure shows up as one
// warning, and the look-up afterwards finds no file.
TEST_F(DiskCacheTest, AWriteThatFailsStillGivesTheResponse) {
    // Where the body is written before it takes the place of the cached one.
    std::filesystem::create_directories(std::filesystem::path(file) += ".tmp/in the way");
    const Base::ConsoleCapture console;
    Download("first");
    EXPECT_THAT(console.Warnings, ElementsAre(HasSubstr("disk cache operation failed")));
    EXPECT_EQ(ResultOf<std::string>(Disk().Get(url)), "");
}

}  // namespace
}  // namespace Pluvo
