"""MAIN HALL: the house's two-storey entrance hall with its staircase and gallery, the study to the
west, the drawing room to the east and a bedroom off the gallery."""
from kit import (block, bookshelves, box_between, closet, crate, deco, floor_between, model, page,
                 pages_level, pendant, point_light, room, sconce, security, stairs, table, table_lamp,
                 wainscot, wall)

GALLERY = 3.6  # the gallery's and the bedroom's floor


def hall():
    # Study and drawing room each open to the hall by two doorways: a room the Ruveva can stand in
    # the one door of is a trap nobody gets out of alive.
    out = room("Hall", -8, -8, 8, 10, 7.0, "wallpaper-red", "checker", "ceiling", gaps={"W": [(0, 1.4, 2.2), (3.2, 1.4, 2.2)], "E": [(0, 1.4, 2.2), (3.2, 1.4, 2.2)]}, skip="N", centred=True)
    # the lower wall stops under the gallery's slab, which runs on to the bedroom's floor: the
    # doorways' thresholds are floor
    out += wall("Hall Wall N Lower", "x", 10, -8.1, 8.1, 0, GALLERY - 0.3, "wallpaper-red")
    # the bedroom opens to the gallery by two doorways: the Ruveva in one is far enough off the other
    out += wall("Hall Wall N Upper", "x", 10, -8.1, 8.1, GALLERY, 7.0 - GALLERY, "wallpaper-red",
                [(-2.6, 1.4, 2.2), (2.6, 1.4, 2.2)])
    out += wainscot("Hall", -8, -8, 8, 10)
    # the front door, shut for the night
    out.append(deco("Front Door Left", (-0.42, 1.2, -7.87), (0.8, 2.4, 0.06), "dark-wood"))
    out.append(deco("Front Door Right", (0.42, 1.2, -7.87), (0.8, 2.4, 0.06), "dark-wood"))
    out.append(deco("Front Door Frame", (0, 2.5, -7.86), (1.9, 0.2, 0.08), "wainscot"))
    out.append(deco("Front Door Handles", (0, 1.05, -7.82), (0.3, 0.05, 0.04), "brass"))
    out.append(deco("Hall Rug", (0, 0.005, -2.5), (4.0, 0.01, 6.0), "rug"))
    out.append(table("Hall Round Table", (0, 0, -3), 1.2, 1.2, top="dark-wood"))
    out.append(deco("Hall Vase", (0, 0.95, -3), (0.25, 0.4, 0.25), "porcelain", mesh="cylinder"))
    out.append(block("Hall Bench West", (-6.5, 0.22, -7.35), (1.6, 0.44, 0.5), "dark-wood"))
    out.append(block("Hall Bench East", (6.5, 0.22, -7.35), (1.6, 0.44, 0.5), "dark-wood"))
    out.append(block("Grandfather Clock", (-7.6, 1.1, -4), (0.5, 2.2, 0.6), "dark-wood"))
    out.append(deco("Clock Face", (-7.33, 1.75, -4), (0.02, 0.35, 0.35), "porcelain"))
    for i, (x, z, fx) in enumerate(((-7.88, -1.7, 1), (7.88, -2.5, -1), (-7.88, -3.5, 1), (7.88, -5.5, -1))):
        out.append(deco("Portrait %d Frame" % (i + 1), (x, 2.2, z), (0.05, 1.1, 0.85), "brass"))
        out.append(deco("Portrait %d" % (i + 1), (x + fx * 0.02, 2.2, z), (0.05, 0.9, 0.65), "book-brown"))
    # the staircase climbs north to the gallery, banisters either side
    out += stairs("Stair", 0, 1.4, 2.4, 20)
    for side in (-1, 1):
        out.append(deco("Banister %+d" % side, (side * 1.25, 2.7, 4.2), (0.06, 0.06, 6.6), "dark-wood", rot=(-32.7, 0, 0)))
        out.append(deco("Newel %+d" % side, (side * 1.25, 0.55, 1.45), (0.14, 1.1, 0.14), "dark-wood"))
    # a narrow flight up each side between the columns: a gallery wing reached only from the middle
    # is a dead end the Ruveva closes behind whoever fetches the page at its end
    out += stairs("Side Stair West", -5.25, 1.4, 1.4, 20)
    out += stairs("Side Stair East", 5.25, 1.4, 1.4, 20)
    # the gallery over the north end, on four columns; the outer two stand by the side walls, so
    # the passage beside each side stair runs on under the gallery: a passage the Ruveva can close
    # at its one end is a dead end, and the drawing room's doorways both open by its mouth
    out.append(floor_between("Gallery Floor", (-7.9, GALLERY - 0.3, 7.0), (7.9, GALLERY, 10.0), "parquet"))
    for x in (-7.6, -3.5, 3.5, 7.6):
        out.append(block("Gallery Column %+.1f" % x, (x, (GALLERY - 0.3) / 2, 7.15), (0.3, GALLERY - 0.3, 0.3), "marble", mesh="cylinder"))
    for name, a, b in (("West Outer", -7.9, -5.95), ("West", -4.55, -1.2), ("East", 1.2, 4.55), ("East Outer", 5.95, 7.9)):
        out.append(box_between("Gallery Rail " + name, (a, GALLERY, 7.0), (b, GALLERY + 1.0, 7.08), "dark-wood"))
    out.append(table("Console Table", (-5, 0, 9.55), 1.4, 0.5, top="dark-wood"))
    out.append(pendant("Chandelier", (0, 7.0, -2), 1.4, 15, drop=1.5))
    out.append(sconce("Door Sconce West", (-1.8, 2.2, -7.88), 0, 0.6, 5))
    out.append(sconce("Door Sconce East", (1.8, 2.2, -7.88), 0, 0.6, 5))
    out.append(sconce("Gallery Sconce West", (-4, GALLERY + 1.8, 9.88), 180, 0.7, 6))
    out.append(sconce("Gallery Sconce East", (4, GALLERY + 1.8, 9.88), 180, 0.7, 6))
    out.append(model("Gallery Side Table", "table", (-7.45, GALLERY, 8.5), 90))
    out.append(crate("Gallery Chest", (7.3, GALLERY, 8.5), 0.6, material="dark-wood"))
    return out


