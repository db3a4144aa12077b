"""The accomplice's handheld two-way radio, 0.07 x 0.2 m: a black body with a speaker grille, a
channel knob, a push-to-talk key on the side, a red light and a stubby antenna. Origin: its base."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modelkit as mk

mk.reset()
body = mk.material('RadioBody', '#1c1d1f', roughness=0.55)
grille = mk.material('RadioGrille', '#3a3c40', roughness=0.5, metallic=0.4)
rubber = mk.material('RadioRubber', '#0e0e0e', roughness=0.9)
red = mk.material('RadioLight', '#d02018', roughness=0.3)

root = mk.empty('Radio')
mk.box('Body', (0.07, 0.038, 0.19), (0, 0, 0.095), root, body, taper=(1.0, 0.95))
for i in range(6):
    mk.box('Slot%d' % i, (0.048, 0.004, 0.005), (0, -0.0195, 0.08 + 0.012 * i), root, grille)
mk.box('Screen', (0.044, 0.004, 0.022), (0, -0.0195, 0.035), root, grille)
mk.cylinder('Antenna', 0.008, 0.12, (0.02, 0, 0.25), root, rubber, segments=8, radius2=0.005)
mk.cylinder('Knob', 0.01, 0.02, (-0.018, 0, 0.2), root, rubber, segments=10)
mk.box('Talk', (0.006, 0.02, 0.05), (-0.037, 0, 0.12), root, rubber)
mk.sphere('Light', 0.004, (0.0, -0.01, 0.192), root, red, segments=6, rings=4)
mk.box('Clip', (0.03, 0.006, 0.08), (0, 0.022, 0.13), root, rubber)
mk.export('assets/models/radio.glb')
