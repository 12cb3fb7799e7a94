/*
 * Keeps a row of panels in step with a storage's capacity list, one panel per entry in the same
 * order. OnWake adopts panels already placed under the holder; SetData then adds or removes panels
 * at the end until the counts match, and rewrites each one. A panel's kind can therefore change
 * between calls, so look it up with PanelOf rather than keep a pointer to it.
 */
#include "game/production/ConverterResourceCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"

namespace Veltrane {

engine::Transform* ConverterResourceCanvas::Holder() const {
    return resourceUIHolder ? resourceUIHolder.get() : transform();
}

void ConverterResourceCanvas::OnWake() {
    ResourceCanvas::OnWake();
    resourceUIList.clear();
    engine::Transform* holder = Holder();
    // Only direct children are searched; those without the panel component are passed over.
    for (int i = 0; i < holder->childCount(); ++i)
        if (auto* panel = holder->GetChild(i)->gameObject()->GetComponent<ConverterResourceUI>())
            resourceUIList.emplace_back(panel);
}

std::vector<ConverterResourceUI*> ConverterResourceCanvas::ResourceUIList() const {
    std::vector<ConverterResourceUI*> panels;
    for (const auto& panel : resourceUIList)
        if (panel) panels.push_back(panel.get());
    return panels;
}

ConverterResourceUI* ConverterResourceCanvas::PanelOf(CurrencyType kind) const {
    for (const auto& panel : resourceUIList)
        if (panel && panel->Kind() == kind) return panel.get();
    return nullptr;
}

ConverterResourceUI* ConverterResourceCanvas::MakePanel() {
    engine::GameObject* object = resourceUIPrefab != nullptr ? resourceUIPrefab->Instantiate(Holder())
                                                             : engine::GameObject::Create("Resource Panel", Holder());
    auto* panel = object->GetComponent<ConverterResourceUI>();
    // A template that lacks the panel component gets one added, so the caller always has a panel
    // to fill.
    return panel != nullptr ? panel : object->AddComponent<ConverterResourceUI>();
}

void ConverterResourceCanvas::SetData(const ResourcesList& current, const ResourcesList& capacity) {
    // Destroyed panels go first: they would count towards the size and then be dereferenced in the
    // loop below.
    std::erase_if(resourceUIList, [](const engine::Ref<ConverterResourceUI>& panel) { return !panel; });
    while (resourceUIList.size() > capacity.size()) {
        engine::Object::Destroy(resourceUIList.back()->gameObject());
        resourceUIList.pop_back();
    }
    while (resourceUIList.size() < capacity.size()) resourceUIList.emplace_back(MakePanel());

    for (size_t i = 0; i < capacity.size(); ++i) {
        const CurrencyType kind = capacity[i].currency;
        // A kind missing from the current list shows as zero: with a capacity of 20 the text is
        // "0/20". If a kind is listed twice, the first entry counts.
        std::int32_t amount = 0;
        for (const Resource& entry : current)
            if (entry.currency == kind) {
                amount = entry.amount;
                break;
            }
        resourceUIList[i]->SetData(kind, std::to_string(amount) + "/" + std::to_string(capacity[i].amount));
    }
}

}  // namespace Veltrane
