"""GARDENS: the grounds behind the house at night. A gravel path runs from the iron gate to the
house's back porch; a gazebo stands where the paths cross, a hedge maze fills the south-west, a
fountain and a well the south-east, the family graves and the tool shed the north."""
import math

from kit import (block, blocker, box_between, closet, crate, deco, floor, floor_between, footsteps, lantern_post, model,
                 moonlight, page, pages_level, pendant, room, sconce, security, stairs, tree, wall, window)

HEDGE = 2.4


def hedge(name, x0, z0, x1, z1):
    return [box_between(name, (x0, 0, z0), (x1, HEDGE, z1), "hedge")]


def grounds():
    out = [floor_between("Lawn", (-26, -0.3, -24), (26, 0, 28), "grass")]
    out.append(deco("Path North South", (0, 0.01, 1), (2.4, 0.02, 44), "gravel"))
    out.append(deco("Path East West", (0, 0.012, 2), (40, 0.02, 2.2), "gravel"))
    out.append(deco("Path To Shed", (8.5, 0.011, 15), (13, 0.02, 1.6), "gravel"))
    out += hedge("Hedge West", -24.8, -22.8, -24, 26)
    out += hedge("Hedge East", 24, -22.8, 24.8, 26)
    out += hedge("Hedge South West", -24.8, -22.8, -1.4, -22)
    out += hedge("Hedge South East", 1.4, -22.8, 24.8, -22)
    for i, x in enumerate((-1.2, -0.8, -0.4, 0.0, 0.4, 0.8, 1.2)):
        out.append(deco("Gate Bar %d" % (i + 1), (x, 1.3, -22.4), (0.04, 2.6, 0.04), "iron", mesh="cylinder"))
    out.append(blocker("Gate", (0, 1.3, -22.4), (2.8, 2.6, 0.2)))
    out.append(deco("Gate Rail", (0, 2.2, -22.4), (2.8, 0.06, 0.05), "iron"))
    for i, (x, z) in enumerate(((-18, -1), (-10, 6), (-4, 14), (6, 11), (18, -2), (9, -16), (-8.5, -1.5), (20, 8),
                                (-21, 21), (9, 21))):
        out.append(tree("Tree %d" % (i + 1), x, z, height=3.0 + (i % 3) * 0.5, crown=2.6 + (i % 2) * 0.8))
    return out


def house_wall():
    out = wall("House Wall", "x", 26, -24, 24, 0, 8.5, "brick")
    out.append(deco("House Eaves", (0, 8.7, 25.5), (48.5, 0.3, 1.4), "roof-tiles"))
    for i, x in enumerate((-18, -12, -6, 6, 12, 18)):
        for j, y in enumerate((2.0, 5.6)):
            lit = (i + j) % 4 == 1
            out.append(window("Window %d %d" % (i + 1, j + 1), (x, y, 25.88), 180, 1.1, 1.7, "window-lit" if lit else "window-dark"))
            out.append(deco("Window Sill %d %d" % (i + 1, j + 1), (x, y - 0.9, 25.8), (1.3, 0.1, 0.2), "stone"))
    out.append(model("Back Door", "door", (0, 0.36, 25.89), 180, solid=False))  # shut for good, on the porch
    out += stairs("Porch Step", 0, 23.0, 4.0, 2, material="stone")
    out.append(floor_between("Porch", (-2.2, 0, 23.56), (2.2, 0.36, 25.9), "stone"))
    out.append(block("Porch Bench", (-1.5, 0.58, 25.45), (1.2, 0.44, 0.45), "dark-wood"))
    for x in (-2.0, 2.0):
        out.append(block("Porch Post %+d" % x, (x, 1.9, 23.75), (0.16, 3.1, 0.16), "dark-wood"))
    out.append(deco("Porch Roof", (0, 3.5, 24.8), (4.6, 0.15, 2.6), "roof-tiles"))
    out.append(sconce("Porch Lamp", (1.0, 2.3, 25.86), 180, 0.9, 7))
    out.append(closet("Garden Cabinet", (5.5, 0, 25.08), 180))
    return out


