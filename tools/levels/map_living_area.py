"""LIVING AREA: the family's ground floor. A long corridor with the living room, the dining room
and the kitchen to the south, the music room, a sewing room and the pantry to the north."""
from scene_kit import (bookshelves, crate, deco, hanging_lamp, model, page, pages_level, point_light, room,
                       security, shelf, solid, table, table_lamp, wainscot, wardrobe)

H = 3.0


def corridor():
    out = room("Corridor", -15, -1, 15, 1, height=H, floor="parquet", wall="wallpaper-green",
               gaps={"S": [(-9, 1.4, 2.2), (1, 1.6, 2.4), (10, 1.4, 2.2)], "N": [(-10, 1.4, 2.2), (0, 1.4, 2.2), (10, 1.4, 2.2)]})
    out += deco("Corridor Runner", (0, 0.005, 0), (28, 0.01, 1.0), "rug")
    out += table("Console West", -14.6, 0, 0.5, 1.2, h=0.8)
    out += table("Console East", 14.6, 0, 0.5, 1.2, h=0.8)
    out += hanging_lamp("Corridor Lamp West", -6, 0, H, drop=0.5, intensity=0.8, light_range=7)
    out += hanging_lamp("Corridor Lamp East", 6, 0, H, drop=0.5, intensity=0.8, light_range=7)
    for i, x in enumerate((-12, -3, 4, 13)):
        out += deco("Corridor Portrait %d" % (i + 1), (x, 1.8, 0.88), (0.7, 0.9, 0.04), "book-brown")
    return out


def living_room():
    out = room("Living Room", -15, -10, -4, -1, height=H, floor="parquet", wall="wallpaper-red", walls="SWE",
               gaps={"E": [(-5.5, 1.6, 2.3)]})
    out += wainscot("Living Room", -15, -10, -4, -1, skip="N")
    out += solid("Living Fireplace", (-14.65, 0.6, -5.5), (0.5, 1.2, 1.9), "marble")
    out += deco("Living Fireplace Mouth", (-14.39, 0.45, -5.5), (0.04, 0.75, 1.0), "soot")
    out += solid("Living Mantel", (-14.6, 1.26, -5.5), (0.62, 0.08, 2.1), "marble")
    out += point_light("Living Embers", (-14.0, 0.4, -5.5), "#ff7a30", 0.7, 4.5)
    out += solid("Living Sofa", (-11, 0.25, -5.5), (0.9, 0.5, 2.4), "fabric-green")
    out += deco("Living Sofa Back", (-10.65, 0.7, -5.5), (0.2, 0.5, 2.4), "fabric-green")
    out += solid("Living Armchair", (-12.5, 0.3, -8.3), (0.8, 0.6, 0.8), "fabric-red")
    out += table("Coffee Table", -12.6, -5.5, 0.6, 1.1, h=0.45)
    out += deco("Living Rug", (-12.5, 0.005, -5.5), (3.6, 0.01, 3.2), "rug")
    out += bookshelves("Living Bookcase", -8, -9.72, 3)
    out += solid("Floor Lamp Stand", (-8.5, 0.8, -2.0), (0.06, 1.6, 0.06), "brass")
    out += table_lamp("Floor Lamp", -8.5, 1.2, -2.0, 0.9, 6.5)
    out += wardrobe("Living Wardrobe", -13, -1.9, (0, -1))
    out += hanging_lamp("Living Room Lamp", -11.5, -6.5, H, drop=0.6, intensity=0.9, light_range=7)
    return out


def dining_room():
    out = room("Dining Room", -4, -10, 6, -1, height=H, floor="parquet", wall="wallpaper-blue", walls="SE",
               gaps={"E": [(-5.5, 1.4, 2.2)]})
    out += wainscot("Dining Room", -4, -10, 6, -1, skip="NW")
    out += table("Dining Table", 1, -5.5, 4.2, 1.2)
    for i, x in enumerate((-0.5, 1.0, 2.5)):
        out += model("Dining Chair S%d" % (i + 1), "chair", x, -6.45)
        out += model("Dining Chair N%d" % (i + 1), "chair", x, -4.55, yaw=180)
    out += model("Dining Chair Head", "chair", -1.5, -5.5, yaw=90)
    out += solid("Dining Sideboard", (1, 0.45, -9.65), (2.6, 0.9, 0.5), "dark-wood")
    out += deco("Dining Candles", (0.4, 1.0, -9.65), (0.06, 0.2, 0.06), "porcelain", mesh="cylinder")
    out += solid("Dining Clock", (5.55, 1.1, -9.4), (0.5, 2.2, 0.6), "dark-wood")
    out += hanging_lamp("Dining Chandelier", 1, -5.5, H, drop=0.8, intensity=1.1, light_range=8)
    return out


