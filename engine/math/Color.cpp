/*
 * Converts colours between RGB and hue, saturation and value, splitting the colour wheel into six
 * sectors. Alpha is not carried through.
 */
#include "engine/math/Color.h"

namespace engine {

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    const float maxC = color.maxColorComponent();
    const float minC = Maths::Min({color.r, color.g, color.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue; returning here also avoids dividing by zero below.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (maxC == color.r)
        sector = (color.g - color.b) / delta;
    else if (maxC == color.g)
        sector = 2.0f + (color.b - color.r) / delta;
    else
        sector = 4.0f + (color.r - color.g) / delta;
    // Wraps negative sectors: magenta (1, 0, 1) gives -1, so its hue becomes 5/6.
    h = Maths::Repeat(sector / 6.0f, 1.0f);
    // Rounding can lift a tiny negative hue to exactly 1, which is the same red as 0.
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    s = Maths::Clamp01(s);
    v = Maths::Clamp01(v);
    if (s == 0.0f) return {v, v, v, 1.0f};
    const float scaled = Maths::Repeat(h, 1.0f) * 6.0f;
    // A wrapped hue of exactly 1 would give sector 6; clamped to 5 with f = 1, it still yields
    // red.
    const int sector = Maths::Clamp(Maths::FloorToInt(scaled), 0, 5);
    const float f = scaled - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

}  // namespace engine
