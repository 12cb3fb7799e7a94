#pragma once

#include <string>

#include "game/upgrades/UpgradeType.h"

namespace engine {
class Sprite;
}

namespace Veltrane {

class Resource;

// What the upgrades page and the upgrade missions know of an upgrade, global
// or a building's own: a list of stages of which the player owns the first
// UpgradeIndex + 1, and the price of the next.
class IUpgrade {
public:
    virtual ~IUpgrade() = default;

    virtual UpgradeType Type() const = 0;
    virtual const std::string& Title() const = 0;
    virtual engine::Sprite* Icon() const = 0;
    virtual int UpgradeIndex() const = 0;
    virtual bool IsMaxedOut() const = 0;
    virtual Resource GetUpgradeCost(int stageId) const = 0;
    virtual std::string GetUpgradeDescription(int stageId) const = 0;
    // Buys the next stage; payment is the caller's.
    virtual void UpgradeStage() = 0;
    virtual bool IsHighlighted() const = 0;
    virtual void SetIsHighlighted(bool highlighted) = 0;
    virtual int UpgradeLevel() const = 0;
};

}  // namespace Veltrane
