#pragma once
#include "platform/data/FieldTable.h"

namespace pf {

// The tints of a button's target graphic in each of its states.
struct ColorBlock {
    Color normalColor{1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time

    static void DescribeFields(FieldTable<ColorBlock>& t) {
        t.Field("normalColor", &ColorBlock::normalColor);
        t.Field("pressedColor", &ColorBlock::pressedColor);
        t.Field("disabledColor", &ColorBlock::disabledColor);
        t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
        t.Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

}  // namespace pf
