#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/buildings/AnimationForUnlockable.h"
#include "game/buildings/IUnlockable.h"
#include "game/drops/IGroundOpenable.h"

namespace engine {
class GameObject;
}

namespace Veltrane {

// A closed piece of land that an unlock chain opens. What stands on it (its
// openables) opens and hides with it. Opened in play it keeps its closed look
// until its unlock animation has run, then swaps looks, tells its openables
// and rebuilds the navigation mesh, so the new ground becomes walkable.
class GroundTileBehavior : public engine::Component, public IUnlockable {
public:
    // Set on the component; either look may be empty.
    engine::Ref<engine::GameObject> openedVisuals;
    engine::Ref<engine::GameObject> closedVisuals;
    engine::Ref<AnimationForUnlockable> unlockAnimation;
    engine::Ref<engine::AudioClip> unlockSound;

    const std::string& ID() const { return id; }
    bool IsInitialised() const { return isInitialised; }
    bool IsOpen() const { return isOpen; }
    const std::vector<engine::Ref<IGroundOpenable>>& Openables() const { return openables; }

    // Once: an openable registered after the tile initialised is told its
    // state at once.
    void RegisterOpenable(IGroundOpenable* openable);

    // IUnlockable
    void SpawnUnlocked() override;
    void SpanwNotUnlocked() override;
    void FullyUnlock() override;
    void SetID(const std::string& newId) override { id = newId; }

private:
    void ShowLook(bool open);
    void OpenAfterAnimation();
    // A copy: an openable may register another while it is told.
    std::vector<engine::Ref<IGroundOpenable>> LiveOpenables() const;

    std::string id;
    std::vector<engine::Ref<IGroundOpenable>> openables;
    bool isInitialised = false;
    bool isOpen = false;
};

}  // namespace Veltrane
