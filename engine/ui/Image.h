/*
 * Holds which sprite to show and how to fill it. Most setters only store their value for whoever
 * draws the image; the fill amount is also clamped, and SetNativeSize changes the rectangle rather
 * than the image's own fields.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn over the rectangle, optionally only partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite) { sprite_ = sprite; }
    Type type() const { return type_; }
    // The fill settings are kept whatever the type, so type and fill may be set in either order.
    void setType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    // Stored as given, without a check against the fill method.
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool value) { fillClockwise_ = value; }
    // Kept in 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool value) { preserveAspect_ = value; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    // Starts full, so a new image has nothing cut away until an amount is set.
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
