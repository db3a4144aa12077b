#pragma once
#include <array>
#include <memory>

#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiAction.h"

namespace pf {

class Image;

enum class ButtonTransition { None, ColorTint, SpriteSwap };
inline auto EnumEntries(ButtonTransition) {
    return std::array<EnumEntry<ButtonTransition>, 3>{{
        {"None", ButtonTransition::None},
        {"ColorTint", ButtonTransition::ColorTint},
        {"SpriteSwap", ButtonTransition::SpriteSwap},
    }};
}

// A pressable element: a lift over the button that got the press runs onClick (the calls
// bound in scene data, then the listeners). While pressed, its target graphic (by default the
// graphic on the same object) takes the pressed tint or sprite; a button that is not
// interactable (itself or through a canvas group) shows the disabled tint and does not click.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void DescribeFields(FieldTable<Button>& t);

    UiEvent<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable itself and in every canvas group above it.
    bool IsInteractable() const;
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    ButtonTransition transition() const { return transition_; }
    Graphic* targetGraphic() const;
    // The target graphic as an image (the button's face), or nullptr.
    Image* image() const;

    // Clicks the button from code: runs onClick when it is active and interactable.
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(bool instant);

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    ButtonTransition transition_ = ButtonTransition::ColorTint;
    ColorBlock colors_;
    std::shared_ptr<Sprite> pressedSprite_;
    std::shared_ptr<Sprite> disabledSprite_;
    int pressingPointer_ = 0;
    bool pressed_ = false;
};

}  // namespace pf