def study():
    out = room("Study", -14, -4, -8, 4, 3.2, "wallpaper-green", "parquet", "ceiling", skip="E", centred=True)
    out += wainscot("Study", -14, -4, -8, 4, skip="E")
    out += bookshelves("Study Shelf West", -13.72, 0, 4, yaw=90)
    out += bookshelves("Study Shelf North", -11, 3.72, 3, yaw=180)
    out.append(model("Study Desk", "table", (-11.5, 0, 1.6), 180))
    out.append(model("Study Chair", "chair", (-11.5, 0, 0.85)))
    out.append(table_lamp("Study Desk Lamp", (-11.95, 0.75, 1.75), 0.8, 5.0))
    out.append(deco("Study Rug", (-11, 0.005, 0), (3.0, 0.01, 2.2), "rug"))
    out.append(closet("Study Wardrobe", (-11, 0, -3.08), 0))
    return out


def drawing_room():
    out = room("Drawing Room", 8, -5, 15, 5, 3.2, "wallpaper-blue", "parquet", "ceiling", skip="W", centred=True)
    out += wainscot("Drawing Room", 8, -5, 15, 5, skip="W")
    # fireplace in the east wall, embers glowing low
    out.append(block("Fireplace Surround", (14.65, 0.6, 0), (0.5, 1.2, 1.9), "marble"))
    out.append(deco("Fireplace Mouth", (14.39, 0.45, 0), (0.04, 0.75, 1.0), "soot"))
    out.append(block("Fireplace Mantel", (14.6, 1.26, 0), (0.62, 0.08, 2.1), "marble"))
    out.append(deco("Chimney Breast", (14.75, 2.25, 0), (0.3, 1.9, 1.5), "wallpaper-blue"))
    out.append(point_light("Embers", (14.1, 0.4, 0), 0.7, 4.0, color="#ff7a30"))
    out.append(block("Sofa", (11.8, 0.25, 0), (0.9, 0.5, 2.2), "fabric-red"))
    out.append(deco("Sofa Back", (11.45, 0.7, 0), (0.2, 0.5, 2.2), "fabric-red"))
    out.append(block("Armchair North", (13, 0.3, 2.3), (0.8, 0.6, 0.8), "fabric-green"))
    out.append(block("Armchair South", (13, 0.3, -2.3), (0.8, 0.6, 0.8), "fabric-green"))
    out.append(table("Low Table", (13.0, 0, 0), 0.6, 1.0, h=0.45, top="dark-wood"))
    out.append(block("Sideboard", (10.5, 0.45, 4.68), (2.4, 0.9, 0.5), "dark-wood"))
    out.append(table_lamp("Sideboard Lamp", (9.7, 0.9, 4.68), 0.6, 4.5))
    out.append(pendant("Drawing Room Lamp", (11, 3.2, 0), 0.9, 7, drop=0.8))
    out.append(closet("Drawing Room Wardrobe", (12.5, 0, -4.08), 0))
    return out


