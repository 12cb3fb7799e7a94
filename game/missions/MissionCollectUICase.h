#pragma once

#include "engine/ui/RectTransform.h"
#include "game/missions/MissionUICase.h"

namespace Veltrane {

// The layout of a mission with a count: its title and its progress line
// ("4/10 <sprite name=Wood>").
class MissionCollectUICase : public MissionUICase {
public:
    MissionCollectUICase() : MissionUICase(Type::Collect) {}

    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<engine::Text> descriptionText;

    void UpdateUI() override;
    std::string ShownProgress() const override;
};

}  // namespace Veltrane