def gazebo():
    out = [deco("Gazebo Floor", (0, 0.09, 2), (6.0, 0.18, 6.0), "floorboards", mesh="cylinder")]
    out.append(footsteps(blocker("Gazebo Floor Core", (0, 0.09, 2), (4.2, 0.18, 4.2)), "floorboards"))
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        x, z = 2.7 * math.sin(a), 2 + 2.7 * math.cos(a)
        out.append(block("Gazebo Pillar %d" % (i + 1), (x, 1.6, z), (0.18, 2.9, 0.18), "porcelain", mesh="cylinder"))
    out.append(deco("Gazebo Roof", (0, 3.1, 2), (6.6, 0.2, 6.6), "roof-tiles", mesh="cylinder"))
    out.append(deco("Gazebo Roof Middle", (0, 3.35, 2), (4.2, 0.3, 4.2), "roof-tiles", mesh="cylinder"))
    out.append(deco("Gazebo Roof Top", (0, 3.65, 2), (1.8, 0.35, 1.8), "roof-tiles", mesh="cylinder"))
    out.append(block("Gazebo Bench West", (-1.7, 0.4, 2), (0.45, 0.44, 1.6), "dark-wood"))
    out.append(block("Gazebo Bench East", (1.7, 0.4, 2), (0.45, 0.44, 1.6), "dark-wood"))
    out.append(pendant("Gazebo Lantern", (0, 3.0, 2), 1.1, 9, drop=0.7))
    return out


def maze():
    """Hedge rows in the south-west with alternating gaps, a bench in the last dead end."""
    out = hedge("Maze East", -6.8, -22, -6, -6.5)
    out += hedge("Maze Row 1", -24, -9.4, -9.2, -8.6)
    out += hedge("Maze Row 2", -21.2, -14.4, -6.8, -13.6)
    out += hedge("Maze Row 3", -24, -18.9, -9.2, -18.1)
    out.append(block("Maze Bench", (-21.5, 0.22, -21.5), (1.6, 0.44, 0.5), "stone"))
    out.append(lantern_post("Maze Lamp", -12, -16, 0.8, 7))
    out.append(lantern_post("Maze Gate Lamp", -5.2, -5.2, 0.9, 8))
    return out


def fountain_and_well():
    out = [deco("Fountain Basin", (10, 0.25, -6), (3.6, 0.5, 3.6), "stone", mesh="cylinder")]
    out.append(blocker("Fountain Core", (10, 0.25, -6), (2.6, 0.5, 2.6)))
    out.append(deco("Fountain Water", (10, 0.42, -6), (3.2, 0.02, 3.2), "water", mesh="cylinder"))
    out.append(block("Fountain Column", (10, 0.9, -6), (0.4, 1.8, 0.4), "stone", mesh="cylinder"))
    out.append(deco("Fountain Bowl", (10, 1.8, -6), (1.2, 0.15, 1.2), "stone", mesh="cylinder"))
    out.append(block("Fountain Bench", (10, 0.22, -9.3), (1.8, 0.44, 0.5), "stone"))
    out.append(lantern_post("Fountain Lamp", 7.4, -8.6, 0.9, 8))
    out.append(block("Well", (14, 0.4, -17), (1.4, 0.8, 1.4), "stone"))
    out.append(deco("Well Water", (14, 0.81, -17), (1.1, 0.01, 1.1), "water"))
    for x in (13.35, 14.65):
        out.append(deco("Well Post %+.1f" % x, (x, 1.5, -17), (0.1, 1.4, 0.1), "dark-wood"))
    out.append(deco("Well Roof", (14, 2.25, -17), (1.6, 0.1, 1.8), "roof-tiles", rot=(0, 0, 0)))
    return out


