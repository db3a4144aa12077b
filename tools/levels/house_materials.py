"""The house's surface materials (assets/materials/house/): desaturated browns, greens and greys
on generated textures, a few glowing ones for lamps and lit windows."""

# name: (shader, colour, texture or None, world tiling or None, emission or None)
MATERIALS = {
    "parquet": ("lit", "#8a6a48", "gen/wood", 1.0, None),
    "floorboards": ("lit", "#6e5640", "gen/wood", 0.7, None),
    "dark-wood": ("lit", "#5a3e2a", "gen/wood", 1.0, None),
    "wainscot": ("lit", "#4a3426", "gen/wood", 1.5, None),
    "beam": ("lit", "#5c4634", "gen/wood", 0.8, None),
    "crate": ("lit", "#7a6248", "gen/wood", 1.2, None),
    "wallpaper-green": ("lit", "#7f8a6c", "gen/wallpaper", 0.6, None),
    "wallpaper-red": ("lit", "#8a5a50", "gen/wallpaper", 0.6, None),
    "wallpaper-blue": ("lit", "#66707e", "gen/wallpaper", 0.6, None),
    "plaster": ("lit", "#a8a294", "gen/plaster", 0.5, None),
    "ceiling": ("lit", "#8e887c", "gen/plaster", 0.5, None),
    "stone": ("lit", "#8a8680", "gen/stone", 0.5, None),
    "brick": ("lit", "#7e5646", "gen/stone", 1.0, None),
    "marble": ("lit", "#c4c0b6", "gen/stone", 0.3, None),
    "kitchen-tiles": ("lit", "#a8a498", "gen/tiles", 1.0, None),
    "checker": ("lit", "#8e8a80", "gen/tiles", 0.6, None),
    "fabric-red": ("lit", "#6a2a24", "gen/noise", 1.0, None),
    "fabric-green": ("lit", "#3e4a32", "gen/noise", 1.0, None),
    "rug": ("lit", "#5a3028", "gen/wallpaper", 0.8, None),
    "dust-sheet": ("lit", "#b4ae9e", "gen/plaster", 1.0, None),
    "iron": ("lit", "#26262a", None, None, None),
    "brass": ("lit", "#a8843c", None, None, "#1a1206"),
    "porcelain": ("lit", "#d8d6cc", None, None, None),
    "book-red": ("lit", "#6a2420", "gen/noise", 2.0, None),
    "book-green": ("lit", "#2c4430", "gen/noise", 2.0, None),
    "book-brown": ("lit", "#5a4028", "gen/noise", 2.0, None),
    "grass": ("lit", "#3e5634", "gen/grass", 0.5, None),
    "hedge": ("lit", "#36542e", "gen/grass", 1.0, None),
    "foliage": ("lit", "#26381e", "gen/grass", 1.0, None),
    "gravel": ("lit", "#7a7268", "gen/dirt", 1.5, None),
    "earth": ("lit", "#4e3e2e", "gen/dirt", 0.8, None),
    "bark": ("lit", "#3e3024", "gen/wood", 2.0, None),
    "roof-tiles": ("lit", "#4a3c38", "gen/tiles", 1.5, None),
    "water": ("lit", "#1e2e34", "gen/noise", 0.5, "#060c10"),
    "window-dark": ("lit", "#1a2230", None, None, "#0c1622"),
    "window-lit": ("unlit", "#e8b060", None, None, None),
    "lamp-shade": ("lit", "#d8b080", "gen/paper", None, "#c08840"),
    "bulb": ("unlit", "#fff0c8", None, None, None),
    "moon": ("unlit", "#c8d4e8", None, None, None),
    "soot": ("lit", "#141210", None, None, None),
}


def material(shader, colour, texture, tiling, emission):
    m = {"shader": shader, "colors": {"_Color": colour}}
    if tiling:
        m["floats"] = {"_WorldTiling": tiling}
    if emission:
        m["colors"]["_EmissionColor"] = emission
    if texture:
        m["textures"] = {"_MainTex": texture}
    return m
