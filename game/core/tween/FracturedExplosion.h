#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// Swaps a solid object for its broken pieces, blows them apart and shrinks
// them away; Restore puts everything back for the next time.
class FracturedExplosion {
public:
    struct FractureData {
        engine::Ref<engine::Transform> parent;
        engine::Ref<engine::Rigidbody> rb;
        engine::Vector3 localPos;
        engine::Vector3 localRot;
    };

    engine::Ref<engine::GameObject> solidObject;
    engine::Ref<engine::GameObject> fracturedObject;
    float force = 10.0f;
    float scaleDuration = 1.0f;
    float scaleDelay = 1.0f;
    Ease::Type scaleEasing = Ease::Type::Linear;
    std::vector<FractureData> fractures;
    std::shared_ptr<TweenCase> explodeTweenCase;
    bool isExploded = false;

    // Records every piece (a child of the fractured object with a rigid
    // body) and shows the solid object only.
    void Initialise();
    // Around the fractured object's position when no epicentre is given.
    void Explode(std::optional<engine::Vector3> epicentre = std::nullopt, SimpleCallback onExploded = {});
    void Restore();

private:
    void Show(bool exploded);
    std::vector<std::shared_ptr<TweenCase>> pieceScaleCases;
};

}  // namespace Veltrane
