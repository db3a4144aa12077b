#include "hud/SubtitleText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/GameSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace rv {

namespace {
// The rectangle's bottom and top on the screen.
std::pair<float, float> ScreenSpan(const pf::UiRect& rect) {
    std::array<pf::Vec3, 4> c;
    rect.GetWorldCorners(c);
    return {std::min(c[0].y, c[1].y), std::max(c[0].y, c[1].y)};
}
}  // namespace

void SubtitleText::OnCreate() {
    if (const pf::Text* text = GetComponent<pf::Text>()) authoredSize_ = text->fontSize();
}

void SubtitleText::Apply() {
    const float scale = GameSettings::main ? GameSettings::main->settingSubtitleScale : 1.0f;
    if (scale == appliedScale_) return;
    pf::Text* text = GetComponent<pf::Text>();
    if (!text) return;
    if (authoredSize_ == 0) authoredSize_ = text->fontSize();
    text->SetFontSize(static_cast<int>(std::lround(static_cast<float>(authoredSize_) * scale)));
    appliedScale_ = scale;
}

void SubtitleText::Fit() {
    // Once a frame: the line above may already have asked this one to fit first.
    const int frame = static_cast<int>(pf::Time::frameCount());
    if (frame == fittedFrame_) return;
    fittedFrame_ = frame;
    pf::UiRect* rect = GetComponent<pf::UiRect>();
    if (!rect) return;
    if (!measured_) {  // the first fit: the layout is still the authored one
        measured_ = true;
        authoredHeight_ = rect->rect().height;
        authoredY_ = rect->anchoredPosition().y;
        if (backdrop) {
            backdropMargin_ = backdrop->rect().height - authoredHeight_;
            backdropOffsetY_ = backdrop->anchoredPosition().y - authoredY_;
        }
    }
    if (fitText) FitHeight(*rect);
    if (stackAbove) Stack(*rect);
    if (backdrop) {
        const pf::Vec2 at = backdrop->anchoredPosition();
        const float y = rect->anchoredPosition().y + backdropOffsetY_;
        if (at.y != y) backdrop->SetAnchoredPosition(pf::Vec2(at.x, y));
    }
}

void SubtitleText::FitHeight(pf::UiRect& rect) {
    const pf::Text* text = GetComponent<pf::Text>();
    if (!text) return;
    // The layout is cached by the text, so an unchanged line costs a comparison.
    const float height = std::max(authoredHeight_, std::ceil(text->preferredHeight()));
    if (height == fittedHeight_) return;
    fittedHeight_ = height;
    rect.SetSizeWithCurrentAnchors(pf::UiRect::Axis::Vertical, height);
    if (backdrop) backdrop->SetSizeWithCurrentAnchors(pf::UiRect::Axis::Vertical, height + backdropMargin_);
}

void SubtitleText::Stack(pf::UiRect& rect) {
    float y = authoredY_;
    if (stackAbove->object().activeInHierarchy()) {
        if (SubtitleText* below = stackAbove->GetComponent<SubtitleText>()) below->Fit();
        const auto [bottom, top] = ScreenSpan(rect);
        const float pixelsPerUnit = rect.rect().height > 0.0f ? (top - bottom) / rect.rect().height : 1.0f;
        // Where this line's bottom would be at its authored place, and where it must be at least.
        const float authoredBottom = bottom + (authoredY_ - rect.anchoredPosition().y) * pixelsPerUnit;
        const float lowest = ScreenSpan(*stackAbove).second + stackSpacing * pixelsPerUnit;
        if (lowest > authoredBottom && pixelsPerUnit > 0.0f) y += (lowest - authoredBottom) / pixelsPerUnit;
    }
    const pf::Vec2 at = rect.anchoredPosition();
    if (at.y != y) rect.SetAnchoredPosition(pf::Vec2(at.x, y));
}

void SubtitleText::DescribeFields(pf::FieldTable<SubtitleText>& t) {
    t.Field("fitText", &SubtitleText::fitText);
    t.Field("backdrop", &SubtitleText::backdrop);
    t.Field("stackAbove", &SubtitleText::stackAbove);
    t.Field("stackSpacing", &SubtitleText::stackSpacing);
}

}  // namespace rv
