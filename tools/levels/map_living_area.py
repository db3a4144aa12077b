"""LIVING AREA: the family's ground floor. A long corridor with the living room, the dining room
and the kitchen to the south, the music room, a sewing room and the pantry to the north."""
from kit import (block, bookshelves, closet, crate, deco, model, page, pages_level, pendant, point_light,
                 room, security, shelf, table, table_lamp, wainscot)

H = 3.0


def corridor():
    # The corridor's west end opens to the music room as well: a stub with a page at its end and
    # the Ruveva's patrol in it would be a dead end it closes.
    out = room("Corridor", -15, -1, 15, 1, H, "wallpaper-green", "parquet", "ceiling", gaps={"S": [(-9, 1.4, 2.2), (1, 1.6, 2.4), (10, 1.4, 2.2)], "N": [(-13.5, 1.4, 2.2), (-10, 1.4, 2.2), (0, 1.4, 2.2), (10, 1.4, 2.2)]}, centred=True)
    out.append(deco("Corridor Runner", (0, 0.005, 0), (28, 0.01, 1.0), "rug"))
    out.append(table("Console West", (-14.6, 0, 0), 0.5, 1.2, h=0.8, top="dark-wood"))
    out.append(table("Console East", (14.6, 0, 0), 0.5, 1.2, h=0.8, top="dark-wood"))
    out.append(pendant("Corridor Lamp West", (-6, H, 0), 0.8, 7, drop=0.6))
    out.append(pendant("Corridor Lamp East", (6, H, 0), 0.8, 7, drop=0.6))
    for i, x in enumerate((-12, -3, 4, 13)):
        out.append(deco("Corridor Portrait %d" % (i + 1), (x, 1.8, 0.88), (0.7, 0.9, 0.04), "book-brown"))
    return out


def living_room():
    out = room("Living Room", -15, -10, -4, -1, H, "wallpaper-red", "parquet", "ceiling", gaps={"E": [(-5.5, 1.6, 2.3)]}, skip="N", centred=True)
    out += wainscot("Living Room", -15, -10, -4, -1, skip="N")
    out.append(block("Living Fireplace", (-14.65, 0.6, -5.5), (0.5, 1.2, 1.9), "marble"))
    out.append(deco("Living Fireplace Mouth", (-14.39, 0.45, -5.5), (0.04, 0.75, 1.0), "soot"))
    out.append(block("Living Mantel", (-14.6, 1.26, -5.5), (0.62, 0.08, 2.1), "marble"))
    out.append(point_light("Living Embers", (-14.0, 0.4, -5.5), 0.7, 4.5, color="#ff7a30"))
    out.append(block("Living Sofa", (-11, 0.25, -5.5), (0.9, 0.5, 2.4), "fabric-green"))
    out.append(deco("Living Sofa Back", (-10.65, 0.7, -5.5), (0.2, 0.5, 2.4), "fabric-green"))
    out.append(block("Living Armchair", (-12.5, 0.3, -8.3), (0.8, 0.6, 0.8), "fabric-red"))
    out.append(table("Coffee Table", (-12.6, 0, -5.5), 0.6, 1.1, h=0.45, top="dark-wood"))
    out.append(deco("Living Rug", (-12.5, 0.005, -5.5), (3.6, 0.01, 3.2), "rug"))
    out += bookshelves("Living Bookcase", -8, -9.72, 3)
    out.append(block("Floor Lamp Stand", (-8.5, 0.8, -2.0), (0.06, 1.6, 0.06), "brass"))
    out.append(table_lamp("Floor Lamp", (-8.5, 1.2, -2.0), 0.9, 6.5))
    out.append(closet("Living Wardrobe", (-13, 0, -1.9), 180))
    out.append(pendant("Living Room Lamp", (-11.5, H, -6.5), 0.9, 7, drop=0.7))
    return out


def dining_room():
    out = room("Dining Room", -4, -10, 6, -1, H, "wallpaper-blue", "parquet", "ceiling", gaps={"E": [(-5.5, 1.4, 2.2)]}, skip="NW", centred=True)
    out += wainscot("Dining Room", -4, -10, 6, -1, skip="NW")
    out.append(table("Dining Table", (1, 0, -5.5), 4.2, 1.2, top="dark-wood"))
    for i, x in enumerate((-0.5, 1.0, 2.5)):
        out.append(model("Dining Chair S%d" % (i + 1), "chair", (x, 0, -6.45)))
        out.append(model("Dining Chair N%d" % (i + 1), "chair", (x, 0, -4.55), 180))
    out.append(model("Dining Chair Head", "chair", (-1.5, 0, -5.5), 90))
    out.append(block("Dining Sideboard", (1, 0.45, -9.65), (2.6, 0.9, 0.5), "dark-wood"))
    out.append(deco("Dining Candles", (0.4, 1.0, -9.65), (0.06, 0.2, 0.06), "porcelain", mesh="cylinder"))
    out.append(block("Dining Clock", (5.55, 1.1, -9.4), (0.5, 2.2, 0.6), "dark-wood"))
    out.append(pendant("Dining Chandelier", (1, H, -5.5), 1.1, 8, drop=0.9))
    return out


