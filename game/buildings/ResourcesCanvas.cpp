/*
 * Keeps a row of panels in step with a resource list. Waking collects the panels already under the
 * holder; either SetData then sizes the row through SetPanelCount and writes entry i into panel i.
 * The list of references is the shared state, and a panel destroyed elsewhere is skipped when
 * reading and dropped at the next resize.
 */
#include "game/buildings/ResourcesCanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Veltrane {

engine::Transform* ResourcesCanvas::Holder() const { return resourceUIHolder ? resourceUIHolder.get() : transform(); }

void ResourcesCanvas::OnWake() {
    ResourceCanvas::OnWake();
    // Rebuilt from the direct children of the holder; a child without a ResourceUI is left alone
    // and not counted.
    resourceUIList.clear();
    engine::Transform* holder = Holder();
    for (int i = 0; i < holder->childCount(); ++i)
        if (auto* panel = holder->GetChild(i)->gameObject()->GetComponent<ResourceUI>())
            resourceUIList.emplace_back(panel);
}

std::vector<ResourceUI*> ResourcesCanvas::ResourceUIList() const {
    std::vector<ResourceUI*> panels;
    for (const auto& panel : resourceUIList)
        if (panel) panels.push_back(panel.get());
    return panels;
}

std::string ResourcesCanvas::Describe() const {
    std::string line;
    for (const ResourceUI* panel : ResourceUIList()) {
        if (!line.empty()) line += ", ";
        line += panel->Text() + " " + ToString(panel->CurrencyType());
    }
    return line;
}

ResourceUI* ResourcesCanvas::MakePanel() {
    engine::GameObject* object = resourceUIPrefab != nullptr ? resourceUIPrefab->Instantiate(Holder())
                                                             : engine::GameObject::Create("Resource UI", Holder());
    auto* panel = object->GetComponent<ResourceUI>();
    // A template that carries no ResourceUI, like the bare object made without a template, gets
    // one added, so the result can be filled at once.
    return panel != nullptr ? panel : object->AddComponent<ResourceUI>();
}

void ResourcesCanvas::SetPanelCount(size_t count) {
    // Dead references go first: they would count towards the size, and SetData calls through each
    // entry without a null check.
    std::erase_if(resourceUIList, [](const engine::Ref<ResourceUI>& panel) { return !panel; });
    while (resourceUIList.size() > count) {
        engine::Object::Destroy(resourceUIList.back()->gameObject());
        resourceUIList.pop_back();
    }
    while (resourceUIList.size() < count) resourceUIList.emplace_back(MakePanel());
}

void ResourcesCanvas::SetData(const ResourcesList& current, const ResourcesList& capacity) {
    SetPanelCount(capacity.size());
    for (size_t i = 0; i < capacity.size(); ++i) {
        const CurrencyType kind = capacity[i].currency;
        // The capacity list decides which kinds show and in what order. With 4 Wood held against
        // capacities of 10 Wood and 5 Stone, the panels read "4/10" and "0/5"; a held kind with no
        // capacity entry is not shown.
        auto held = std::find_if(current.begin(), current.end(), [&](const Resource& r) { return r.currency == kind; });
        const std::int32_t amount = held != current.end() ? held->amount : 0;
        resourceUIList[i]->SetData(kind, std::to_string(amount) + "/" + std::to_string(capacity[i].amount));
    }
}

void ResourcesCanvas::SetData(const ResourcesList& list) {
    SetPanelCount(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        resourceUIList[i]->SetData(list[i].currency, std::to_string(list[i].amount));
}

void ResourcesCanvas::SetFullTextActive(bool active) {
    if (fullText) fullText->gameObject()->SetActive(active);
}

}  // namespace Veltrane