def graves():
    out = []
    for name, lo, hi in (("South", (-19, 0, 11.95), (-13, 0.8, 12.05)), ("North", (-19, 0, 17.95), (-13, 0.8, 18.05)),
                         ("West", (-19.05, 0, 12), (-18.95, 0.8, 18)), ("East A", (-13.05, 0, 12), (-12.95, 0.8, 14.2)),
                         ("East B", (-13.05, 0, 15.8), (-12.95, 0.8, 18))):
        out.append(box_between("Grave Fence " + name, lo, hi, "iron"))
    for i, x in enumerate((-18.0, -14.0)):
        out.append(footsteps(model("Grave %d" % (i + 1), "grave", (x, 0, 15.6), 180), "earth"))
    out.append(floor("Grave Slab", (-16, 0.18, 15.2), (1.0, 0.36, 2.0), "stone"))
    out.append(block("Slab Headstone", (-16, 0.5, 16.5), (0.8, 1.0, 0.18), "stone"))
    out.append(lantern_post("Grave Lamp", -12, 11, 0.8, 7))
    return out


def shed():
    # The shed's boards sit a step above the lawn, not in its plane (the two would flicker).
    out = room("Shed", 14, 12, 20, 18, 2.6, "crate", "floorboards", "dark-wood", gaps={"W": [(15, 1.4, 2.1)]}, centred=True, y0=0.03)
    out.append(deco("Shed Roof", (17, 2.95, 15), (6.8, 0.15, 6.8), "roof-tiles", rot=(0, 0, 6)))
    out.append(model("Workbench", "workbench", (17, 0, 17.5), 180))
    out.append(crate("Shed Crate", (14.6, 0, 12.6), 0.7))
    out.append(crate("Shed Crate Top", (14.6, 0.7, 12.6), 0.5, rot=20))
    out.append(closet("Shed Tool Cabinet", (19.08, 0, 14.0), -90))
    out.append(pendant("Shed Bulb", (17, 2.6, 15), 0.8, 5, drop=0.6))
    out.append(lantern_post("Shed Path Lamp", 12, 13.5, 0.8, 7))
    return out


PAGES = [(21001, -1.7, 0.62, 2.3, 30), (21002, 16.6, 0.9, 17.45, -10), (21003, -16, 0.36, 15.0, 75),
         (21004, 14.0, 0.8, -16.45, 5), (21005, 10.3, 0.44, -9.3, -25), (21006, -1.6, 0.8, 25.45, 15),
         (21007, -21.3, 0.44, -21.5, 50), (21008, 21.5, 0.5, 20.5, 0)]

PATH = [(0, 0, -17), (-15, 0, -11.5), (10, 0, -11.5), (16.5, 0, 15), (-15, 0, 9), (0, 0, 21), (-20, 0, 3),
        (20, 0, 3)]


def scene():
    body = grounds() + house_wall() + gazebo() + maze() + fountain_and_well() + graves() + shed()
    body += security(21, (25.5, -23.5), (-25.5, 27.5), [
        ("House East", (10, 4.5, 25.7), 200), ("House West", (-10, 4.5, 25.7), 160),
        ("Shed", (13.85, 2.4, 11.85), 225), ("Gazebo", (0, 2.8, 2), 180)])
    body.append(crate("Barrow Crate", (21.5, 0, 20.5), 0.5, rot=15))
    body.append(moonlight("Moonlight", intensity=0.5))
    body.append(deco("Moon", (-14, 26, 30), (2.2, 2.2, 2.2), "moon", mesh="sphere"))
    for uid, x, y, z, yaw in PAGES:
        body.append(page(uid, x, y, z, yaw))
    lighting = {"fogColor": "#070b14", "fogDensity": 0.055, "ambientLight": "#1e2430", "skyColor": "#060a16",
                "horizonColor": "#0e1626", "groundColor": "#05070a"}
    return pages_level("pages: gardens", "Gardens", 2, (0, 0, -19.5), 0, PATH, (-19, 23.5, 120), lighting, body,
                       far_clip=40, sound="sounds/ambience_grounds_loop.ogg", house=False)
