"""The surfaces of the library, waterworks, attic, vault chamber and dream, as lit materials
over the engine's generated textures (wood, wallpaper, stone, plaster, tiles, dirt, noise)."""
from kit import lit, write_material

MATERIALS = {
    # Shared fittings.
    "fixtures/iron": lit("#2a2a2c"),
    "fixtures/lampshade": lit("#f2d6a0", emission="#b08850"),
    "fixtures/letter-paper": lit("#e8dcc0", "gen/paper", highlight="#ffd9a0"),
    "fixtures/brass": lit("#a08040", emission="#141008"),
    # Library and study: dark parquet, green wallpaper over oak wainscot, coffered ceiling.
    "library/parquet": lit("#6e4a30", "gen/wood", 0.6),
    "library/wallpaper": lit("#5c6a52", "gen/wallpaper", 0.5),
    "library/wainscot": lit("#4a3020", "gen/wood", 0.8),
    "library/ceiling": lit("#5a4a3c", "gen/plaster", 0.5),
    "library/rug": lit("#5a1e1c", "gen/noise", 0.8),
    "library/stone": lit("#8c857a", "gen/stone", 0.5),
    "library/dial": lit("#9a9080", "gen/plaster", 1.0),
    "library/canvas": lit("#3c3428", "gen/noise", 2.0),
    "library/frame": lit("#8a6a30", "gen/wood"),
    "library/blade": lit("#b8bcc4", emission="#101214", highlight="#ffd9a0"),
    "library/hilt": lit("#4a2c18", "gen/wood", highlight="#ffd9a0"),
    "library/passage": lit("#3c3832", "gen/stone", 0.7),
    "library/desk": lit("#4a2e1c", "gen/wood"),
    "library/globe": lit("#8a7a4a", "gen/noise", 3.0),
    "library/leather": lit("#3a1a12", "gen/noise", 2.0),
    # Rows of spines: the wood grain's stripes read as books side by side.
    "library/books-a": {"shader": "lit", "colors": {"_Color": "#c0b0a0"}, "textures": {"_MainTex": "textures/library/spines-a.json"}},
    "library/books-b": {"shader": "lit", "colors": {"_Color": "#c0b0a0"}, "textures": {"_MainTex": "textures/library/spines-b.json"}},
    # Waterworks: stained concrete, rusted pipes, dark water.
    "waterworks/concrete": lit("#6e6c66", "gen/plaster", 0.35),
    "waterworks/concrete-floor": lit("#5a5852", "gen/tiles", 0.3),
    "waterworks/concrete-dark": lit("#3e3e3a", "gen/stone", 0.4),
    "waterworks/pipe": lit("#8a6448", "gen/noise", 1.5),
    "waterworks/pipe-green": lit("#5a7a68", "gen/noise", 1.5),
    "waterworks/rust": lit("#6a3a20", "gen/dirt", 1.0),
    "waterworks/water": lit("#16302e", emission="#050c0c"),
    "waterworks/grate": lit("#2e2c2a", highlight="#ffd9a0"),
    "waterworks/valve-wheel": lit("#7a1e16", highlight="#ffd9a0"),
    "waterworks/hazard": lit("#a08420", "gen/noise", 1.0),
    "waterworks/silt": lit("#3a3224", "gen/dirt", 0.6),
    # Attic: raw planks, beams, brick gable, dust sheets.
    "attic/planks": lit("#5e4a36", "gen/wood", 0.7),
    "attic/beam": lit("#4a3826", "gen/wood", 1.0),
    "attic/roof": lit("#3e3226", "gen/wood", 0.5),
    "attic/brick": lit("#6a4236", "gen/stone", 0.6),
    "attic/sheet": lit("#c4beb2", "gen/plaster", 0.8),
    "attic/crate": lit("#6a5238", "gen/wood", 1.2),
    "attic/trunk": lit("#3a2a1e", "gen/wood", highlight="#ffd9a0"),
    "attic/hatch": lit("#5a3e26", "gen/wood", highlight="#ffd9a0"),
    "attic/rubble": lit("#5a3a30", "gen/dirt", 1.0),
    "attic/wick": lit("#d04020", emission="#802010"),
    "attic/flash": {"shader": "additive", "colors": {"_Color": "#ffb060"}},
    # Vault chamber: riveted steel in hard white light.
    "vault/steel": lit("#8a9098", "gen/tiles", 0.5),
    "vault/steel-dark": lit("#4a4e54", "gen/noise", 1.0),
    "vault/floor": lit("#6a6e74", "gen/tiles", 0.6),
    "vault/grille": lit("#3a3e44", highlight="#ffd9a0"),
    "vault/plinth": lit("#5a5e64", "gen/noise", 1.0, highlight="#ffd9a0"),
    "vault/hologram": {"shader": "additive", "colors": {"_Color": "#3a7aff"}},
    "vault/lamp": lit("#ffffff", emission="#d0d8e0"),
    "vault/warning": lit("#a02018", emission="#300806"),
    "vault/gold": lit("#d0a030", emission="#302008"),
    # The dream: a wrong house in red and violet.
    "dream/floor": lit("#2a0c14", "gen/tiles", 0.4, emission="#0a0206"),
    "dream/wall": lit("#3a1030", "gen/wallpaper", 0.4, emission="#10040c"),
    "dream/void": {"shader": "unlit", "colors": {"_Color": "#07020a"}},
    "dream/glow": {"shader": "additive", "colors": {"_Color": "#ff3040"}},
    "dream/door": lit("#1a0a0a", "gen/wood", emission="#200404"),
    "dream/figure": lit("#d8d0c8", emission="#301818"),
}

if __name__ == "__main__":
    for name, data in MATERIALS.items():
        write_material(name, data)
