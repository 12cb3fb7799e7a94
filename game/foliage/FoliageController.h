#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Veltrane {

// Tells the vegetation shaders where the things that push plants aside are:
// every frame a live controller publishes the world positions of the
// registered agents as the global "_FoliagePositions", and their number as
// "_FoliagePositionsCount" whenever the list has changed. The agents are
// process-wide and outlast scenes and controllers; the player registers
// itself when it is set up and leaves when it is destroyed.
class FoliageController : public engine::Component {
public:
    // The shaders' arrays hold this many agents.
    static constexpr int kMaxAgents = 11;
    static constexpr const char* kPositionsCountProperty = "_FoliagePositionsCount";
    static constexpr const char* kPositionsProperty = "_FoliagePositions";

    // Appends the agent unless it is listed already or the list is full.
    static void RegisterFoliageAgent(engine::Transform* agent);
    static void RemoveFoliageAgent(engine::Transform* agent);

    static const std::vector<engine::Ref<engine::Transform>>& foliageAgents() { return agents; }
    static bool changed() { return listChanged; }

    static void Reset();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void DropDestroyedAgents();
    static void PublishCount();
    static void PublishPositions();

    static std::vector<engine::Ref<engine::Transform>> agents;
    static bool listChanged;
};

}  // namespace Veltrane
