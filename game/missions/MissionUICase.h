#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Veltrane {

class Mission;
class MissionUIPanel;

// One layout of the mission panel, for one kind of mission: its objects are
// set on the panel; the panel shows one layout at a time.
class MissionUICase {
public:
    enum class Type { Collect = 0, Build = 1, Task = 2 };

    explicit MissionUICase(Type type) : missionType(type) {}
    virtual ~MissionUICase() = default;
    MissionUICase(const MissionUICase&) = delete;
    MissionUICase& operator=(const MissionUICase&) = delete;

    // Set on the panel.
    Type missionType;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::Text> titleText;

    Type MissionType() const { return missionType; }
    engine::GameObject* ParentObject() const { return parentObject.get(); }

    virtual void Initialise(MissionUIPanel* panel);
    virtual void Activate(Mission* mission);
    virtual void Disable() {}
    virtual void UpdateUI() {}
    virtual void SetTitle(const std::string& text);
    // The progress the layout shows, as one line (for the log).
    virtual std::string ShownProgress() const { return {}; }

protected:
    engine::Ref<MissionUIPanel> uiPanel;
    engine::Ref<Mission> mission;
};

}  // namespace Veltrane
