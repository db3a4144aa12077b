#include "hud/SubtitleText.h"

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

}  // namespace rv
