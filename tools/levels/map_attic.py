"""ATTIC: the long loft under the house's roof, bare rafters overhead, split by board partitions
into the lumber room of stored furniture, the storeroom by the hatch, the nursery's cast-offs
round the chimney and the water tank's end."""
import math

from kit import (block, box_between, closet, crate, deco, floor_between, model, page, pages_level, pendant,
                 point_light, security, sheeted, table, wall)

KNEE, RIDGE, HALF = 1.2, 4.0, 5.0  # the eaves' height, the ridge's height and half the width
SLOPE = math.degrees(math.atan2(RIDGE - KNEE, HALF))
X0, X1 = -28, 16


def roof_height(z):
    return RIDGE - (RIDGE - KNEE) * abs(z) / HALF


def shell():
    out = [floor_between("Attic Floor", (X0, -0.3, -HALF), (X1, 0, HALF), "floorboards")]
    length = math.hypot(HALF, RIDGE - KNEE) + 0.3
    for side in (-1, 1):
        out.append(block("Roof %+d" % side, ((X0 + X1) / 2, (RIDGE + KNEE) / 2 + 0.12, side * HALF / 2), (X1 - X0 + 0.4, 0.2, length), "attic/roof", rot=(side * SLOPE, 0, 0)))  # the boards under the slates
        out.append(box_between("Knee Wall %+d" % side, (X0, 0, side * HALF - 0.1), (X1, KNEE, side * HALF + 0.1), "beam"))
        for i in range((X1 - X0) // 2 + 1):
            x = X0 + 1 + i * 2
            out.append(deco("Rafter %+d %d" % (side, i + 1), (x, (RIDGE + KNEE) / 2, side * HALF / 2), (0.12, 0.18, length - 0.2), "beam", rot=(side * SLOPE, 0, 0)))
    out.append(deco("Ridge Beam", ((X0 + X1) / 2, RIDGE - 0.12, 0), (X1 - X0, 0.2, 0.16), "beam"))
    for i, x in enumerate(range(X0 + 3, X1, 4)):
        out.append(deco("Collar Tie %d" % (i + 1), (x, 2.45, 0), (0.14, 0.2, 5.7), "beam"))
    for name, x, face in (("West", X0, 1), ("East", X1, -1)):
        out.append(box_between("Gable " + name, (x - 0.1, 0, -HALF), (x + 0.1, RIDGE, HALF), "beam"))
        out.append(deco("Gable Window " + name, (x + face * 0.11, 2.3, 0), (0.02, 0.8, 0.8), "window-dark"))
        out.append(deco("Gable Window Bars " + name, (x + face * 0.12, 2.3, 0), (0.02, 0.8, 0.05), "iron"))
        out.append(point_light("Moon Through " + name, (x + face * 0.9, 2.2, 0), 0.6, 6, color="#9fb4d8"))
    for x in (-16, -5, 6):
        out += wall("Partition %+d" % x, "z", x, -HALF, HALF, 0, RIDGE, "crate", [(0, 1.4, 2.1)])
    for x in (-22, -11, 1, 11):
        out.append(block("King Post %+d" % x, (x, RIDGE / 2, 0.9), (0.18, RIDGE, 0.18), "beam"))
    return out


def storeroom():
    """By the hatch: trunks, crates, rolled carpets and a dust-sheeted suite."""
    out = [deco("Hatch", (-14, 0.004, 2.6), (1.0, 0.01, 1.0), "soot")]
    out.append(box_between("Hatch Rail", (-14.55, 0, 3.1), (-13.45, 0.9, 3.16), "beam"))
    out.append(crate("Trunk West", (-10, 0, -3.1), 0.55, material="dark-wood"))
    out.append(crate("Store Crate 1", (-14.6, 0, -3.0), 0.7))
    out.append(crate("Store Crate 2", (-14.5, 0.7, -3.0), 0.45, rot=15))
    out.append(crate("Store Crate 3", (-13.7, 0, -3.3), 0.6, rot=-10))
    out.append(sheeted("Sheeted Armchair", (-8, 0.0, 2.9), (0.9, 0.9, 0.9), "dust-sheet"))
    out.append(sheeted("Sheeted Sofa", (-11.5, 0.0, 3.1), (2.0, 0.8, 0.9), "dust-sheet"))
    for i, z in enumerate((-3.6, -3.2)):
        out.append(deco("Rolled Carpet %d" % (i + 1), (-7.2, 0.18 + i * 0.3, z), (0.3, 2.4, 0.3), "rug", mesh="cylinder", rot=(0, 0, 90)))
    out.append(closet("Store Wardrobe", (-15.08, 0, -1.5), 90))
    out.append(pendant("Store Bulb", (-10.5, RIDGE, 0), 1.2, 8, drop=0.9))
    return out


def nursery_corner():
    """Round the chimney: the nursery's cast-offs."""
    out = [block("Chimney", (2, 2.3, 1.6), (1.0, 4.6, 1.0), "brick")]
    out.append(crate("Chimney Crate", (2.0, 0, 2.75), 0.4))
    out.append(table("Sheeted Table", (-2.5, 0, 2.8), 1.2, 0.8, top="dark-wood"))
    out.append(deco("Sheet Over Table", (-2.5, 0.61, 2.8), (1.3, 0.3, 0.9), "dust-sheet"))  # just over the table top
    out.append(model("Dollhouse Table", "table", (3.6, 0, -3.0)))
    out.append(deco("Dollhouse", (3.2, 1.0, -3.0), (0.45, 0.5, 0.35), "wallpaper-red"))
    out.append(deco("Dollhouse Roof", (3.2, 1.3, -3.0), (0.5, 0.12, 0.4), "roof-tiles"))
    out.append(block("Rocking Horse", (-1, 0.4, -3.2), (0.9, 0.8, 0.3), "fabric-red"))
    out.append(block("Mannequin", (-3.8, 0.85, -2.4), (0.35, 1.7, 0.3), "porcelain", mesh="cylinder"))
    out.append(deco("Mannequin Head", (-3.8, 1.85, -2.4), (0.22, 0.26, 0.22), "porcelain", mesh="sphere"))
    out.append(closet("Nursery Wardrobe", (5.08, 0, -1.6), -90))
    out.append(pendant("Nursery Bulb", (0, RIDGE, -0.8), 1.2, 8, drop=1.0))
    return out


def lumber_room():
    """The west end: the furniture the family stopped using, stacked and leaning."""
    out = [model("Stored Bed", "bed", (-25, 0, 3.2), 90)]
    out.append(model("Stored Chair 1", "chair", (-21, 0, -3.0), 20))
    out.append(model("Stored Chair 2", "chair", (-20.2, 0, -3.3), -35))
    out.append(deco("Stacked Chair", (-21, 0.9, -3.0), (0.45, 0.05, 0.45), "dark-wood", rot=(0, 160, 8)))
    out.append(deco("Leaning Mirror Frame", (-27.75, 0.9, -1.6), (0.06, 1.6, 0.8), "brass", rot=(0, 0, -8)))
    out.append(deco("Leaning Mirror", (-27.7, 0.9, -1.6), (0.04, 1.45, 0.65), "window-dark", rot=(0, 0, -8)))
    out.append(sheeted("Stored Sheeted Wardrobe", (-18.5, 0.0, 3.2), (1.2, 1.8, 0.6), "dust-sheet"))
    out.append(crate("Lumber Crate", (-26.5, 0, -3.2), 0.6))
    out.append(crate("Lumber Crate Small", (-25.8, 0, -3.4), 0.4, rot=30))
    out.append(closet("Lumber Wardrobe", (X0 + 0.92, 0, 1.5), 90))
    out.append(pendant("Lumber Bulb", (-22, RIDGE, 0), 1.1, 8, drop=0.9))
    return out


def tank_end():
    """The east end: the water tank, old furniture and a bench under the gable window."""
    out = [block("Water Tank", (11.5, 0.8, -2.6), (2.4, 1.6, 1.6), "iron")]
    out.append(deco("Tank Pipe", (11.5, 0.9, -1.7), (0.12, 1.8, 0.12), "iron", mesh="cylinder"))
    out.append(crate("Tank Crate", (9.4, 0, -3.2), 0.6))
    out.append(model("Old Desk", "table", (11.2, 0, 3.0), 180))
    out.append(block("Gable Bench", (15.2, 0.22, -1.8), (0.5, 0.44, 1.4), "dark-wood"))
    out.append(closet("Tank Wardrobe", (X1 - 0.92, 0, 1.5), -90))
    out.append(pendant("Tank Bulb", (10, RIDGE, 0), 1.2, 8, drop=0.9))
    return out


PAGES = [(23001, -10.0, 0.55, -3.1, 20), (23002, -24.7, 0.6, 3.1, -15), (23003, -2.3, 0.78, 2.7, 60),
         (23004, -26.5, 0.6, -3.2, 5), (23005, 3.9, 0.75, -3.0, -35), (23006, 9.4, 0.6, -3.2, 10),
         (23007, 15.2, 0.44, -1.9, 80), (23008, 11.0, 0.75, 3.0, -5)]

PATH = [(-12, 0, -1), (-8, 0, 1.5), (-1, 0, -1), (3.2, 0, -1.6), (9, 0, 1), (13.5, 0, -0.5), (0, 0, 2.5),
        (-22, 0, -1), (-25.5, 0, 1)]


def scene():
    body = shell() + lumber_room() + storeroom() + nursery_corner() + tank_end()
    body += security(23, (16.5, -22.5), (-28.5, 22.5), [
        ("Lumber Room", (-17, 3.2, 0), 270), ("Storeroom", (-6, 3.2, 0), 270), ("Nursery", (5, 3.2, 0.5), 270),
        ("Water Tank", (15, 3.0, 0), 270)])
    for uid, x, y, z, yaw in PAGES:
        body.append(page(uid, x, y, z, yaw))
    lighting = {"fogColor": "#05070c", "fogDensity": 0.06, "ambientLight": "#302a24"}
    return pages_level("pages: attic", "Attic", 4, (-13, 0, 1.0), 90, PATH, (13, 1.5, -90), lighting, body,
                       sound="sounds/ambience_attic_loop.ogg")
