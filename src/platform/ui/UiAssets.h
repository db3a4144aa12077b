#pragma once

namespace pf {

class AssetCache;

// Asset loaders of the UI: fonts ("fonts/DejaVuSans.ttf") and sprites ("textures/ui/pad.png",
// through the texture loader, which it registers too when nobody has yet).
// A font that is not under the assets folder is looked for among the system's fonts by file
// name (Debian's fonts-dejavu-core); a font found nowhere falls back to the default font, with a
// log line. A sprite that cannot be read is logged and drawn magenta.
void RegisterUiAssetLoaders(AssetCache& assets);

}  // namespace pf
