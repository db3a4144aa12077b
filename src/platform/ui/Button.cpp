/*
 * Turns pointer events into a pressed look and a click. The state lives in interactable_, pressed_
 * and the id of the pressing pointer; the methods that change it then call ShowState, which works
 * out the look afresh from that state. Clicks from the pointer and from code both go through
 * Click.
 */
#include "platform/ui/Button.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace pf {

void Button::DescribeFields(FieldTable<Button>& t) {
    t.Field("interactable", &Button::interactable_);
    t.Field("targetGraphic", &Button::targetGraphic_);
    t.Field("transition", &Button::transition_);
    t.Field("colors", &Button::colors_);
    t.Field("pressedSprite", &Button::pressedSprite_);
    t.Field("disabledSprite", &Button::disabledSprite_);
    t.Field("onClick", &Button::onClick);
}

void Button::OnCreate() {
    // Checks the calls bound in scene data at creation, under the button's name, rather than
    // waiting for the first click.
    for (const UiCall& call : onClick.calls) ActionRegistry::Check(call, "Button '" + name() + "'");
}

void Button::OnEnable() { ShowState(true); }

void Button::OnDisable() {
    // Drops a press in progress, so the button does not come back pressed when it is enabled
    // again.
    pressed_ = false;
    ShowState(true);
}

Graphic* Button::targetGraphic() const {
    // A graphic set in the fields wins; otherwise the one on this object is looked up on each
    // call.
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

Image* Button::image() const { return dynamic_cast<Image*>(targetGraphic()); }

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::EffectOn(object()).interactable; }

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ShowState(false);
}

void Button::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ShowState(false);
}

// Disabled wins over pressed, and pressed over normal. `instant` makes the tint change without a
// fade, as when the button is enabled or disabled.
void Button::ShowState(bool instant) {
    Graphic* g = targetGraphic();
    if (!g) return;
    const bool usable = IsInteractable();
    if (transition_ == ButtonTransition::ColorTint) {
        const Color c = (!usable ? colors_.disabledColor : pressed_ ? colors_.pressedColor : colors_.normalColor) *
                        colors_.colorMultiplier;
        g->CrossFadeColor(c, instant ? 0.0f : colors_.fadeDuration, true, true);
    } else if (transition_ == ButtonTransition::SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g))
            img->SetOverrideSprite(!usable ? disabledSprite_ : pressed_ ? pressedSprite_ : nullptr);
    }
}

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke("Button '" + name() + "'");
}

void Button::OnPointerDown(const PointerEvent& e) {
    // The first pointer owns the press: a second finger is ignored, and OnPointerUp releases only
    // for the stored id.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    pressingPointer_ = e.pointerId;
    ShowState(false);
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (!pressed_ || e.pointerId != pressingPointer_) return;
    pressed_ = false;
    ShowState(false);
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace pf
