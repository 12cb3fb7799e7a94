// The ad hub's reports reach the real reporters: each paid impression of the
// primary network becomes one analytics "ad_impression" and one attribution
// impression with its label's ad type; each click one attribution click.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/FirebaseManager.h"
#include "game/analytics/SolarEngineMMP.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/attribution/FakeAttributionService.h"
#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;

namespace {

// Adds recording fakes for analytics and attribution to the ad hub's fixture, so that one ad event
// can be followed from the network through the hub into both reporters.
class AdHubReportsTest : public AdHubTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the two fakes are installed on top of it. The
        // reporters are created later, in the test body, so they find these services from their
        // first frame.
        AdHubTest::SetUp();
        analytics = std::make_shared<services::FakeAnalyticsService>();
        attribution = std::make_shared<services::FakeAttributionService>();
        services::Services::InstallAnalytics(analytics);
        services::Services::InstallAttribution(attribution);
    }

    std::shared_ptr<services::FakeAnalyticsService> analytics;
    std::shared_ptr<services::FakeAttributionService> attribution;
};

TEST_F(AdHubReportsTest, EveryFormatsImpressionAndClickReachBothReportersWithItsLabel) {
    struct Case {
        std::string unit;
        int adType;
    };
    // Interstitial and rewarded interstitial units share type 3; the other four formats have a
    // type of their own.
    const Case cases[] = {
        {kBanner, 5}, {kMRec, 10}, {kInter, 3}, {kRewardedInter, 3}, {kRewarded, 1}, {kAppOpen, 2},
    };
    AllowForcedAds();
    AdsManager* hub = MakeHub([](AdsManager& hub) {
        hub.isShowBanner = true;
        hub.IsRewardVideoShow = true;
    });
    {
        // The reporters are built before the hub starts. The analytics dependency check is never
        // answered in this test, and the impressions arrive all the same because they do not wait
        // for it.
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        engine::GameObject::Create("SolarEngineMMP")->AddComponent<SolarEngineMMP>();
    }
    StartAndInitialise();
    hub->LoadAppOpen();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // The fakes keep their records across the whole loop. Counting before the ad events lets
        // each case require exactly one new record of each kind.
        const std::size_t events = analytics->Events().size();
        const std::size_t impressions = attribution->Impressions().size();
        const std::size_t clicks = attribution->Clicks().size();
        network->PayRevenue(c.unit, 0.0025);
        network->Click(c.unit);
        Frames(1);

        ASSERT_EQ(analytics->Events().size(), events + 1);
        const services::AnalyticsEvent event = analytics->Events().back();
        EXPECT_EQ(event.name, "ad_impression");
        ASSERT_EQ(event.parameters.size(), 6u);
        // Parameters are read by position: platform, source, unit name, format, value, currency.
        // Index 2 is therefore the unit and index 4 the revenue, and a change of order in the
        // reporter breaks these lines.
        EXPECT_EQ(event.parameters[2], (services::AnalyticsParameter{"ad_unit_name", c.unit}));
        EXPECT_EQ(event.parameters[4], (services::AnalyticsParameter{"value", 0.0025}));

        ASSERT_EQ(attribution->Impressions().size(), impressions + 1);
        const services::AdImpressionRecord& impression = attribution->Impressions().back();
        EXPECT_EQ(impression.ad_id, c.unit);
        EXPECT_EQ(impression.ad_type, c.adType);
        EXPECT_EQ(impression.mediation_platform, "Max");
        // The attribution record holds revenue per thousand impressions: 0.0025 × 1000 = 2.5.
        // Analytics, checked above, gets the unscaled 0.0025.
        EXPECT_DOUBLE_EQ(impression.ad_ecpm, 2.5);

        ASSERT_EQ(attribution->Clicks().size(), clicks + 1);
        // The click must carry the same type as the impression, since both are derived from the
        // unit's label.
        EXPECT_EQ(attribution->Clicks().back().ad_type, c.adType);
        EXPECT_EQ(attribution->Clicks().back().ad_id, c.unit);
    }
}

}  // namespace
