#pragma once

#include "content/worlds/elements/GroundBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/control/IControlBehavior.h"
#include "game/control/KeyboardControl.h"
#include "game/player/PlayerBehavior.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/MovementSpeedUpgrade.h"
#include "game/upgrades/SwimmingDurationUpgrade.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/GameFixture.h"

namespace testing_support {

// An input source whose direction the test sets as it likes.
class ScriptedControl : public engine::Component, public Veltrane::IControlBehavior {
public:
    engine::Vector3 input;
    bool nonZero = false;

    engine::Vector3 MovementInput() const override { return input; }
    bool IsMovementInputNonZero() const override { return nonZero; }
    void EnableMovementControl() override {}
    void DisableMovementControl() override {}
    void ResetControl() override {}
    SimpleCallback& OnMovementInputActivated() override { return activated; }
    bool IsMovementControlActive() const override { return true; }

private:
    SimpleCallback activated;
};

// The test game with the real player template in a 40 x 40 clearing, known
// upgrade stages (5 units per second reached at 20 per second squared, 20 s
// of swimming) and an input source chosen by the test.
class PlayerFixture : public GameFixture {
protected:
    static constexpr float kSpeed = 5.0f;
    static constexpr float kAcceleration = 20.0f;
    static constexpr float kSwimmingSeconds = 20.0f;

    void SetUp() override {
        GameFixture::SetUp();
        speedUpgrade.upgrades = {{kSpeed, kAcceleration}};
        swimmingUpgrade.upgrades = {{kSwimmingSeconds}};
        inputHolder = engine::GameObject::Create("[Input]");
        engine->KeepAcrossLoads(inputHolder);
    }

    // Loads the game with the clearing plus whatever `contents` adds.
    void LoadWorld(std::function<void(content::WorldBuilder&)> contents = nullptr) {
        buildWorldA = [contents](content::WorldBuilder& world) {
            content::GroundBuilder::Build(world, {0.0f, 0.0f, 0.0f}, {40.0f, 40.0f});
            if (contents) contents(world);
        };
        LoadGameAndWorld();
        // The agent joins the mesh on the frame the mesh is announced.
        engine->Step(kFrame);
    }

    void UseKeyboard() {
        Veltrane::Control::Initialise(Veltrane::InputType::Keyboard, nullptr);
        inputHolder->AddComponent<Veltrane::KeyboardControl>()->Initialise();
    }
    void UseGamepad() {
        gamepad().setConnected(true);
        Veltrane::Control::Initialise(Veltrane::InputType::Gamepad, nullptr);
        inputHolder->AddComponent<Veltrane::GamepadControl>()->Initialise();
    }
    ScriptedControl* UseScripted() {
        auto* control = inputHolder->AddComponent<ScriptedControl>();
        Veltrane::Control::SetControl(control);
        return control;
    }

    static Veltrane::PlayerBehavior& Player() { return *Veltrane::PlayerBehavior::GetBehavior(); }
    static engine::Vector3 PlayerPosition() { return Veltrane::PlayerBehavior::Position(); }
    // Puts the player at a point and lets the water detector look around it.
    void PlaceAt(engine::Vector3 position, int frames = 5) {
        Player().Warp(position);
        for (int i = 0; i < frames; ++i) engine->Step(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step(kFrame);
    }

    engine::Keyboard& keyboard() { return engine::InputSystem::Current().keyboard(); }
    engine::Gamepad& gamepad() { return engine::InputSystem::Current().gamepad(); }

    engine::GameObject* inputHolder = nullptr;
};

}  // namespace testing_support
