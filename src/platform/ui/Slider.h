#pragma once
#include <array>

#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiAction.h"
#include "platform/ui/UiRect.h"

namespace pf {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline auto EnumEntries(SliderDirection) {
    using D = SliderDirection;
    return std::array<EnumEntry<D>, 4>{{
        {"LeftToRight", D::LeftToRight}, {"RightToLeft", D::RightToLeft},
        {"BottomToTop", D::BottomToTop}, {"TopToBottom", D::TopToBottom},
    }};
}

// A value between minValue and maxValue set by pressing and dragging along the slider. The fill
// rectangle stretches to the value and the handle sits at it (both by their anchors, inside
// their parents). Setting the value runs onValueChanged when it changes (the calls bound in
// scene data get the value when they have no argument of their own); SetValueWithoutNotify
// does not.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    static void DescribeFields(FieldTable<Slider>& t);

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    void SetFillRect(UiRect* rect);
    void SetHandleRect(UiRect* rect);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEvent& e);
    // The rectangle the pointer is measured in: the handle's parent, else the fill's, else own.
    const UiRect* Track() const;

    bool interactable_ = true;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<UiRect> fillRect_;
    Ref<UiRect> handleRect_;
};

}  // namespace pf
