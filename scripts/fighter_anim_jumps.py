#!/usr/bin/env python3
"""Writes the jumps, the aerials, the duck, the kip-up and the rhythm-break throw into the
fighter's three controllers, with their placeholder sprite rows and poses.

Runs on top of scripts/fighter_anim_damage.py's output (it wires that script's air parry into
the jump), so run that one first. It edits the body's controller (assets/anim/fighter_body.json),
replacing only its own parameters, states, transitions and clips, and writes the head's and
belt's controllers as copies without the box keys. A second run changes nothing.

It also adds the clips' sprite rows to assets/sprites/fighter/sprites.json (body, head, belt),
the rhythm-break fireball's row to assets/sprites/fx/sprites.json, and the clips' poses to
assets/art/fighter_poses.json.

Run from the repository root: scripts/fighter_anim_damage.py && scripts/fighter_anim_jumps.py
"""
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import fighter_anim_damage as damage  # noqa: E402
import fighter_anim_normals as normals  # noqa: E402

ANIM = normals.ANIM
IDLE = normals.IDLE_STATE
AIR_PARRY = "PAirParry"
FRAMES_PER_CLIP = damage.FRAMES_PER_CLIP  # placeholder sprites per clip

BOOLS = ["JumpStartup", "MidJump", "Landing", "JP", "JK", "Duck", "bullehPaRB2"]
TRIGGERS = ["Jump", "ShortJump", "OTG", "Roll", "DuckTrig", "bullehPaRB"]

# state: (clip, length s, loop, events [(time, function, phase or None)], keyed boxes [(path, on, off)])
# A box keyed off at 0 and "on" past the clip's end stays off for the whole state.
DUCK_UPPER = ["playerHurtBoxL/Upper", "playerHurtBoxR/Upper"]
STATES = {
    "P_jumpStartup": ("jumpStartup", 0.35, False, [], []),
    "P_midJump": ("midJump", 0.4, True, [], []),
    "P_JP": ("jumpPunch", 0.4, False, [], [("HitAir", 0.10, 0.25)]),
    "P_JK": ("jumpKick", 0.3, False, [], [("HitAir", 0.05, 0.20)]),
    "P_landing": ("landing", 0.15, False, [], []),
    "P_shortJump": ("shortJump", 0.6, False, [(0.5, "ShortJump", 0)], []),
    "P_OTG": ("stomp", 0.5, False, [], [("HitOTG", 0.10, 0.25)]),
    "P_duck": ("duck", 0.8, False, [(0.7, "EndDuck", None)], []),
    "P_roll": ("kipUp", 0.7, False, [(0.2, "WindmillFromKipUP", 0), (0.5, "WindmillFromKipUP", 1)], []),
    "P_bullehPaRB": ("bullehPaRB", 0.3, False, [], []),
    "P_bullehPaRBThrow": ("bullehPaRBThrow", 0.5, False, [(0.2, "SpawnFBorNah", None)], []),
}
AIR_STATES = ["P_jumpStartup", "P_midJump", "P_JP", "P_JK"]
ANY_STATE = [("Jump", "P_jumpStartup"), ("ShortJump", "P_shortJump"), ("OTG", "P_OTG"), ("Roll", "P_roll"),
             ("DuckTrig", "P_duck"), ("bullehPaRB", "P_bullehPaRB")]

