#pragma once

#include <map>
#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "game/core/currencies/CurrencyType.h"

namespace content {

// The pickable drop and the flying icon of each gathered kind.
class ResourceTemplates {
public:
    // Low enough for the throw's ground test to find the mesh under a drop.
    static constexpr float kDropVerticalOffset = 0.05f;
    static constexpr float kDropPickRadius = 0.3f;

    // True for the kinds that sources throw and zones carry.
    static bool HasTemplates(Veltrane::CurrencyType type);
    static bool HasFlyingTemplate(Veltrane::CurrencyType type);
    engine::ObjectTemplate* Drop(Veltrane::CurrencyType type);
    engine::ObjectTemplate* Flying(Veltrane::CurrencyType type);

    static ResourceTemplates& Get();

private:
    std::map<Veltrane::CurrencyType, std::unique_ptr<engine::ObjectTemplate>> drops;
    std::map<Veltrane::CurrencyType, std::unique_ptr<engine::ObjectTemplate>> flyings;
};

}  // namespace content
