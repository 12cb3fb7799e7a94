#include "game/buildings/ResourcesCanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Veltrane {

std::string ResourcesCanvas::Describe() const {
    std::string line;
    for (const Panel& panel : panels) {
        if (!line.empty()) line += ", ";
        line += panel.text + " " + ToString(panel.type);
    }
    return line;
}

void ResourcesCanvas::SetData(const ResourcesList& current, const ResourcesList& capacity) {
    panels.clear();
    for (const Resource& limit : capacity) {
        auto held = std::find_if(current.begin(), current.end(),
                                 [&](const Resource& r) { return r.currency == limit.currency; });
        const std::int32_t amount = held != current.end() ? held->amount : 0;
        panels.push_back({limit.currency, std::to_string(amount) + "/" + std::to_string(limit.amount)});
    }
}

void ResourcesCanvas::SetData(const ResourcesList& list) {
    panels.clear();
    for (const Resource& entry : list) panels.push_back({entry.currency, std::to_string(entry.amount)});
}

void ResourcesCanvas::SetFullTextActive(bool active) {
    if (fullText) fullText->gameObject()->SetActive(active);
}

}  // namespace Veltrane