def kitchen():
    out = room("Kitchen", 6, -10, 15, -1, height=H, floor="kitchen-tiles", wall="plaster", walls="SE")
    out += solid("Kitchen Counter", (10.5, 0.45, -9.6), (7.0, 0.9, 0.6), "dark-wood")
    out += deco("Kitchen Counter Top", (10.5, 0.91, -9.6), (7.05, 0.04, 0.65), "marble")
    out += deco("Kitchen Sink", (9.0, 0.92, -9.6), (0.8, 0.03, 0.45), "porcelain")
    out += solid("Kitchen Stove", (14.55, 0.5, -6.5), (0.7, 1.0, 1.2), "iron")
    out += deco("Kitchen Stove Pipe", (14.7, 2.0, -6.5), (0.2, 2.0, 0.2), "iron", mesh="cylinder")
    out += model("Kitchen Table", "table", 10.5, -5)
    out += model("Kitchen Chair", "chair", 10.5, -4.2, yaw=180)
    out += shelf("Kitchen Dresser", 14.7, -3, 1.8, 0.5, 2.0, along_x=False, books=False)
    for i, x in enumerate((7.5, 8.3, 12.0)):
        out += deco("Kitchen Jar %d" % (i + 1), (x, 1.05, -9.6), (0.18, 0.24, 0.18), "porcelain", mesh="cylinder")
    out += deco("Kitchen Back Door", (13.0, 1.05, -9.88), (0.9, 2.1, 0.05), "dark-wood")
    out += hanging_lamp("Kitchen Lamp", 10.5, -5.5, H, drop=0.6, intensity=1.0, light_range=8)
    return out


def north_rooms():
    out = room("Music Room", -15, 1, -5, 8, height=H, floor="parquet", wall="wallpaper-green", walls="NWE")
    out += wainscot("Music Room", -15, 1, -5, 8, skip="S")
    out += solid("Piano", (-10, 0.6, 7.3), (1.6, 1.2, 0.7), "soot")
    out += deco("Piano Keys", (-10, 0.78, 6.85), (1.4, 0.04, 0.2), "porcelain")
    out += solid("Piano Stool", (-10, 0.25, 6.3), (0.6, 0.5, 0.4), "dark-wood")
    out += solid("Harp Case", (-6, 0.9, 7.5), (0.7, 1.8, 0.5), "dust-sheet")
    out += table_lamp("Music Lamp", -13, 0.75, 7.4, 0.8, 6)
    out += table("Music Side Table", -13, 7.4, 0.6, 0.6)
    out += wardrobe("Music Wardrobe", -14.1, 3.5, (1, 0))
    out += room("Sewing Room", -5, 1, 5, 6, height=H, floor="floorboards", wall="wallpaper-blue", walls="N")
    out += model("Sewing Table", "table", 2.5, 5.35, yaw=180)
    out += solid("Dress Form", (-3, 0.8, 5.2), (0.5, 1.6, 0.4), "dust-sheet", mesh="cylinder")
    out += crate("Sewing Basket", -1, 0, 5.4, 0.5)
    out += hanging_lamp("Sewing Bulb", 0, 3.5, H, drop=0.5, intensity=0.7, light_range=6)
    out += room("Pantry", 5, 1, 15, 6, height=H, floor="kitchen-tiles", wall="plaster", walls="NWE")
    out += shelf("Pantry Shelves", 10, 5.7, 5.0, 0.5, 2.2, books=False)
    out += crate("Pantry Crate", 13, 0, 4.9, 0.6)
    out += crate("Pantry Crate Small", 12.2, 0, 5.0, 0.45, rot=25)
    out += wardrobe("Pantry Wardrobe", 14.1, 2.5, (-1, 0))
    out += hanging_lamp("Pantry Bulb", 9, 3.5, H, drop=0.4, intensity=0.7, light_range=6)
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
        body += page(uid, x, y, z, yaw)
    lighting = {"fogColor": "#05070c", "fogDensity": 0.05, "ambientLight": "#2a2420"}
    return pages_level("pages: living area", "Living Area", 3, (13.5, 0, 0), -90, PATH, (-3, 3.5, 90), lighting, body)
