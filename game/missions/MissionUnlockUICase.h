#pragma once

#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pools/Pool.h"
#include "game/missions/MissionBuildRequiredResource.h"
#include "game/missions/MissionUICase.h"

namespace Veltrane {

class IUnlockableComplex;
class IUnlockingMission;

// The layout of a mission that waits for an unlock chain: one row per
// resource the chain still needs while it waits for its price, then the
// construction counter ("3/10") until it stands.
class MissionUnlockUICase : public MissionUICase {
public:
    // The panel widens to the title plus this.
    static constexpr float kTitlePadding = 80.0f;
    static constexpr int kRowPoolSize = 3;

    MissionUnlockUICase() : MissionUICase(Type::Build) {}

    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<engine::ObjectTemplate> resourcePrefab;
    engine::Ref<engine::Transform> resourcesContainer;
    engine::Ref<engine::GameObject> constructionProgressPanel;
    engine::Ref<engine::Text> constructionProgressText;
    engine::Ref<engine::Image> constructionIconImage;

    void Initialise(MissionUIPanel* panel) override;
    void Activate(Mission* mission) override;
    void Disable() override;
    void UpdateUI() override;
    void SetTitle(const std::string& text) override;
    std::string ShownProgress() const override;

    const std::vector<engine::Ref<MissionBuildRequiredResource>>& ResourcesUI() const { return resourcesUI; }

private:
    IUnlockableComplex* Chain() const;
    // The events are held per owner: the panel owns this layout's.
    const engine::Object* Owner() const;
    void RedrawRequiredResources();
    void ReturnRows();
    void OnPurchased();
    void OnGotHit();
    void OnConstructed();

    std::shared_ptr<Pool> resourcePool;
    std::vector<engine::Ref<MissionBuildRequiredResource>> resourcesUI;
    IUnlockingMission* unlockingMission = nullptr;
};

}  // namespace Veltrane