# The poses the painter draws for each clip (normalised time, pose). The whole fighter rises along
# the jump markers; the poses tuck the legs so the jump reads in the air.
POSES = {
    "jump_crouch": {"like": "idle", "lean": 10, "leadHip": -50, "leadKnee": -70, "rearHip": -120, "rearKnee": 70,
                    "leadShoulder": -100, "leadElbow": 60, "rearShoulder": -110, "rearElbow": 60},
    "jump_tuck": {"like": "idle", "lean": 2, "leadHip": -10, "leadKnee": -120, "rearHip": -60, "rearKnee": -110,
                  "leadShoulder": 40, "leadElbow": 60, "rearShoulder": 20, "rearElbow": 80},
    "jump_punch": {"like": "jump_tuck", "hipX": -0.2, "lean": 8, "leadShoulder": -20, "leadElbow": 0},
    "jump_kick": {"like": "jump_tuck", "lean": -14, "leadHip": -20, "leadKnee": 0, "leadShoulder": 30,
                 "leadElbow": 90},
    "jump_land": {"like": "idle", "lean": 12, "leadHip": -50, "leadKnee": -60, "rearHip": -125, "rearKnee": 60},
    "jump_stomp": {"like": "idle", "lean": -4, "leadHip": -40, "leadKnee": -10, "rearHip": -100, "rearKnee": 20,
              "leadShoulder": -40, "leadElbow": 60},
    "duck_low": {"like": "idle", "lean": 18, "hipX": -0.05, "leadHip": -30, "leadKnee": -110, "rearHip": -150,
             "rearKnee": 110, "leadShoulder": -20, "leadElbow": 110, "rearShoulder": -40, "rearElbow": 120},
    "kip_roll": {"like": "duck_low", "lean": 60, "leadShoulder": -140, "rearShoulder": -150},
    "rb_wind": {"like": "idle", "lean": -8, "rearShoulder": 160, "rearElbow": 40, "leadShoulder": 20,
                   "leadElbow": 40},
    "rb_throw": {"like": "idle", "lean": 12, "hipX": -0.2, "rearShoulder": 10, "rearElbow": 0, "twist": 1,
              "leadShoulder": -80, "leadElbow": 140},
}
CLIP_POSES = {
    "jumpStartup": [[0, "idle"], [0.5, "jump_crouch"]],
    "midJump": [[0, "jump_tuck"], [0.5, "jump_tuck"]],
    "jumpPunch": [[0, "jump_tuck"], [0.2, "jump_punch"], [0.7, "jump_punch"]],
    "jumpKick": [[0, "jump_tuck"], [0.15, "jump_kick"], [0.7, "jump_kick"]],
    "landing": [[0, "jump_land"], [0.7, "idle_low"]],
    "shortJump": [[0, "jump_crouch"], [0.3, "jump_tuck"], [0.8, "jump_land"]],
    "stomp": [[0, "jump_tuck"], [0.2, "jump_stomp"], [0.6, "jump_stomp"], [0.9, "idle_low"]],
    "duck": [[0, "duck_low"], [0.5, "duck_low"]],
    "kipUp": [[0, "down"], [0.3, "kip_roll"], [0.7, "idle_low"]],
    "bullehPaRB": [[0, "rb_wind"], [0.5, "rb_wind"]],
    "bullehPaRBThrow": [[0, "rb_wind"], [0.3, "rb_throw"], [0.8, "rb_throw"]],
}

FIGHTER_SPRITES = pathlib.Path("assets/sprites/fighter/sprites.json")
FX_SPRITES = pathlib.Path("assets/sprites/fx/sprites.json")
POSE_FILE = pathlib.Path("assets/art/fighter_poses.json")
FIGHTER_ROW = {"size": [1.6, 3.4], "pivot": [0.5, 0.0], "placeholderColor": [0.35, 0.55, 0.95]}
FX_ROWS = [{"name": "fireball_rb", "size": [1.0, 1.0]}]


def is_true(p):
    return {"parameter": p, "is": True}


def is_false(p):
    return {"parameter": p, "is": False}


def own_transitions():
    out = [{"from": "Any", "to": to, "conditions": [{"parameter": p}]} for p, to in ANY_STATE]
    out += [
        {"from": "P_jumpStartup", "to": "P_midJump", "conditions": [is_true("MidJump"), is_false("JumpStartup")]},
        {"from": "P_midJump", "to": "P_JP", "conditions": [is_true("JP")]},
        {"from": "P_midJump", "to": "P_JK", "conditions": [is_true("JK")]},
    ]
    for air in AIR_STATES:
        out.append({"from": air, "to": "P_landing", "conditions": [is_true("Landing")]})
    out += [
        {"from": "P_landing", "to": IDLE, "exitTime": 1.0},
        {"from": "P_shortJump", "to": "P_OTG", "conditions": [{"parameter": "OTG"}]},
        {"from": "P_shortJump", "to": IDLE, "exitTime": 1.0},
        {"from": "P_OTG", "to": IDLE, "exitTime": 1.0},
        {"from": "P_duck", "to": IDLE, "conditions": [is_false("Duck")]},
        {"from": "P_roll", "to": IDLE, "exitTime": 1.0},
        {"from": "P_bullehPaRB", "to": "P_bullehPaRBThrow", "conditions": [is_false("bullehPaRB2")]},
        {"from": "P_bullehPaRBThrow", "to": IDLE, "exitTime": 1.0},
    ]
    for air in AIR_STATES:
        out.append({"from": air, "to": AIR_PARRY, "conditions": [{"parameter": "airParry"}]})
    return out


