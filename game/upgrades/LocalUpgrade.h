#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/text/Format.h"
#include "game/resources/Resource.h"
#include "game/upgrades/AbstractLocalUpgrade.h"

namespace Veltrane {

// A building's own upgrade over a stage value: what each stage costs and
// what the building uses while it is current.
template <class T>
class LocalUpgrade : public AbstractLocalUpgrade {
public:
    struct SimpleUpgradeStage {
        // The price of buying this stage.
        Resource cost;
        T value{};

        const Resource& Cost() const { return cost; }
        const T& Value() const { return value; }
    };

    // Set on the component.
    std::vector<SimpleUpgradeStage> stages;

    int UpgradesCount() const override { return static_cast<int>(stages.size()); }

    // The stage at UpgradeIndex; a saved index past the list (fewer stages in
    // a newer build) reads the last stage, and an empty list a default one.
    const SimpleUpgradeStage& CurrentStage() const { return StageOrLast(UpgradeIndex()); }
    const SimpleUpgradeStage* NextStage() const { return GetStage(UpgradeIndex() + 1); }
    const SimpleUpgradeStage* GetStage(int index) const {
        if (index < 0 || index >= UpgradesCount()) return nullptr;
        return &stages[static_cast<std::size_t>(index)];
    }

    Resource GetUpgradeCost(int level) const override {
        const SimpleUpgradeStage* stage = GetStage(level);
        return stage != nullptr ? stage->cost : Resource(CurrencyType::Coins, 0);
    }
    void UpgradeStage() override {
        if (!IsMaxedOut()) SetUpgradeIndex(UpgradeIndex() + 1);
    }
    std::string GetUpgradeDescription(int stageId) const override {
        const SimpleUpgradeStage* current = GetStage(stageId);
        const SimpleUpgradeStage* next = GetStage(stageId + 1);
        if (current == nullptr || next == nullptr) return "";
        return DescribeStages(*current, *next);
    }

protected:
    // The description of going from one stage to the next; "" when the
    // values cannot be told.
    virtual std::string DescribeStages(const SimpleUpgradeStage& current, const SimpleUpgradeStage& next) const {
        if constexpr (std::is_constructible_v<engine::FormatArg, const T&>) {
            try {
                return engine::Format(descriptionFormat, current.value, next.value);
            } catch (const std::exception&) {
                return "";
            }
        } else {
            return "";
        }
    }

private:
    const SimpleUpgradeStage& StageOrLast(int index) const {
        static const SimpleUpgradeStage kDefaultStage{};
        if (stages.empty()) return kDefaultStage;
        if (index < 0) return stages.front();
        if (index >= UpgradesCount()) return stages.back();
        return stages[static_cast<std::size_t>(index)];
    }
};

}  // namespace Veltrane
