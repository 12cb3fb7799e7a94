/*
 * Keeps a renderer's material slots and computes its world box. Slots live in shared_; materials()
 * swaps each filled one for a private copy owned by instances_, after which the shared getters
 * return the copies too.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Material* Renderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front().get(); }

void Renderer::setSharedMaterial(Material* material) {
    if (shared_.empty())
        shared_.emplace_back(material);
    else
        shared_.front() = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const Ref<Material>& m : shared_) out.push_back(m.get());
    return out;
}

void Renderer::setSharedMaterials(const std::vector<Material*>& materials) {
    shared_.assign(materials.begin(), materials.end());
}

std::vector<Material*> Renderer::materials() {
    for (size_t i = 0; i < shared_.size(); ++i) {
        Material* current = shared_[i].get();
        if (current == nullptr) continue;
        // A slot that already holds one of our copies is left alone, so repeated calls return the
        // same materials. One shared material in two slots gets two copies.
        const bool owned =
            std::any_of(instances_.begin(), instances_.end(), [&](auto& m) { return m.get() == current; });
        if (owned) continue;
        instances_.push_back(Material::Instantiate(*current));
        shared_[i] = instances_.back().get();
    }
    return sharedMaterials();
}

Material* Renderer::material() {
    // Copies the materials of all slots, not just the first.
    std::vector<Material*> all = materials();
    return all.empty() ? nullptr : all.front();
}

Bounds Renderer::bounds() const {
    if (transform() == nullptr) return localBounds_;
    Vector3 mn = localBounds_.min(), mx = localBounds_.max();
    // Starts at a real corner, so the box is not stretched to take in the origin.
    Bounds world(transform()->TransformPoint(mn), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is max x, min y, max z. All eight are needed, since
        // rotation can make any of them outermost.
        Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        world.Encapsulate(transform()->TransformPoint(corner));
    }
    return world;
}

}  // namespace engine
