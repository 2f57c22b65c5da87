#!/usr/bin/env python3
"""Writes the bag's knock-out, jump-in, stun and rhythm-break states into its body controller.

The body's controller (assets/anim/bag_body.controller.json) keeps whatever else it holds; this
script replaces only the parameters, states, transitions and clips it owns, plus its own
"bottomBag" keys on the landing clips, so running it again changes nothing. Run it after
scripts/bag_anim_attacks.py. It also adds the new poses to each skin folder's sprite manifest.

Run from the repository root: scripts/bag_anim_lifecycle.py
"""
import json
import pathlib

ANIM = pathlib.Path("assets/anim")
SPRITES = pathlib.Path("assets/sprites")
IDLE = "bagBodyIdle"
ANY = "Any"
SKINS = ["bag", "bag2", "bag3", "stoneBag"]

# "lariat" is lowered by the plain climb's reset with the guards and attacks.
BOOLS = ["bagKO", "bagKOExam", "stunned", "lariat"]
TRIGGERS = ["jumpIn", "stunnedTr", "broken"]

# The landing box under the bag; the floor effects answer it with smoke and a shake.
BOTTOM = "bottomBag"
BOTTOM_OFF_AFTER = 0.1
# Landing clips (by state) and when the bag meets the floor in each.
LANDINGS = {"B_swept": 0.25, "B_slammed": 0.3, "B_twistKD": 0.3, "B_KO": 0.2}

# state: (clip length s, loop, sprite)
STATES = {
    "B_KO": (1.0, True, "bag_KO"),
    "B_KOExam": (1.0, True, "bag_KOExam"),
    "B_jumpIn": (0.6, False, "bag_jumpIn"),
    "B_broken": (0.4, False, "bag_broken"),
    "B_stunned": (0.5, True, "bag_stunned"),
}


def cond(p, value=None):
    return {"parameter": p} if value is None else {"parameter": p, "is": value}


def to(frm, dst, conds=None, exit_time=None, self_ok=None):
    out = {"from": frm, "to": dst}
    if conds:
        out["conditions"] = conds
    if exit_time is not None:
        out["exitTime"] = exit_time
    if self_ok is not None:
        out["canTransitionToSelf"] = self_ok
    return out


def landing_key(at):
    return [{"time": at, "path": BOTTOM, "target": "collider", "value": True},
            {"time": round(at + BOTTOM_OFF_AFTER, 4), "path": BOTTOM, "target": "collider", "value": False}]


def own_transitions():
    """Returns (any-state transitions, the first transition out of idle, the rest)."""
    anys = [to(ANY, "B_broken", [cond("broken")], self_ok=False),
            to(ANY, "B_jumpIn", [cond("jumpIn")], self_ok=False),
            to(ANY, "B_stunned", [cond("stunnedTr")], self_ok=False)]
    # A downed bag never starts a blow: this leaves idle before every attack and guard.
    first = to(IDLE, "B_KO", [cond("bagKO", True)])
    rest = [to("B_KO", "B_jumpIn", [cond("jumpIn")]),
            to("B_KO", "B_KOExam", [cond("bagKOExam", True)]),
            to("B_jumpIn", IDLE, None, 1.0),
            to("B_broken", IDLE, None, 1.0),
            to("B_stunned", IDLE, [cond("stunned", False)], 1.0)]
    return anys, first, rest


def is_mine(t):
    return t["to"] in STATES or t["from"] in STATES


def apply(body):
    params = {p: "bool" for p in BOOLS} | {p: "trigger" for p in TRIGGERS}
    body["parameters"] = [p for p in body["parameters"] if p["name"] not in params]
    body["parameters"] += [{"name": n, "type": k} for n, k in params.items()]

    layer = body["layers"][0]
    layer["states"] = [s for s in layer["states"] if s["name"] not in STATES]
    for name, (_, loop, _) in STATES.items():
        st = {"name": name, "clip": name}
        if loop:
            st["loop"] = True
        layer["states"].append(st)

    anys, first, rest = own_transitions()
    trans = [t for t in layer["transitions"] if not is_mine(t)]
    # Our any-state transitions follow every other any-state one (the hurts stay first).
    last_any = max((i for i, t in enumerate(trans) if t["from"] == ANY), default=-1)
    trans[last_any + 1:last_any + 1] = anys
    first_idle = next((i for i, t in enumerate(trans) if t["from"] == IDLE), len(trans))
    trans.insert(first_idle, first)
    layer["transitions"] = trans + rest

    for name, (length, _, sprite) in STATES.items():
        body["clips"][name] = {"length": length, "frames": [{"time": 0, "sprite": sprite}]}
    clip_of = {s["name"]: s["clip"] for s in layer["states"]}
    for state, at in LANDINGS.items():
        clip = body["clips"][clip_of[state]]
        keys = [k for k in clip.get("toggles", []) if k["path"] != BOTTOM] + landing_key(at)
        clip["toggles"] = sorted(keys, key=lambda k: k["time"])


def add_sprites(folder):
    path = SPRITES / folder / "sprites.json"
    manifest = json.loads(path.read_text())
    rows = manifest["sprites"]
    # The skin's own look: the colour and frame of its idle picture.
    template = next(r for r in rows if r["name"] == "bag_idle")
    names = {r["name"] for r in rows}
    for _, _, sprite in STATES.values():
        if sprite in names:
            continue
        row = {k: v for k, v in template.items() if k != "image"}
        row["name"] = sprite
        rows.append(row)
    write_manifest(path, manifest)


def write_manifest(path, manifest):
    # One row per line, as the manifests are kept.
    lines = ",\n".join("    " + json.dumps(r) for r in manifest["sprites"])
    head = {k: v for k, v in manifest.items() if k != "sprites"}
    prefix = "".join(f"  {json.dumps(k)}: {json.dumps(v)},\n" for k, v in head.items())
    path.write_text("{\n" + prefix + '  "sprites": [\n' + lines + "\n  ]\n}\n")


def write(path, data):
    path.write_text(json.dumps(data, indent=1) + "\n")


def main():
    body_path = ANIM / "bag_body.controller.json"
    body = json.loads(body_path.read_text())
    apply(body)
    write(body_path, body)
    for folder in SKINS:
        add_sprites(folder)


if __name__ == "__main__":
    main()
