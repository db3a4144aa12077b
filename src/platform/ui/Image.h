#pragma once
#include <array>
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Sprite.h"

namespace pf {

enum class ImageType { Simple, Filled };
// Horizontal and vertical fills grow from fillOrigin 0 (left / bottom) or 1 (right / top);
// radial fills sweep from fillOrigin 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };
inline auto EnumEntries(ImageType) {
    return std::array<EnumEntry<ImageType>, 2>{{{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}}};
}
inline auto EnumEntries(FillMethod) {
    return std::array<EnumEntry<FillMethod>, 3>{{
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial360", FillMethod::Radial360},
    }};
}

// A picture stretched over its rectangle, tinted by its colour; without a sprite a solid
// rectangle of its colour. The override sprite, when set, is shown instead of the sprite.
class Image : public Graphic {
public:
    static void DescribeFields(FieldTable<Image>& t);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s) { overrideSprite_ = std::move(s); }
    // The sprite that is drawn.
    const Sprite* activeSprite() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }

    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Makes the rectangle the sprite's size in pixels.
    void SetNativeSize();

    void Populate(UiDrawList& list, const UiDrawContext& context) override;

private:
    Rect DrawnRect() const;
    void PopulateRadial(UiDrawList& list, const Rect& r, const Color& color);

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace pf
