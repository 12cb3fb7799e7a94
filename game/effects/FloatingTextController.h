#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/effects/FloatingTextBaseBehaviour.h"
#include "game/effects/FloatingTextCase.h"

namespace Veltrane {

// The floating texts over the world ("+5", "FULL!", "Required!") in named
// styles, each from a pool of its template. It comes up with the game scene
// and takes back every text in flight when a world unloads.
class FloatingTextController : public engine::Component {
public:
    static engine::Ref<FloatingTextController> instance;

    // Set on the component: the styles.
    std::vector<FloatingTextCase> floatingTextCases;

    // The spelling is the controller's own.
    virtual void Inititalise();
    bool IsInitialised() const { return isInitialised; }

    // The text of a style at a place, or null for a style nobody registered
    // (or before the controller is up). Every text shown is logged.
    static FloatingTextBaseBehaviour* SpawnFloatingText(std::int32_t styleHash, const std::string& text,
                                                        engine::Vector3 position, engine::Quaternion rotation,
                                                        engine::Color color);
    static FloatingTextBaseBehaviour* SpawnFloatingText(std::string_view styleName, const std::string& text,
                                                        engine::Vector3 position, engine::Quaternion rotation,
                                                        engine::Color color);
    // A style's hash, valid within the run.
    static std::int32_t GetHash(std::string_view styleName);

    // Returns every text in flight to its pool, so none is left frozen on
    // screen once the tweens that move them are gone.
    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    FloatingTextCase* Find(std::int32_t styleHash);

    bool isInitialised = false;
    std::unordered_map<std::int32_t, std::size_t> floatingTextLink;
    static int unloadCount;
};

}  // namespace Veltrane
