#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/buildings/ResourceCanvas.h"
#include "game/core/currencies/CurrencyType.h"

namespace engine {
class Text;
}

namespace Veltrane {

// The resource canvas of purchase points and storages: a row of panels, each
// a kind and a text.
class ResourcesCanvas : public ResourceCanvas {
public:
    struct Panel {
        CurrencyType type = CurrencyType::Coins;
        std::string text;
    };

    // Set on the component: shown while the storage is full.
    engine::Ref<engine::Text> fullText;

    const std::vector<Panel>& Panels() const { return panels; }
    // "6 Wood, 2 Stone": the panels as one line, for the log.
    std::string Describe() const;

    void SetData(const ResourcesList& current, const ResourcesList& capacity) override;
    void SetData(const ResourcesList& list) override;
    void SetFullTextActive(bool active) override;

private:
    std::vector<Panel> panels;
};

}  // namespace Veltrane
