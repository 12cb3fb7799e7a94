#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/buildings/ResourceCanvas.h"
#include "game/buildings/ResourceUI.h"

namespace engine {
class Text;
}

namespace Veltrane {

// The resource canvas of purchase points and storages: a row of panels, each
// a kind and a text. The panels already under the holder are used first;
// more are made from the template as a longer list needs them, and surplus
// ones are destroyed from the end.
class ResourcesCanvas : public ResourceCanvas {
public:
    // Set on the component: shown while the storage is full.
    engine::Ref<engine::Text> fullText;

    // The live panels, in order.
    std::vector<ResourceUI*> ResourceUIList() const;
    // "6 Wood, 2 Stone": the panels as one line, for the log.
    std::string Describe() const;

    void SetData(const ResourcesList& current, const ResourcesList& capacity) override;
    void SetData(const ResourcesList& list) override;
    void SetFullTextActive(bool active) override;

protected:
    void OnWake() override;

private:
    engine::Transform* Holder() const;
    void SetPanelCount(size_t count);
    ResourceUI* MakePanel();

    std::vector<engine::Ref<ResourceUI>> resourceUIList;
};

}  // namespace Veltrane
