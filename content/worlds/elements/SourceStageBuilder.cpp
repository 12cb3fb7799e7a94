/*
 * Builds a breakable stage of a resource source as a small hierarchy: the source's child is the
 * stage object, and below that stands one object with a renderer for each piece.
 */
#include "content/worlds/elements/SourceStageBuilder.h"

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "game/sources/ResourceHarvestStageData.h"
#include "game/sources/ResourceVisualStage.h"

namespace content {

void SourceStageBuilder::AddStage(engine::GameObject& source, const char* name, int id,
                                  const std::vector<Piece>& pieces) {
    engine::GameObject* stageObject = engine::GameObject::Create(name, source.transform());
    auto* stage = stageObject->AddComponent<Veltrane::ResourceVisualStage>();
    stage->id = id;
    stage->data = PieceData();
    int index = 0;
    for (const Piece& piece : pieces) {
        // The index is raised before use, so a stage called Crown gets Crown Piece 1, then Crown
        // Piece 2.
        engine::GameObject* part = engine::GameObject::Create(std::string(name) + " Piece " + std::to_string(++index),
                                                              stageObject->transform());
        part->transform()->setLocalPosition(piece.localPosition);
        // The bounds are centred on zero because the part's local position already holds the
        // offset; adding it here too would shift the piece twice.
        part->AddComponent<engine::MeshRenderer>()->setLocalBounds(engine::Bounds(engine::Vector3::zero(), piece.size));
    }
}

std::shared_ptr<const Veltrane::ResourceHarvestStageData> SourceStageBuilder::PieceData() {
    // Made on the first call and shared by later ones.
    static const auto data = std::make_shared<const Veltrane::ResourceHarvestStageData>();
    return data;
}

}  // namespace content
