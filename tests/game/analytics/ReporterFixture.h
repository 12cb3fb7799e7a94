/*
 * Gives reporter tests an engine whose analytics, attribution and primary ad network are fakes.
 * SetUp installs them before a test builds a component, and the test uses the same pointers to
 * script answers and read what was sent. Make only builds the component; its first frame runs when
 * the test steps the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/attribution/FakeAttributionService.h"
#include "services/core/Services.h"
#include "services/mediation/FakeMediationAdNetwork.h"
#include "tests/fixtures/EngineTest.h"

namespace analytics_testing {

// An engine with fake analytics, attribution and primary ad network installed.
class ReporterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics = std::make_shared<services::FakeAnalyticsService>();
        attribution = std::make_shared<services::FakeAttributionService>();
        network = std::make_shared<services::FakeMediationAdNetwork>();
        services::Services::InstallAnalytics(analytics);
        services::Services::InstallAttribution(attribution);
        services::Services::InstallMediation(network);
    }
    void TearDown() override {
        // The engine goes before the base fixture cleans up, so components die while the fakes are
        // still held. Resetting an empty pointer does nothing, so a test may drop the engine
        // early.
        engine.reset();
        EngineTest::TearDown();
    }

    template <class T>
    T* Make(const char* name) {
        engine::Engine::BuildScope scope(*engine);
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    std::shared_ptr<services::FakeAnalyticsService> analytics;
    std::shared_ptr<services::FakeAttributionService> attribution;
    std::shared_ptr<services::FakeMediationAdNetwork> network;
};

}  // namespace analytics_testing
