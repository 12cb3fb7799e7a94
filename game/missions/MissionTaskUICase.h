#pragma once

#include "game/missions/MissionUICase.h"

namespace Veltrane {

// The layout of a plain task: no title line, the mission's title as its
// description.
class MissionTaskUICase : public MissionUICase {
public:
    MissionTaskUICase() : MissionUICase(Type::Task) {}

    engine::Ref<engine::Text> descriptionText;

    void Activate(Mission* mission) override;
    void UpdateUI() override;
    // The title line stays empty whatever the title.
    void SetTitle(const std::string& text) override;
    std::string ShownProgress() const override;
};

}  // namespace Veltrane
