// The analytics event handler: its own dependency check, answered on the main
// thread, and design and progression events once collection is on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "tests/game/analytics/ReporterFixture.h"

using services::DependencyStatus;

namespace {

// A quarter second has an exact binary form, so frame times add up without rounding: 16 frames are
// exactly 4 seconds.
constexpr float kFrame = 0.25f;

class FirebaseEventHandlerTest : public analytics_testing::ReporterTest {
protected:
    // The order is fixed: the first frame starts the check, only then is there something to
    // answer, and the second frame applies the answer. Events are accepted from the returned
    // handler on.
    FirebaseEventHandler* InitialisedHandler() {
        FirebaseEventHandler* handler = Make<FirebaseEventHandler>("FirebaseEventHandler");
        Step(1, kFrame);
        analytics->CompleteCheck(DependencyStatus::Available);
        Step(1, kFrame);
        return handler;
    }
};

// Each case looks at the handler between the service's answer and the next frame, and again after
// that frame. Only Available turns collection on; the other two results are logged with the name
// of the status.
TEST_F(FirebaseEventHandlerTest, TheCheckIsAnsweredOnTheMainThreadAtTheNextFrame) {
    struct Case {
        DependencyStatus status;
        const char* line;
        bool initialised;
    };
    const Case cases[] = {
        {DependencyStatus::Available, "KX >>Enabling data collection Firebase.", true},
        {DependencyStatus::UnavailableMissing, " KX >>Could not resolve all Firebase dependencies: UnavailableMissing",
         false},
        {DependencyStatus::UnavailableOther, " KX >>Could not resolve all Firebase dependencies: UnavailableOther",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TearDown();
        SetUp();
        // Switched off on purpose, so that finding it enabled after the first frame can only be
        // the handler's doing.
        engine::Log::SetEnabled(false);
        FirebaseEventHandler* handler = Make<FirebaseEventHandler>("FirebaseEventHandler");
        Step(1, kFrame);
        EXPECT_TRUE(engine::Log::Enabled()) << "it switches the log on";
        EXPECT_EQ(analytics->CountOf("CheckAndFixDependencies"), 1);

        analytics->CompleteCheck(c.status);
        // UnavailableOther is also the value a handler starts with. For the other two statuses
        // this line shows that the answer waits for a frame and is not written by the thread that
        // delivers it.
        EXPECT_EQ(handler->dependencyStatus, DependencyStatus::UnavailableOther) << "not on the worker";
        Step(1, kFrame);
        EXPECT_EQ(handler->dependencyStatus, c.status);
        EXPECT_EQ(handler->firebaseInitialized, c.initialised);
        EXPECT_EQ(analytics->CollectionEnabled(), c.initialised);
        EXPECT_TRUE(log->Contains(c.line));
    }
}

// Two ways for a check to come to nothing: it throws when it is started, or its answer finds no
// handler. Neither may switch collection on.
TEST_F(FirebaseEventHandlerTest, ACheckThatCannotStartIsLoggedAndAnAnswerAfterTheHandlerIsGoneIsDropped) {
    analytics->ThrowOnCheck("no service");
    Make<FirebaseEventHandler>("FirebaseEventHandler");
    Step(1, kFrame);
    EXPECT_TRUE(log->Contains("E_Firebase_Initialization"));

    FirebaseEventHandler* handler = Make<FirebaseEventHandler>("Later");
    Step(1, kFrame);
    // Destroyed while its check is out. The answer that follows must neither touch the handler nor
    // enable collection on its behalf.
    engine::Object::DestroyImmediate(handler->gameObject());
    analytics->CompleteCheck(DependencyStatus::Available);
    Step(1, kFrame);
    EXPECT_FALSE(log->Contains("KX >>Enabling data collection Firebase."));
    EXPECT_FALSE(analytics->CollectionEnabled());
}

TEST_F(FirebaseEventHandlerTest, DesignEventsAreSentUpTo37CharactersAndLoggedEitherWay) {
    FirebaseEventHandler* handler = Make<FirebaseEventHandler>("FirebaseEventHandler");
    Step(1, kFrame);
    // Before the check has succeeded the call does nothing at all, not even the log line that a
    // name too long to send gets later.
    handler->Analytics_DesignEvent("too early");
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_FALSE(log->Contains("Analytics Design Event"));

    analytics->CompleteCheck(DependencyStatus::Available);
    Step(1, kFrame);
    // "opened the shop " has 16 characters and the 21 x's bring it to 37. The limit counts the
    // name without its "FB_" prefix, so the longest event sent has 40 characters.
    const std::string name37 = "opened the shop " + std::string(21, 'x');  // 37 once spaces become "_"
    const std::string name38 = name37 + "y";
    handler->Analytics_DesignEvent(name37);
    handler->Analytics_DesignEvent(name38);
    std::string sent37 = name37;
    std::replace(sent37.begin(), sent37.end(), ' ', '_');
    // Only the 37-character name arrives, prefixed and with underscores for spaces. The
    // 38-character one is missing here and appears only in the log.
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"FB_" + sent37});
    EXPECT_TRUE(log->Contains("Analytics Design Event : " + sent37));
    EXPECT_TRUE(log->Contains("Analytics Design Event : " + sent37 + "y")) << "too long to send, still logged";
}