def bedroom():
    y = GALLERY
    out = room("Bedroom", -4, 10, 4, 15, 3.0, "wallpaper-green", "floorboards", "ceiling", y0=y, skip="S", centred=True)
    out.append(model("Bed", "bed", (2.6, y, 13.85), 180))
    out.append(model("Chest Of Drawers", "drawers", (0.9, y, 14.62), 180))
    out.append(table_lamp("Drawers Lamp", (0.65, y + 0.85, 14.65), 0.8, 5.5))
    out.append(crate("Bed Chest", (2.5, y, 12.2), 0.5, material="dark-wood"))
    out.append(closet("Bedroom Wardrobe", (-3.08, y, 12.8), 90))
    out.append(deco("Bedroom Rug", (0, y + 0.005, 12.5), (2.5, 0.01, 2.0), "rug"))
    return out


PAGES = [(19001, -11.2, 0.75, 1.6, 20), (19002, 14.62, 1.3, 0.4, 80), (19003, -6.7, 0.44, -7.35, 10),
         (19004, -5.2, 0.75, 9.5, -15), (19005, -7.4, GALLERY + 0.75, 8.4, 35), (19006, 7.3, GALLERY + 0.6, 8.5, -20),
         (19007, 1.05, GALLERY + 0.85, 14.55, 60), (19008, 10.9, 0.9, 4.65, 5)]

PATH = [(0, 0, -4), (-11, 0, -0.5), (10.5, 0, -2.5), (-5, 0, 8.3), (-5, GALLERY, 8.3), (5, GALLERY, 8.3),
        (-0.5, GALLERY, 12.2), (5, 0, -5)]


def scene():
    body = hall() + study() + drawing_room() + bedroom()
    body += security(19, (15.75, -12), (-15.25, 19), [
        ("Hall", (-7.6, 6.2, -7.6), 45), ("Gallery", (7.6, 6.3, 9.6), 225), ("Study", (-13.7, 2.9, -3.7), 45),
        ("Drawing Room", (14.7, 2.9, 4.7), 225), ("Bedroom", (3.7, GALLERY + 2.7, 10.3), 315)])
    for uid, x, y, z, yaw in PAGES:
        body.append(page(uid, x, y, z, yaw))
    lighting = {"fogColor": "#05070c", "fogDensity": 0.045, "ambientLight": "#2a2420"}
    return pages_level("pages: main hall", "Main Hall", 1, (0, 0, -6.5), 0, PATH, (5.5, 8.6, 180), lighting, body)