# The air parry's way back into the jump; these go before its own exit to "Pidle".
def air_parry_returns():
    return [{"from": AIR_PARRY, "to": "P_landing", "conditions": [is_true("Landing")]},
            {"from": AIR_PARRY, "to": "P_midJump", "exitTime": 1.0, "conditions": [is_true("MidJump")]}]


def clip(name, length, events, keys):
    out = damage.clip(name, length, events, keys)
    if name == "duck":
        # Both hurt boxes' upper parts are off for the whole duck: the fighter is hit only below 4.4.
        out.setdefault("toggles", [])
        out["toggles"] += [{"time": 0.0, "path": p, "target": "collider", "value": False} for p in DUCK_UPPER]
    return out


def is_mine(t):
    if t["from"] in STATES or t["to"] in STATES:
        return True
    return t["from"] == AIR_PARRY and t["to"] in ("P_landing", "P_midJump")


def add_jumps(body):
    normals.own_parameters(body, [("bool", BOOLS), ("trigger", TRIGGERS)])
    layer = body["layers"][0]
    normals.own_states(layer, STATES)
    kept = [t for t in layer["transitions"] if not is_mine(t)]
    at = next((i for i, t in enumerate(kept) if t["from"] == AIR_PARRY), len(kept))
    kept[at:at] = air_parry_returns()
    layer["transitions"] = kept + own_transitions()
    for clip_name, length, loop, events, keys in STATES.values():
        body["clips"][clip_name] = clip(clip_name, length, events, keys)


def write_rows(path, rows):
    # One row a line, as the manifests are kept, so other rows' lines never change.
    body = ",\n".join("    " + json.dumps(r) for r in rows)
    path.write_text('{\n  "sprites": [\n' + body + "\n  ]\n}\n")


def add_rows(path, rows, owned=lambda name: False):
    data = json.loads(path.read_text())
    names = {r["name"] for r in rows}
    write_rows(path, [r for r in data["sprites"] if r["name"] not in names and not owned(r["name"])] + rows)


# Every frame row of this script's clips, also of frame counts it no longer writes.
OWN_FRAME = re.compile(r"fighter_(?:head_|belt_)?(" + "|".join(c for c, *_ in STATES.values()) + r")_\d+$")


def sprite_rows():
    rows = []
    for part in ("", "head_", "belt_"):
        for clip_name, *_ in STATES.values():
            rows += [dict(name=f"fighter_{part}{clip_name}_{i}", **FIGHTER_ROW) for i in range(FRAMES_PER_CLIP)]
    return rows


def add_poses():
    # The pose file is laid out by hand: this script's entries go first in their sections, one
    # line each, and are found again by their keys within their own section.
    lines = POSE_FILE.read_text().split("\n")
    for section, entries in (("poses", POSES), ("clips", CLIP_POSES)):
        start = lines.index(f'  "{section}": {{') + 1
        end = next(i for i in range(start, len(lines)) if lines[i].startswith("  }"))
        mine = tuple(f'    "{key}": ' for key in entries)
        lines[start:end] = [ln for ln in lines[start:end] if not ln.startswith(mine)]
        lines[start:start] = [f'    "{key}": {json.dumps(value)},' for key, value in entries.items()]
    POSE_FILE.write_text("\n".join(lines))
    json.loads(POSE_FILE.read_text())  # still one document


def main():
    body_path = ANIM / "fighter_body.json"
    body = json.loads(body_path.read_text())
    add_jumps(body)
    normals.write(body_path, body)
    normals.BODY_ONLY_BOOLS = normals.BODY_ONLY_BOOLS + damage.BODY_ONLY_BOOLS
    normals.write(ANIM / "fighter_head.json", normals.copy_for(body, "head"))
    normals.write(ANIM / "fighter_belt.json", normals.copy_for(body, "belt"))
    add_rows(FIGHTER_SPRITES, sprite_rows(), lambda name: OWN_FRAME.match(name) is not None)
    add_rows(FX_SPRITES, FX_ROWS)
    add_poses()


if __name__ == "__main__":
    main()
