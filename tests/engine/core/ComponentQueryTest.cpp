/*
 * Puts components with plain, derived and interface bases on an object and checks what type
 * queries return for them. Results are expected in the order of adding, through base classes and
 * interfaces, in children and parents, and again after a removal. The steps build on each other,
 * as later queries may be answered from what earlier ones left remembered.
 */
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/fixtures/EngineTest.h"

using namespace engine;

namespace {

// This is not a component itself, so a query for it has to work across to a second base of the
// component.
struct Handler {
    virtual ~Handler() = default;
    virtual int Id() const = 0;
    // The array gives the interface some size, which pushes the component part of `Trigger`
    // further from the start of the object.
    int padding[3] = {};
};

class Body : public Component {};
class HeavyBody : public Body {};
// The interface comes first, so the component part does not start the object.
class Trigger : public Handler, public Component {
public:
    int Id() const override { return 7; }
};
// The mirror image of `Trigger`: here the interface part sits behind the component part.
class Button : public Body, public Handler {
public:
    int Id() const override { return 9; }
};

}  // namespace

class ComponentQueryTest : public testing_support::EngineTest {};

TEST_F(ComponentQueryTest, QueriesFindDerivedTypesAndInterfacesWhereverTheySit) {
    GameObject* object = GameObject::Create("Thing");
    auto* trigger = object->AddComponent<Trigger>();
    auto* heavy = object->AddComponent<HeavyBody>();
    auto* button = object->AddComponent<Button>();

    EXPECT_EQ(object->GetComponent<Body>(), heavy) << "a base finds the first derived";
    EXPECT_EQ(object->GetComponent<Button>(), button);
    EXPECT_EQ(object->GetComponent<Trigger>(), trigger);
    EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
    EXPECT_EQ(object->GetComponent<HeavyBody>(), heavy);
    EXPECT_EQ(object->GetComponents<Body>(), (std::vector<Body*>{heavy, button}));
    std::vector<Handler*> handlers = object->GetComponents<Handler>();
    ASSERT_EQ(handlers.size(), 2u);
    // The casts shift the address to the interface part. A query that returned the unshifted
    // component address would fail here, and the calls to Id() would go astray.
    EXPECT_EQ(handlers[0], static_cast<Handler*>(trigger));
    EXPECT_EQ(handlers[1], static_cast<Handler*>(button));
    EXPECT_EQ(handlers[0]->Id(), 7);
    EXPECT_EQ(handlers[1]->Id(), 9);
    // The transform that comes with the object counts too: 1 + 3 added = 4.
    EXPECT_EQ(object->GetComponents<Component>().size(), 4u);

    // Asked again, from the remembered answers, and for a type not there.
    GameObject* other = GameObject::Create("Other", object->transform());
    EXPECT_EQ(other->GetComponent<Body>(), nullptr);
    // The query just above found nothing, and that answer must not hide the component added now.
    auto* plain = other->AddComponent<Body>();
    EXPECT_EQ(other->GetComponent<Body>(), plain);
    // A query matches derived types but not the other way round: a plain `Body` is no `HeavyBody`.
    EXPECT_EQ(other->GetComponent<HeavyBody>(), nullptr);
    EXPECT_EQ(other->GetComponent<Handler>(), nullptr);
    // The object's own components come before those of its child.
    EXPECT_EQ(object->GetComponentsInChildren<Body>(), (std::vector<Body*>{heavy, button, plain}));
    EXPECT_EQ(other->GetComponentInParent<Trigger>(), trigger);

    // Removing one keeps the rest found as they are.
    Object::DestroyImmediate(heavy);
    EXPECT_EQ(object->GetComponent<Body>(), button);
    EXPECT_EQ(object->GetComponent<Handler>(), static_cast<Handler*>(trigger));
    EXPECT_EQ(object->GetComponent<HeavyBody>(), nullptr);
    // The new component goes to the end and does not take the place of the removed one.
    auto* again = object->AddComponent<HeavyBody>();
    EXPECT_EQ(object->GetComponents<Body>(), (std::vector<Body*>{button, again}));
}
