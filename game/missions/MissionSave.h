#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/core/save/ISaveObject.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/Mission.h"

namespace Veltrane {

// The saved part of one mission: its stage and id. Each kind's record derives
// from it and adds what the kind counts.
class MissionSave : public ISaveObject {
public:
    Mission::Stage missionStage = Mission::Stage::Uninitialised;
    std::string missionID;
    // The live mission; not saved.
    engine::Ref<Veltrane::Mission> mission;

    Mission::Stage MissionStage() const { return missionStage; }
    const std::string& MissionID() const { return missionID; }

    void LinkMission(Veltrane::Mission* linked);

    // Takes the linked mission's stage, while it lives.
    void Flush() override;
    void Fields(RecordFields& fields) override;

    // Binds a kind's record handle to the mission's key, links the record to
    // the mission and gives the mission the stored stage (without the event).
    template <class S>
    static void Bind(SaveRecord<S>& record, Veltrane::Mission& owner) {
        Veltrane::Mission* linked = &owner;
        record = SaveRecord<S>(owner.GetSaveString(), [linked](S& save) { save.LinkMission(linked); });
        if (S* save = record.get()) owner.LoadStage(*save);
    }
};

}  // namespace Veltrane
