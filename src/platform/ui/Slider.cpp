#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace pf {

void Slider::DescribeFields(FieldTable<Slider>& t) {
    t.Field("interactable", &Slider::interactable_);
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
    t.Field("direction", &Slider::direction_);
    t.Field("fillRect", &Slider::fillRect_);
    t.Field("handleRect", &Slider::handleRect_);
    t.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnCreate() {
    for (const UiCall& call : onValueChanged.calls) ActionRegistry::Check(call, "Slider '" + name() + "'");
    value_ = Clamp(value_);
}

bool Slider::IsInteractable() const { return interactable_ && CanvasGroup::EffectOn(object()).interactable; }

float Slider::Clamp(float v) const {
    const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    v = std::clamp(v, low, high);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_, "Slider '" + name() + "'");
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(UiRect* rect) {
    fillRect_ = Ref<UiRect>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(UiRect* rect) {
    handleRect_ = Ref<UiRect>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float n = normalizedValue();
    if (UiRect* fill = fillRect_.get()) {
        Vec2 low(0.0f), high(1.0f);
        if (reversed) low[axis] = 1.0f - n;
        else high[axis] = n;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (UiRect* handle = handleRect_.get()) {
        Vec2 low(0.0f), high(1.0f);
        low[axis] = high[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

const UiRect* Slider::Track() const {
    if (UiRect* h = handleRect_.get(); h && h->parentRect()) return h->parentRect();
    if (UiRect* f = fillRect_.get(); f && f->parentRect()) return f->parentRect();
    return GetComponent<UiRect>();
}

void Slider::FollowPointer(const PointerEvent& e) {
    const UiRect* track = Track();
    Vec2 local;
    if (!IsInteractable() || !track ||
        !UiRect::ScreenPointToLocalPointInRectangle(*track, e.position, e.pressEventCamera, local))
        return;
    const Rect r = track->rect();
    const bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    const float length = vertical ? r.height : r.width;
    if (length <= 0.0f) return;
    float n = ((vertical ? local.y - r.y : local.x - r.x)) / length;
    if (reversed) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEvent& e) { FollowPointer(e); }
void Slider::OnDrag(const PointerEvent& e) { FollowPointer(e); }

}  // namespace pf