def kitchen():
    out = room("Kitchen", 6, -10, 15, -1, H, "plaster", "kitchen-tiles", "ceiling", skip="NW", centred=True)
    out.append(block("Kitchen Counter", (10.5, 0.45, -9.6), (7.0, 0.9, 0.6), "dark-wood"))
    out.append(deco("Kitchen Counter Top", (10.5, 0.91, -9.6), (7.05, 0.04, 0.65), "marble"))
    out.append(deco("Kitchen Sink", (9.0, 0.92, -9.6), (0.8, 0.03, 0.45), "porcelain"))
    out.append(block("Kitchen Stove", (14.55, 0.5, -6.5), (0.7, 1.0, 1.2), "iron"))
    out.append(deco("Kitchen Stove Pipe", (14.7, 2.0, -6.5), (0.2, 2.0, 0.2), "iron", mesh="cylinder"))
    out.append(model("Kitchen Table", "table", (10.5, 0, -5)))
    out.append(model("Kitchen Chair", "chair", (10.5, 0, -4.2), 180))
    out.append(shelf("Kitchen Dresser", (14.7, 0, -3), w=1.8, h=2.0, d=0.5, rot=90))
    for i, x in enumerate((7.5, 8.3, 12.0)):
        out.append(deco("Kitchen Jar %d" % (i + 1), (x, 1.05, -9.6), (0.18, 0.24, 0.18), "porcelain", mesh="cylinder"))
    out.append(model("Kitchen Back Door", "door", (13.0, 0.0, -9.89), 0, solid=False))  # shut for good: the house's door, framed
    out.append(pendant("Kitchen Lamp", (10.5, H, -5.5), 1.0, 8, drop=0.7))
    return out


def north_rooms():
    out = room("Music Room", -15, 1, -5, 8, H, "wallpaper-green", "parquet", "ceiling", skip="S", centred=True)
    out += wainscot("Music Room", -15, 1, -5, 8, skip="S")
    out.append(block("Piano", (-10, 0.6, 7.3), (1.6, 1.2, 0.7), "soot"))
    out.append(deco("Piano Keys", (-10, 0.78, 6.85), (1.4, 0.04, 0.2), "porcelain"))
    out.append(block("Piano Stool", (-10, 0.25, 6.3), (0.6, 0.5, 0.4), "dark-wood"))
    out.append(block("Harp Case", (-6, 0.9, 7.5), (0.7, 1.8, 0.5), "dust-sheet"))
    out.append(table_lamp("Music Lamp", (-13, 0.75, 7.4), 0.8, 6))
    out.append(table("Music Side Table", (-13, 0, 7.4), 0.6, 0.6, top="dark-wood"))
    out.append(closet("Music Wardrobe", (-14.1, 0, 3.5), 90))
    out += room("Sewing Room", -5, 1, 5, 6, H, "wallpaper-blue", "floorboards", "ceiling", skip="SEW", centred=True)
    out.append(model("Sewing Table", "table", (2.5, 0, 5.35), 180))
    out.append(block("Dress Form", (-3, 0.8, 5.2), (0.5, 1.6, 0.4), "dust-sheet", mesh="cylinder"))
    out.append(crate("Sewing Basket", (-1, 0, 5.4), 0.5))
    out.append(pendant("Sewing Bulb", (0, H, 3.5), 0.7, 6, drop=0.6))
    out += room("Pantry", 5, 1, 15, 6, H, "plaster", "kitchen-tiles", "ceiling", skip="S", centred=True)
    out.append(shelf("Pantry Shelves", (10, 0, 5.7), w=5.0, h=2.2, d=0.5, rot=0))
    out.append(crate("Pantry Crate", (13, 0, 4.9), 0.6))
    out.append(crate("Pantry Crate Small", (12.2, 0, 5.0), 0.45, rot=25))
    out.append(closet("Pantry Wardrobe", (14.1, 0, 2.5), -90))
    out.append(pendant("Pantry Bulb", (9, H, 3.5), 0.7, 6, drop=0.5))
    return out


PAGES = [(22001, -14.62, 1.3, -5.2, 80), (22002, 2.6, 0.75, -5.4, 25), (22003, 11.8, 0.93, -9.6, -10),
         (22004, 13.0, 0.6, 4.9, 40), (22005, -10.3, 1.2, 7.3, 5), (22006, -14.6, 0.8, 0.1, 90),
         (22007, 2.4, 0.75, 5.3, -30), (22008, 10.2, 0.75, -5.1, 15)]

PATH = [(-9, 0, -6.5), (1, 0, -8.2), (11, 0, -7), (0, 0, 0), (-10, 0, 4), (9, 0, 3.3), (0, 0, 3.3), (-13, 0, 0)]


def scene():
    body = corridor() + living_room() + dining_room() + kitchen() + north_rooms()
    body += security(22, (15.5, -16.5), (-15.5, 14.5), [
        ("Corridor", (14.7, 2.7, 0.7), 270), ("Living Room", (-14.7, 2.7, -9.7), 45),
        ("Dining Room", (5.7, 2.7, -9.7), 315), ("Kitchen", (14.7, 2.7, -1.3), 225), ("Pantry", (5.3, 2.7, 5.7), 135)])
    for uid, x, y, z, yaw in PAGES:
        body.append(page(uid, x, y, z, yaw))
    lighting = {"fogColor": "#05070c", "fogDensity": 0.05, "ambientLight": "#2a2420"}
    return pages_level("pages: living area", "Living Area", 3, (13.5, 0, 0), -90, PATH, (-3, 3.5, 90), lighting, body)
