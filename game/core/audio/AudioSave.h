#pragma once

#include <vector>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// The record "audio": one volume per channel, in channel order.
class AudioSave : public ISaveObject {
public:
    struct VolumeData {
        int AudioType = 0;
        float Volume = 1.0f;
        void Fields(RecordFields& fields) {
            fields.Field("AudioType", AudioType);
            fields.Field("Volume", Volume);
        }
    };

    std::vector<VolumeData> VolumeDatas;

    // Takes the volumes the sound service holds now.
    void Flush() override;
    void Fields(RecordFields& fields) override { fields.Field("VolumeDatas", VolumeDatas); }
};

}  // namespace Veltrane
