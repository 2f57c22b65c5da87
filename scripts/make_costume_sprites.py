#!/usr/bin/env python3
"""Writes the fighter's costume sprite manifests from its animation controllers.

Each costume folder holds one sprite per frame name its controller shows (head, body or belt),
feet pivot, so the re-skin finds a picture for every frame. The painter draws each row as the
fighter's layer, multiplied by the row's "figureTint". Run it again whenever a clip adds frames:

    python3 scripts/make_costume_sprites.py

It rewrites only the manifests below and changes nothing when run twice.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ANIM = os.path.join(ROOT, "assets", "anim")
SPRITES = os.path.join(ROOT, "assets", "sprites")
SIZE = [1.6, 3.4]
PIVOT = [0.5, 0.0]
BASE = [1.0, 1.0, 1.0]

# folder -> (controller, tint)
FOLDERS = {
    "fighter_head": ("fighter_head", BASE),
    "fighter_belt": ("fighter_belt", BASE),
    "CostumeTest/Head/default": ("fighter_head", BASE),
    "CostumeTest/Head/mask": ("fighter_head", [0.55, 0.1, 0.1]),
    "CostumeTest/Head/greenMask": ("fighter_head", [0.15, 0.6, 0.2]),
    "CostumeTest/Attire/default": ("fighter_body", BASE),
    "CostumeTest/Attire/darkColorSwap": ("fighter_body", [0.12, 0.15, 0.35]),
    # White, so the belt colour the fight tints it with shows as it is.
    "CostumeTest/Belt/belt": ("fighter_belt", "white"),
}


def frames(controller):
    with open(os.path.join(ANIM, controller + ".json")) as f:
        doc = json.load(f)
    names = []
    for clip in doc.get("clips", {}).values():
        for frame in clip.get("frames", []):
            name = frame.get("sprite")
            if isinstance(name, str) and name not in names:
                names.append(name)
    return sorted(names)


def main():
    for folder, (controller, tint) in FOLDERS.items():
        rows = []
        for name in frames(controller):
            row = {"name": name, "size": SIZE, "pivot": PIVOT}
            if tint == "white":
                row["figureTint"] = [1.0, 1.0, 1.0]
                row["figureFill"] = True
            elif tint != BASE:
                row["figureTint"] = tint
            rows.append(row)
        path = os.path.join(SPRITES, *folder.split("/"))
        os.makedirs(path, exist_ok=True)
        lines = ["{", '  "about": "Written by scripts/make_costume_sprites.py from assets/anim/%s.json; do not edit.",' % controller,
                 '  "sprites": [']
        lines += ["    " + json.dumps(r) + ("," if i + 1 < len(rows) else "") for i, r in enumerate(rows)]
        lines += ["  ]", "}", ""]
        with open(os.path.join(path, "sprites.json"), "w") as f:
            f.write("\n".join(lines))


if __name__ == "__main__":
    main()
