"""The engine's model tests read this small file: a base box with a red lid on a hinge, a
textured-less blue knob under the lid, and two clips ("open" lifts the lid by 90 degrees about X
over one second, "slide" moves the knob 0.5 m along +X and turns the base a full turn about Z)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
grey = mk.material('Grey', '#808080')
red = mk.material('Red', '#ff0000')
blue = mk.material('Blue', '#0000ff')
root = mk.empty('Hinge')
base = mk.box('Base', (1.0, 0.5, 0.2), (0, 0, 0.1), root, grey)
lid = mk.box('Lid', (1.0, 0.5, 0.05), (0, 0.25, 0.1), base, red, offset=(0, -0.25, 0.025))
knob = mk.box('Knob', (0.1, 0.1, 0.1), (0.3, -0.45, 0.05), lid, blue)
mk.pose('open', 0, {lid: (0, 0, 0)})
mk.pose('open', 30, {lid: (90, 0, 0)})
mk.pose('slide', 0, {knob: ((0, 0, 0), (0.3, -0.45, 0.05)), base: (0, 0, 0)})
mk.pose('slide', 15, {knob: ((0, 0, 0), (0.55, -0.45, 0.05)), base: (0, 0, 180)})
mk.pose('slide', 30, {knob: ((0, 0, 0), (0.8, -0.45, 0.05)), base: (0, 0, 360)})
mk.finish_clips([lid, knob, base], {lid: ((0, 0, 0), (0, 0.25, 0.1)), knob: ((0, 0, 0), (0.3, -0.45, 0.05)),
                                    base: ((0, 0, 0), (0, 0, 0.1))})
mk.export('tests/fixtures/models/hinge.glb')
