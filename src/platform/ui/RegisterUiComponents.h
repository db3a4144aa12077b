#pragma once

namespace pf {

// Registers the UI component types for scene data (idempotent): "Canvas", "CanvasGroup",
// "UiRect", "Image", "Text", "Button", "Slider".
void RegisterUiComponents();

}  // namespace pf
