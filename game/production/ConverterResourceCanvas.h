#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/buildings/ResourceCanvas.h"
#include "game/production/ConverterResourceUI.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace Veltrane {

// The canvas of a converter's storage: one panel per kind it holds, made
// from the panel template as the capacity list asks (a bare panel without
// a template).
class ConverterResourceCanvas : public ResourceCanvas {
public:
    std::vector<ConverterResourceUI*> ResourceUIList() const;
    // The panel of the kind; none when it has no panel.
    ConverterResourceUI* PanelOf(CurrencyType kind) const;

    void SetData(const ResourcesList& current, const ResourcesList& capacity) override;
    void SetData(const ResourcesList& /*list*/) override {}
    void SetFullTextActive(bool /*active*/) override {}

protected:
    void OnWake() override;

private:
    engine::Transform* Holder() const;
    ConverterResourceUI* MakePanel();

    std::vector<engine::Ref<ConverterResourceUI>> resourceUIList;
};

}  // namespace Veltrane
