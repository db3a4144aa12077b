#pragma once
#include <string>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UiRect.h"

namespace rv {

// Sizes a subtitle or prompt line by the player's subtitle-size setting: the text element on the
// same object keeps its authored size times the setting, following a change at once.
//
// With `fitText` the line's rectangle also grows to hold all its wrapped lines (never below its
// authored height; it grows away from its pivot's edge), and `backdrop`, the box behind it,
// grows and moves with it keeping its authored margins: a long subtitle at the largest size
// stays inside its box. With `stackAbove` the line is pushed up, never down from where it was
// authored, to stand `stackSpacing` above that line while it shows: lines that grow never
// run into one another.
class SubtitleText : public pf::Component {
public:
    bool fitText = false;
    pf::Ref<pf::UiRect> backdrop;
    pf::Ref<pf::UiRect> stackAbove;
    float stackSpacing = 4.0f;  // canvas units

    // Brings the line's size and place up to date (the line it stands on first).
    void Fit();

    static void DescribeFields(pf::FieldTable<SubtitleText>& t);

protected:
    void OnCreate() override;
    void OnEnable() override { Apply(); }
    void OnFrameTick() override { Apply(); }
    void OnLateTick() override { Fit(); }

private:
    void Apply();
    void FitHeight(pf::UiRect& rect);
    void Stack(pf::UiRect& rect);

    int authoredSize_ = 0;
    float appliedScale_ = 1.0f;
    bool measured_ = false;  // the authored layout below has been read
    float authoredHeight_ = 0.0f;
    float authoredY_ = 0.0f;
    float backdropMargin_ = 0.0f;   // how much taller the backdrop is than the line
    float backdropOffsetY_ = 0.0f;  // the backdrop's place against the line's
    float fittedHeight_ = -1.0f;
    int fittedFrame_ = -1;
};

}  // namespace rv
