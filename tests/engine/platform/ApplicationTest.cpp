/*
 * Checks the application's static settings, its filter for opening links and the delivery of focus
 * changes. Since that state is shared by the whole process, it is reset before and after each
 * test. Focus changes take two stages: SimulateFocusChange puts an entry in the main thread queue
 * from whichever thread calls it, and Drain later updates the flag and calls the handler. Tests
 * must therefore drain before they expect a result. Link tests read back the list of opened links
 * and the captured warnings.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    // Handlers in these tests capture local variables by reference, so none may stay registered
    // once the test body has returned.
    void TearDown() override { ResetRegistry::ResetAll(); }
};

// The refusal text is read only for refused links, which is why accepted ones can leave it null.
struct UrlCase {
    const char* url;
    bool accepted;
    const char* refusal;  // part of the warning when refused
};

TEST_F(ApplicationTest, OpenURLAcceptsOnlyAbsoluteWebLinks) {
    // The refused links differ in the part that is wrong, and the expected text shows which check
    // answers. A link with a leading space is reported for its scheme, not for the space, so the
    // scheme is examined first. In "http:example.com" the scheme is fine but the two slashes are
    // missing.
    const UrlCase cases[] = {
        {"http://example.com", true, nullptr},
        {"https://example.com/path?q=1#top", true, nullptr},
        {"HTTPS://EXAMPLE.COM/", true, nullptr},
        {"hTtP://user@host:8080/x", true, nullptr},
        {"https://[::1]:443/", true, nullptr},
        {"ftp://example.com/file", false, "unsupported scheme"},
        {"javascript:alert(1)", false, "unsupported scheme"},
        {"file:///etc/passwd", false, "unsupported scheme"},
        {"httpx://example.com", false, "unsupported scheme"},
        {"", false, "unsupported scheme"},
        {"example.com", false, "unsupported scheme"},
        {"//example.com", false, "unsupported scheme"},
        {"http://", false, "host"},
        {"https:///path", false, "host"},
        {"http://:80/", false, "host"},
        {"http://host:port/", false, "host"},
        {"http:example.com", false, "not absolute"},
        {"https://example.com/a b", false, "spaces or control"},
        {"https://example.com/\tx", false, "spaces or control"},
        {"https://example.com/\x7f", false, "spaces or control"},
        {" https://example.com", false, "unsupported scheme"},
    };
    std::vector<std::string> expected;
    for (const UrlCase& c : cases) {
        // A new capture for each link keeps the counts separate, so exactly one warning can be
        // demanded per refusal.
        LogCapture capture;
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << '"' << c.url << '"';
        if (c.accepted) {
            expected.emplace_back(c.url);
            EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << c.url;
        } else {
            EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << c.url;
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[Application]: refused to open link")) << c.url;
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.refusal)) << c.url;
        }
    }
    // Accepted links are kept in call order with their spelling untouched, upper case included;
    // refused ones leave no trace.
    EXPECT_EQ(Application::OpenedUrls(), expected);
}

TEST_F(ApplicationTest, RefusedLinksAreNeverEchoedToTheLog) {
    LogCapture capture;
    // The two links fail for different reasons, one for its scheme and one after the scheme has
    // passed, so more than one warning is checked for leaked text.
    EXPECT_FALSE(Application::OpenURL("myapp://callback?token=SECRET123"));
    EXPECT_FALSE(Application::OpenURL("http://x y/?key=SECRET123"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[Application]: refused to open link with unsupported scheme"));
    // Searches without naming a level, so the text may not turn up in other kinds of message
    // either.
    EXPECT_FALSE(capture.Contains("SECRET123"));
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

TEST_F(ApplicationTest, FocusChangeArrivesThroughTheQueueOnlyWhenItChanges) {
    std::vector<bool> delivered;
    Application::SetFocusHandler([&](bool focused) { delivered.push_back(focused); });
    EXPECT_TRUE(Application::HasFocus());

    Application::SimulateFocusChange(true);  // already focused
    Application::SimulateFocusChange(false);
    EXPECT_TRUE(Application::HasFocus()) << "must wait for the main thread";
    EXPECT_TRUE(delivered.empty());
    // Both calls are queued, even the one that changes nothing. Whether focus really changes is
    // decided while draining, since earlier entries may still be waiting when a new one is added.
    EXPECT_EQ(MainThreadQueue::Pending(), 2u);

    MainThreadQueue::Drain();
    EXPECT_FALSE(Application::HasFocus());
    EXPECT_EQ(delivered, (std::vector<bool>{false}));

    // Focus is off at this point, so of these three entries only the first true is a change. The
    // handler is called once and the list grows by one.
    Application::SimulateFocusChange(false);
    Application::SimulateFocusChange(true);
    Application::SimulateFocusChange(true);
    MainThreadQueue::Drain();
    EXPECT_TRUE(Application::HasFocus());
    EXPECT_EQ(delivered, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationTest, FocusChangeFromAnotherThreadIsDeliveredOnTheDrainingThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id handlerThread;
    Application::SetFocusHandler([&](bool) { handlerThread = std::this_thread::get_id(); });
    // The worker only adds to the queue. Joining it before Drain makes sure the entry is there and
    // leaves the handler to run on this thread.
    std::thread([] { Application::SimulateFocusChange(false); }).join();
    MainThreadQueue::Drain();
    EXPECT_FALSE(Application::HasFocus());
    // A default thread id matches no running thread, so this fails as well if the handler was
    // never called.
    EXPECT_EQ(handlerThread, mainThread);
}

TEST_F(ApplicationTest, FocusChangeWithoutHandlerStillUpdatesTheFlag) {
    Application::SimulateFocusChange(false);
    MainThreadQueue::Drain();
    EXPECT_FALSE(Application::HasFocus());
}

TEST_F(ApplicationTest, FocusChangeQueuedBeforeResetDoesNotLeakIntoTheFreshState) {
    int calls = 0;
    Application::SetFocusHandler([&](bool) { ++calls; });
    Application::SimulateFocusChange(false);
    // Only the application is reset here, after the entry was queued. If Drain still applied that
    // entry, focus would be lost and the new handler called; both handlers share one counter, so a
    // call to either is noticed.
    Application::Reset();
    Application::SetFocusHandler([&](bool) { ++calls; });
    MainThreadQueue::Drain();
    EXPECT_TRUE(Application::HasFocus());
    EXPECT_EQ(calls, 0);
}

TEST_F(ApplicationTest, SettingsStartAtTheirDefaultsAndResetRestoresThem) {
    // Run on the fresh state and again after Reset, so both are held to the same list of defaults.
    auto expectDefaults = [] {
        EXPECT_TRUE(Application::DataPath().empty());
        EXPECT_TRUE(Application::HasFocus());
        EXPECT_FALSE(Application::QuitRequested());
        EXPECT_EQ(Application::TargetFrameRate(), -1);
        EXPECT_EQ(Application::internetReachability(), InternetReachability::ReachableViaLocalAreaNetwork);
        EXPECT_TRUE(Application::OpenedUrls().empty());
        EXPECT_FALSE(Application::IsEditor());
    };
    expectDefaults();

    Application::SetDataPath("/tmp/somewhere");
    // Sets a request flag and returns; the process keeps running, which lets the test go on.
    Application::Quit();
    Application::SetTargetFrameRate(30);
    Application::SetInternetReachability(InternetReachability::NotReachable);
    // Stops the test on failure, because an empty list of opened links would make the check after
    // Reset meaningless.
    ASSERT_TRUE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(Application::DataPath(), std::filesystem::path("/tmp/somewhere"));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Application::internetReachability(), InternetReachability::NotReachable);

    Application::Reset();
    expectDefaults();
}

}  // namespace
}  // namespace engine
