/*
 * Writes a text and colour into the linked text field; without a field, writing does nothing and
 * reading gives an empty string.
 */
#include "game/effects/FloatingTextBaseBehaviour.h"

namespace Veltrane {

void FloatingTextBaseBehaviour::Activate(const std::string& text, engine::Color color) {
    engine::Text* field = textRef.get();
    if (field == nullptr) return;
    field->setText(text);
    field->setColor(color);
}

const std::string& FloatingTextBaseBehaviour::Text() const {
    // Static because a reference to it is returned.
    static const std::string kNone;
    const engine::Text* field = textRef.get();
    return field != nullptr ? field->text() : kNone;
}

}  // namespace Veltrane
