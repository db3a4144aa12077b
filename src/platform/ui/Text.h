#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace pf {

inline auto EnumEntries(TextAnchor) {
    using A = TextAnchor;
    return std::array<EnumEntry<A>, 9>{{
        {"UpperLeft", A::UpperLeft}, {"UpperCenter", A::UpperCenter}, {"UpperRight", A::UpperRight},
        {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
        {"LowerLeft", A::LowerLeft}, {"LowerCenter", A::LowerCenter}, {"LowerRight", A::LowerRight},
    }};
}
inline auto EnumEntries(HorizontalWrapMode) {
    return std::array<EnumEntry<HorizontalWrapMode>, 2>{
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}}};
}
inline auto EnumEntries(VerticalWrapMode) {
    return std::array<EnumEntry<VerticalWrapMode>, 2>{
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}}};
}

// A text label: UTF-8 text in a font and size (canvas units), aligned in its rectangle, with
// '\n' line breaks and wrapping at the rectangle's width. Without a font it uses the default
// font (DejaVu Sans). Not a ray-cast target unless it says so, so captions over the world do
// not swallow taps.
class Text : public Graphic {
public:
    Text() { raycastTarget_ = false; }
    static void DescribeFields(FieldTable<Text>& t);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    // The font it draws with: its own or the default one (may be nullptr with no fonts at all).
    Font* resolvedFont() const;
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }

    // The text laid out in the current rectangle (cached until something changes).
    const TextLayout& layout() const;
    // The size the text needs: its width on one line, its height wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;

    void Populate(UiDrawList& list, const UiDrawContext& context) override;

private:
    TextSettings Settings() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Overflow;

    struct Cache {
        std::string text;
        const Font* font = nullptr;
        TextSettings settings;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
};

}  // namespace pf
