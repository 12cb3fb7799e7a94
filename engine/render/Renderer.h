#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// Draws its object with shared materials. Asking for `material()` gives the
// renderer its own copy of the first shared material (made once, owned by the
// renderer), so changes to it touch no other renderer.
class Renderer : public Component {
public:
    Material* sharedMaterial() const;
    void setSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void setSharedMaterials(const std::vector<Material*>& materials);
    // The renderer's own copy; none when it has no shared material.
    Material* material();
    std::vector<Material*> materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies the renderer's block into `block` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // The bounds of what it draws, in its object's space (a unit cube by
    // default), and their world box.
    Bounds localBounds() const { return localBounds_; }
    void setLocalBounds(Bounds bounds) { localBounds_ = bounds; }
    Bounds bounds() const;

    bool isVisible() const { return isActiveAndEnabled(); }

private:
    std::vector<Ref<Material>> shared_;
    std::vector<std::unique_ptr<Material>> instances_;
    MaterialPropertyBlock block_;
    Bounds localBounds_{Vector3::zero(), Vector3::one()};
};

}  // namespace engine
