#include "hud/SubtitleText.h"

#include <algorithm>
#include <cmath>

#include "menus/GameSettings.h"
#include "platform/ui/Text.h"

namespace rv {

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
    if (!fitText) return;
    const pf::Text* text = GetComponent<pf::Text>();
    pf::UiRect* rect = GetComponent<pf::UiRect>();
    if (!text || !rect) return;
    if (fittedHeight_ < 0.0f) {  // the first fit: the heights are still those authored
        authoredHeight_ = rect->rect().height;
        if (backdrop) backdropMargin_ = backdrop->rect().height - authoredHeight_;
    }
    // The layout is cached by the text, so an unchanged line costs a comparison.
    const float height = std::max(authoredHeight_, std::ceil(text->preferredHeight()));
    if (height == fittedHeight_) return;
    fittedHeight_ = height;
    rect->SetSizeWithCurrentAnchors(pf::UiRect::Axis::Vertical, height);
    if (backdrop) backdrop->SetSizeWithCurrentAnchors(pf::UiRect::Axis::Vertical, height + backdropMargin_);
}

void SubtitleText::DescribeFields(pf::FieldTable<SubtitleText>& t) {
    t.Field("fitText", &SubtitleText::fitText);
    t.Field("backdrop", &SubtitleText::backdrop);
}

}  // namespace rv
