/*
 * Exercises the static calls of PoolManager: adding pools, finding them by name and component
 * type, destroying one and unloading all. A manager has to be awake in the scene for names to be
 * registered; without one, AddPool still returns a working pool that later lookups cannot find.
 * Copies come from a single template carrying Token, so a typed lookup can succeed for Token and
 * fail for Other. Failures show up as null results plus an error in the captured log, whose text
 * is matched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/platform/Log.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolGeneric.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolSettings.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using Veltrane::Pool;
using Veltrane::PoolGeneric;
using Veltrane::PoolManager;
using Veltrane::PoolSettings;

class Token : public engine::Component {};
// Never put on the template, so asking for it makes a typed lookup fail on a pool that does exist.
class Other : public engine::Component {};

class PoolManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        token = std::make_unique<engine::ObjectTemplate>("Token", [](GameObject& root) { root.AddComponent<Token>(); });
    }

    PoolManager* MakeManager() { return GameObject::Create("[Pools]")->AddComponent<PoolManager>(); }

    std::unique_ptr<engine::ObjectTemplate> token;
};

TEST_F(PoolManagerTest, WithoutAManagerTheRegistryLogsButCopiesAreStillMadeAndNamed) {
    auto pool = PoolManager::AddPool(PoolSettings("Tokens", token.get(), 1, true));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "[PoolManager]: Please, add PoolManager behaviour at scene."));
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->inited);
    // The pool has just made its single copy, so the counter's present value is the number in that
    // copy's name. With a size above 1 the first copy's number would be lower than the counter.
    const std::string expected = "Token " + std::to_string(PoolManager::SpawnedObjectsAmount());
    EXPECT_EQ(pool->PooledObjects()[0]->name(), expected);
    EXPECT_FALSE(PoolManager::PoolExists("Tokens"));
}

TEST_F(PoolManagerTest, ListedPoolsAreRegisteredAndInitialisedWhenTheManagerWakes) {
    GameObject* holder = GameObject::Create("[Pools]");
    // The holder is made inactive before the component is added, which delays the manager's waking
    // until its list has been filled. SetActive(true) below then wakes it with the list in place.
    holder->SetActive(false);
    PoolManager* manager = holder->AddComponent<PoolManager>();
    manager->poolsList.push_back(std::make_shared<Pool>(PoolSettings("Listed", token.get(), 2, true)));
    holder->SetActive(true);
    EXPECT_EQ(PoolManager::instance.get(), manager);
    auto listed = PoolManager::GetPoolByName("Listed");
    ASSERT_NE(listed, nullptr);
    // A pool taken from the manager's list does not count as created at run time, even though this
    // one was built in code.
    EXPECT_FALSE(listed->isRuntimeCreated);
    EXPECT_EQ(listed->PooledObjects().size(), 2u);
}

TEST_F(PoolManagerTest, AddPoolRegistersOnceAndLogsADuplicateName) {
    MakeManager();
    auto first = PoolManager::AddPool(PoolSettings("Tokens", token.get(), 3, true));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PooledObjects().size(), 3u);  // made at once
    EXPECT_TRUE(PoolManager::PoolExists("Tokens"));
    auto second = PoolManager::AddPool(PoolSettings("Tokens", token.get(), 1, true));
    // The caller gets the pool already registered under that name, not null and not a second pool,
    // so the result is usable despite the logged error.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(
        log->Contains(LogLevel::Error, "[Pool manager] Adding a new pool failed. Name \"Tokens\" already exists."));
    // A pool made after registration knows it was not new.
    Pool lateTwin(PoolSettings("Tokens", token.get(), 0, true));
    EXPECT_FALSE(lateTwin.isRuntimeCreated);
    EXPECT_TRUE(Pool(PoolSettings("Fresh", token.get(), 0, true)).isRuntimeCreated);
}

TEST_F(PoolManagerTest, LookupsLogUnknownNamesAndWrongComponentTypes) {
    MakeManager();
    PoolManager::AddPool<Token>(PoolSettings("Tokens", token.get(), 1, true));
    EXPECT_EQ(PoolManager::GetPoolByName("Missing"), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "[PoolManager] Not found pool with name: 'Missing'"));
    EXPECT_EQ(PoolManager::GetPoolByName<Token>("Missing"), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "[PoolManager] Not found generic pool with name: 'Missing'"));
    // The name is found here but the component type does not match. This also gives null, with a
    // message of its own, so the log tells a wrong type from a missing name.
    EXPECT_EQ(PoolManager::GetPoolByName<Other>("Tokens"), nullptr);
    EXPECT_TRUE(
        log->Contains(LogLevel::Error, "[PoolManager] Could not convert pool with name Tokens to PoolGeneric<Other>"));
    auto typed = PoolManager::GetPoolByName<Token>("Tokens");
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed->GetPooledComponent(), nullptr);
}

TEST_F(PoolManagerTest, DestroyPoolClearsAndForgetsItAndUnloadReturnsEveryCopy) {
    MakeManager();
    auto kept = PoolManager::AddPool(PoolSettings("Kept", token.get(), 1, true));
    auto dropped = PoolManager::AddPool(PoolSettings("Dropped", token.get(), 1, true));
    // The copy is left active and is requested with a null parent, so the last check passes only
    // if Unload itself reaches the copy and deactivates it.
    GameObject* inUse = kept->GetPooledObject(Veltrane::PooledObjectSettings().SetParrent(nullptr));
    PoolManager::DestroyPool(dropped);
    EXPECT_FALSE(PoolManager::PoolExists("Dropped"));
    // The returned pointer still works after the manager has forgotten the pool, which is how its
    // emptied list can be inspected.
    EXPECT_TRUE(dropped->PooledObjects().empty());
    PoolManager::Unload();
    EXPECT_FALSE(inUse->activeSelf());
}

}  // namespace
