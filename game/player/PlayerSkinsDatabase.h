/*
 * Asset holding the skin list, an object template and a default animator, handed out as references
 * and raw pointers.
 */
#pragma once

#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/player/PlayerSkinData.h"

namespace Veltrane {

// The skins the game offers; the first one is the default skin.
class PlayerSkinsDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    // PlayerSkinsController keeps a pointer to this vector and writes each skin's save record into
    // it, so its size must stay fixed after Initialise.
    std::vector<PlayerSkinData> skins;
    engine::Ref<engine::ObjectTemplate> templatePrefab;
    engine::Ref<engine::RuntimeAnimatorController> defaultAnimator;

    std::vector<PlayerSkinData>& Skins() { return skins; }
    engine::ObjectTemplate* TemplatePrefab() const { return templatePrefab.get(); }
    engine::RuntimeAnimatorController* DefaultAnimator() const { return defaultAnimator.get(); }
};

}  // namespace Veltrane
