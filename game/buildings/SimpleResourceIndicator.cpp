/*
 * Fills a pooled entry, places it in a container and later empties it. SetData and Assign do not
 * depend on each other's order; Clear undoes both by blanking the widgets and moving the object
 * back under the pool's container.
 */
#include "game/buildings/SimpleResourceIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/pools/PoolManager.h"

namespace Veltrane {

void SimpleResourceIndicator::SetData(const Veltrane::Resource& shown) {
    resource = shown;
    if (iconImage) {
        Currency* currency = CurrenciesController::GetCurrency(shown.currency);
        // The entry is reused, so an unknown currency blanks the icon instead of leaving the one
        // from its last use.
        iconImage->setSprite(currency != nullptr ? currency->Icon() : nullptr);
    }
    if (amountText) amountText->setText(std::to_string(shown.amount));
}

void SimpleResourceIndicator::Assign(engine::Transform* parent) {
    engine::Transform* own = transform();
    own->SetParent(parent, false);
    own->setLocalScale(engine::Vector3::one());
    own->setLocalPosition(engine::Vector3::zero());
    own->setLocalRotation(engine::Quaternion::identity());
}

void SimpleResourceIndicator::Clear() {
    if (iconImage) iconImage->setSprite(nullptr);
    if (amountText) amountText->setText("");
    // Neither SetData nor Assign switches the object on again.
    gameObject()->SetActive(false);
    transform()->SetParent(PoolManager::ObjectsContainerTransform(), false);
}

}  // namespace Veltrane