// Unlike design events, the limit here covers the whole composed name, prefix and suffix included,
// and a name over it is not logged either.
TEST_F(FirebaseEventHandlerTest, ProgressionEventsUpTo40CharactersAreSentAndLoggedLongerOnesNeither) {
    FirebaseEventHandler* handler = Make<FirebaseEventHandler>("FirebaseEventHandler");
    Step(1, kFrame);
    handler->Analytics_ProgressionEvent_Start("Island", 2);
    EXPECT_TRUE(analytics->Events().empty()) << "nothing before collection is on";

    analytics->CompleteCheck(DependencyStatus::Available);
    Step(1, kFrame);
    handler->Analytics_ProgressionEvent_Start("Island", 2);
    handler->Analytics_ProgressionEvent_Complete("Island", 12);
    handler->Analytics_ProgressionEvent_Failed("Island", 3);
    // "FB_" + 25 + "Level_7" + "_Failed" = 42 characters.
    handler->Analytics_ProgressionEvent_Failed(std::string(25, 'w'), 7);
    // Exactly 40.
    handler->Analytics_ProgressionEvent_Complete(std::string(21, 'v'), 1);
    // The 21 v's just fit: 3 for "FB_", 21, 7 for "Level_1" and 9 for "_Complete" make 40. The
    // event of 42 characters is absent.
    EXPECT_EQ(analytics->EventNames(),
              (std::vector<std::string>{"FB_IslandLevel_2_Start", "FB_IslandLevel_12_Complete",
                                        "FB_IslandLevel_3_Failed", "FB_" + std::string(21, 'v') + "Level_1_Complete"}));
    // The logged text is not the name that was sent: it has an underscore between the mode and
    // "Level" that the event name lacks. Searching a log for the event name will not find it.
    EXPECT_TRUE(log->Contains("FB_Island_Level_2_Start"));
    EXPECT_TRUE(log->Contains("FB_Island_Level_12_Complete"));
    EXPECT_TRUE(log->Contains("FB_Island_Level_3_Failed"));
    EXPECT_FALSE(log->Contains(std::string(25, 'w')));
}

TEST_F(FirebaseEventHandlerTest, ADelayedStartChecksAgainFourSecondsOfGameTimeLater) {
    FirebaseEventHandler* handler = InitialisedHandler();
    handler->initFBWithDelay();
    // Fifteen frames of 0.25 seconds stop one frame short of the delay, so the count is still 1.
    // The next frame reaches 4 seconds and starts the second check.
    StepSeconds(3.75f, kFrame);
    EXPECT_EQ(analytics->CountOf("CheckAndFixDependencies"), 1);
    Step(1, kFrame);
    EXPECT_EQ(analytics->CountOf("CheckAndFixDependencies"), 2);
    // FetchFireBase makes no call to the service: the total stays at the three calls already made.
    handler->FetchFireBase();
    EXPECT_EQ(analytics->Calls().size(), 3u) << "check, collection on, check, and nothing more";
}

}  // namespace
