#!/usr/bin/env python3
"""Writes the special moves and the meter moves into the fighter's three controllers.

It works on top of scripts/fighter_anim_normals.py and scripts/fighter_anim_damage.py (run them
first): it loads the body's controller (assets/anim/fighter_body.json), replaces only its own
parameters, states, transitions and clips, and writes the head's and belt's controllers as copies
without the box keys, so the three keep one graph. Rerunning it changes nothing.

The specials' any-state triggers go after every transition already in the list, so a hurt or a
knock-out taken in the same update still wins. Where a special is entered from the air states or
from the kip-up, those transitions are written only when those states exist; run this script after
the jumps' script so they do.

Also writes the EX bars' controller (assets/anim/fighter_exbar.json), the assist's throw
(assets/anim/fighter_assist.json), the placeholder sprite rows of the new clips for body, head and
belt (assets/sprites/fighter/sprites.json) and their poses (assets/art/fighter_poses.json).

Run from the repository root: scripts/fighter_anim_specials.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import fighter_anim_damage as damage  # noqa: E402
import fighter_anim_normals as normals  # noqa: E402

ANIM = normals.ANIM
IDLE = normals.IDLE_STATE
SPRITES = pathlib.Path("assets/sprites/fighter/sprites.json")
POSES = pathlib.Path("assets/art/fighter_poses.json")
FRAMES_PER_CLIP = damage.FRAMES_PER_CLIP
SPRITE_SIZE = [1.6, 3.4]
SPRITE_PIVOT = [0.5, 0.0]
SPRITE_COLOR = [0.6, 0.35, 0.95]  # the specials' placeholder tint

TRIGGERS = ["instantDP", "VashkoP", "succesfulGrab", "windmillsu", "twistDodge", "twistSweep", "RisingP",
            "StunAtk", "Catch", "RC", "Super", "Demon", "bullehPa", "catchNThrow"]
BOOLS = ["LP_T", "grab620Bl", "Windmill", "twistDodgeKick", "bullehPaRB2"]
# Written by the code here but owned by the jumps; added only when missing.
SHARED_BOOLS = ["Landing"]
AIR_STATES = ["P_jumpStartup", "P_midJump", "P_JP", "P_JK"]
ROLL_STATE = "P_roll"
NORMAL_STATES = [normals.state(m) for m in normals.ENTRY_ORDER]

# state: (clip, length s, events [(time, function, phase or None)], keyed boxes [(box, on, off)], poses)
STATES = {
    "P_instantDP": ("instantDP", 1.0, [(0.02, "DP", 0), (0.5, "DP", 1)], [("HitUpper", 0.10, 0.25)],
                    [[0, "crouch"], [0.1, "uppercut"], [0.4, "uppercut"], [0.8, "idle"]]),
    "P_VashkoP": ("vashkoP", 0.9, [(0.02, "DP", 0), (0.5, "DP", 1)], [("HitUpper", 0.10, 0.25)],
                  [[0, "crouch"], [0.11, "uppercut"], [0.45, "uppercut"], [0.8, "idle"]]),
    "P_LP_T": ("lpT", 0.5, [], [("HitAir", 0.10, 0.25)],
               [[0, "uppercut"], [0.2, "spike"], [0.5, "spike"], [0.85, "idle"]]),
    "P_grab620": ("grab620", 0.5, [(0.02, "Grab620", 0), (0.3, "Grab620", 1), (0.45, "Grab620", 2)],
                  [("HitGrab", 0.0, 0.10)], [[0, "grab"], [0.6, "grab"]]),
    "P_grabThrow": ("grabThrow", 1.0, [], [], [[0, "grab"], [0.4, "throw"], [0.8, "idle"]]),
    "P_windmill": ("windmill", 0.8, [], [("HitWindmill", 0.20, 0.35), ("HitWindmill", 0.45, 0.60)],
                   [[0, "windmill_a"], [0.25, "windmill_b"], [0.5, "windmill_a"], [0.7, "windmill_b"],
                    [0.9, "idle"]]),
    "P_windmillSu": ("windmillSu", 0.9, [], [("HitWindmill", 0.25, 0.40), ("HitWindmill", 0.55, 0.70)],
                     [[0, "crouch"], [0.25, "windmill_a"], [0.5, "windmill_b"], [0.7, "windmill_a"],
                      [0.9, "idle"]]),
    "P_twistDodge": ("twistDodge", 0.6, [(0.10, "TwistDodge", 0), (0.35, "TwistDodge", 1),
                                          (0.50, "TwistDodge", 2)], [],
                     [[0, "twist"], [0.6, "twist"], [0.85, "idle"]]),
    "P_twistKick": ("twistKick", 0.55, [(0.45, "TwistKick", None)], [("HitTwistKick", 0.10, 0.25)],
                    [[0, "twist"], [0.15, "twist_kick"], [0.6, "twist_kick"], [0.85, "idle"]]),
    "P_twistSweep": ("twistSweep", 0.6, [], [("HitTwistSweep", 0.10, 0.25)],
                     [[0, "twist"], [0.15, "twist_sweep"], [0.6, "twist_sweep"], [0.85, "idle_low"]]),
    "P_risingP": ("risingP", 0.65, [(0.02, "RisingP", 0), (0.25, "RisingP", 1), (0.40, "RisingP", 2),
                                    (0.55, "RisingP", 3)], [("HitUpper", 0.08, 0.22)],
                  [[0, "crouch"], [0.12, "uppercut"], [0.5, "uppercut"], [0.85, "idle"]]),
    "P_stunAtk": ("stunAtk", 0.6, [], [("HitStun", 0.10, 0.25)],
                  [[0, "palm_wind"], [0.17, "palm"], [0.6, "palm"], [0.85, "idle"]]),
    "P_catch": ("catch", 0.4, [], [], [[0, "guard_high"], [0.5, "catch_hold"]]),
    "P_ballThrow": ("ballThrow", 0.5, [(0.2, "ThrowObject", 0)], [], [[0, "catch_hold"], [0.4, "throw"], [0.8, "idle"]]),
    "P_catchNThrow": ("catchNThrow", 0.6, [(0.3, "ThrowBall", None)], [],
                      [[0, "catch_hold"], [0.5, "throw"], [0.85, "idle"]]),
    "P_bullehPa": ("bullehPa", 0.6, [(0.3, "SpawnFB", None)], [],
                   [[0, "fireball_wind"], [0.45, "fireball"], [0.85, "idle"]]),
    "P_RC": ("rc", 0.3, [], [], [[0, "guard_high"], [0.5, "idle"]]),
    "P_super": ("super", 1.8, [], [("HitSuperBreak", 0.10, 0.20), ("HitHP", 0.45, 0.55), ("HitHP", 0.85, 0.95),
                                   ("HitSuperFinish", 1.35, 1.45)],
                [[0, "palm_wind"], [0.06, "palm"], [0.15, "hp_wind"], [0.27, "hp"], [0.37, "hp_wind"],
                 [0.49, "hp"], [0.6, "windmill_a"], [0.75, "windmill_b"], [0.9, "idle"]]),
    "P_demon": ("demon", 2.4, [(t, "DemonStart", i + 1) for i, t in enumerate([0.3, 0.5, 0.7, 0.9, 1.1, 1.3, 1.5, 1.9])],
                [], [[0, "palm_wind"], [0.12, "lp"], [0.21, "lk"], [0.29, "hp"], [0.37, "mk"], [0.46, "lp2"],
                     [0.54, "hk"], [0.62, "uppercut"], [0.79, "windmill_b"], [0.92, "idle"]]),
}

# Trigger -> state, any state.
ANY_STATE = [("instantDP", "P_instantDP"), ("VashkoP", "P_VashkoP"), ("succesfulGrab", "P_grabThrow"),
             ("windmillsu", "P_windmillSu"), ("twistDodge", "P_twistDodge"), ("twistSweep", "P_twistSweep"),
             ("RisingP", "P_risingP"), ("StunAtk", "P_stunAtk"), ("Catch", "P_catch"),
             ("catchNThrow", "P_catchNThrow"), ("bullehPa", "P_bullehPa"), ("RC", "P_RC"), ("Super", "P_super"),
             ("Demon", "P_demon")]
# Where each state goes at its clip's end.
AT_END = {s: IDLE for s in STATES}
AT_END["P_catch"] = "P_ballThrow"

# New poses (same joints as the file's own).
POSE_ROWS = {
    "crouch": {"like": "idle", "hipX": -0.1, "lean": 14, "leadHip": -50, "leadKnee": -50, "rearHip": -125,
               "rearKnee": 45, "leadShoulder": -40, "leadElbow": 120},
    "uppercut": {"like": "idle", "hipX": -0.25, "lean": -4, "leadShoulder": 70, "leadElbow": 40,
                 "leadHip": -70, "leadKnee": -6, "rearHip": -105, "rearKnee": 8},
    "spike": {"like": "idle", "hipX": -0.3, "lean": 18, "leadShoulder": -45, "leadElbow": 0,
              "rearShoulder": 60, "rearElbow": 60},
    "grab": {"like": "idle", "hipX": -0.28, "lean": 8, "leadShoulder": 25, "leadElbow": 30,
             "rearShoulder": 15, "rearElbow": 40},
    "throw": {"like": "idle", "hipX": -0.2, "lean": -10, "leadShoulder": 120, "leadElbow": 20,
              "rearShoulder": -30, "rearElbow": 90},
    "windmill_a": {"like": "idle", "hipX": -0.3, "lean": -18, "leadHip": 80, "leadKnee": -5, "rearHip": -95,
                   "rearKnee": 4, "leadShoulder": -140, "leadElbow": 30, "rearShoulder": 150, "rearElbow": 20},
    "windmill_b": {"like": "windmill_a", "twist": 1, "leadHip": -95, "leadKnee": 4, "rearHip": 85,
                   "rearKnee": -5},
    "twist": {"like": "idle", "hipX": 0.15, "lean": -20, "twist": 1, "leadShoulder": -110, "leadElbow": 150,
              "rearShoulder": -60, "rearElbow": 120},
    "twist_kick": {"like": "twist", "hipX": -0.2, "lean": -14, "leadHip": 40, "leadKnee": -10,
                   "rearHip": -100, "rearKnee": 6},
    "twist_sweep": {"like": "twist", "hipX": -0.15, "lean": 20, "leadHip": -5, "leadKnee": -10,
                    "rearHip": -130, "rearKnee": 70},
    "palm_wind": {"like": "idle", "lean": -4, "rearShoulder": -100, "rearElbow": 150},
    "palm": {"like": "idle", "hipX": -0.28, "lean": 6, "rearShoulder": 20, "rearElbow": 0, "twist": 1,
             "leadHip": -62, "leadKnee": -30},
    "catch_hold": {"like": "idle", "leadShoulder": 35, "leadElbow": 90, "rearShoulder": 30, "rearElbow": 100},
    "fireball_wind": {"like": "idle", "hipX": 0.05, "lean": -8, "leadShoulder": -40, "leadElbow": 90,
                      "rearShoulder": -50, "rearElbow": 100},
    "fireball": {"like": "idle", "hipX": -0.3, "lean": 10, "leadShoulder": 5, "leadElbow": 5,
                 "rearShoulder": 0, "rearElbow": 10, "leadHip": -60, "leadKnee": -30},
}

EXBAR_PARAMETERS = [{"name": "fullEx", "type": "trigger"}, {"name": "exFull", "type": "bool"}]


clip = damage.clip  # the same placeholder frames, events and box keys


def trigger(p):
    return {"parameter": p}


def transitions(state_names):
    out = [{"from": "Any", "to": to, "conditions": [trigger(p)], "canTransitionToSelf": False}
           for p, to in ANY_STATE]
    for src in ["P_instantDP", "P_VashkoP"]:
        out.append({"from": src, "to": "P_LP_T", "conditions": [normals.is_true("LP_T")]})
    for src in [IDLE] + [s for s in AIR_STATES if s in state_names]:
        out.append({"from": src, "to": "P_grab620", "conditions": [normals.is_true("grab620Bl")]})
    for src in [IDLE] + [s for s in NORMAL_STATES if s in state_names] + ([ROLL_STATE] if ROLL_STATE in state_names else []):
        out.append({"from": src, "to": "P_windmill", "conditions": [normals.is_true("Windmill")]})
    out.append({"from": "P_twistDodge", "to": "P_twistKick", "conditions": [normals.is_true("twistDodgeKick")]})
    for s, to in AT_END.items():
        out.append({"from": s, "to": to, "exitTime": 1.0})
    return out


def add_specials(body):
    mine = set(TRIGGERS + BOOLS)
    body["parameters"] = [p for p in body["parameters"] if p["name"] not in mine]
    body["parameters"] += [{"name": n, "type": "trigger"} for n in TRIGGERS]
    body["parameters"] += [{"name": n, "type": "bool"} for n in BOOLS]
    have = {p["name"] for p in body["parameters"]}
    body["parameters"] += [{"name": n, "type": "bool"} for n in SHARED_BOOLS if n not in have]
    layer = body["layers"][0]
    layer["states"] = [s for s in layer["states"] if s["name"] not in STATES]
    layer["states"] += [{"name": s, "clip": STATES[s][0]} for s in STATES]
    state_names = {s["name"] for s in layer["states"]}
    layer["transitions"] = [t for t in layer["transitions"] if t["from"] not in STATES and t["to"] not in STATES]
    layer["transitions"] += transitions(state_names)
    for clip_name, length, events, keys, _ in STATES.values():
        body["clips"][clip_name] = clip(clip_name, length, events, keys)


def exbar_controller(exbar):
    exbar["parameters"] = [p for p in exbar["parameters"] if p["name"] not in ("fullEx", "exFull")]
    exbar["parameters"] += EXBAR_PARAMETERS
    layer = exbar["layers"][0]
    mine = {"ExBarFlash", "ExBarFull"}
    layer["states"] = [s for s in layer["states"] if s["name"] not in mine]
    layer["states"] += [{"name": "ExBarFlash", "clip": "exBarFlash"}, {"name": "ExBarFull", "clip": "exBarFull",
                                                                        "loop": True}]
    layer["transitions"] = [t for t in layer["transitions"] if t["from"] not in mine and t["to"] not in mine]
    layer["transitions"] += [
        {"from": "Any", "to": "ExBarFlash", "conditions": [trigger("fullEx")], "canTransitionToSelf": True},
        {"from": "ExBarFlash", "to": "ExBarFull", "conditions": [normals.is_true("exFull")], "exitTime": 1.0},
        {"from": "ExBarFlash", "to": "ExBarIdle", "exitTime": 1.0},
        {"from": "ExBarFull", "to": "ExBarIdle", "conditions": [normals.is_false("exFull")]},
    ]
    exbar["clips"]["exBarFlash"] = {"length": 0.3, "frames": [{"time": 0.0, "sprite": "fighter_exbar_0"}]}
    exbar["clips"]["exBarFull"] = {"length": 1.0, "frames": [{"time": 0.0, "sprite": "fighter_exbar_0"}]}
    return exbar


def assist_controller(assist):
    assist["parameters"] = [p for p in assist["parameters"] if p["name"] != "throwFS"]
    assist["parameters"].append({"name": "throwFS", "type": "trigger"})
    layer = assist["layers"][0]
    layer["states"] = [s for s in layer["states"] if s["name"] != "A_throwFS"]
    layer["states"].append({"name": "A_throwFS", "clip": "assistThrowFS"})
    layer["transitions"] = [t for t in layer["transitions"] if "A_throwFS" not in (t["from"], t["to"])]
    layer["transitions"] += [
        {"from": "Any", "to": "A_throwFS", "conditions": [trigger("throwFS")], "canTransitionToSelf": False},
        {"from": "A_throwFS", "to": "AssistIdle", "exitTime": 1.0},
    ]
    assist["clips"]["assistThrowFS"] = {"length": 0.8, "frames": [{"time": 0.0, "sprite": "fighter_assist_0"}],
                                        "events": [{"time": 0.4, "function": "SpawnFightStick"}]}
    return assist


def add_sprite_rows():
    data = json.loads(SPRITES.read_text())
    rows = data["sprites"]
    have = {r["name"] for r in rows}
    for clip_name, *_ in STATES.values():
        for part in ["", "head_", "belt_"]:
            for i in range(FRAMES_PER_CLIP):
                name = f"fighter_{part}{clip_name}_{i}"
                if name not in have:
                    rows.append({"name": name, "size": SPRITE_SIZE, "pivot": SPRITE_PIVOT,
                                 "placeholderColor": SPRITE_COLOR})
                    have.add(name)
    # The manifest keeps one row a line.
    text = '{\n  "sprites": [\n' + ",\n".join("    " + json.dumps(r) for r in rows) + "\n  ]"
    for k, v in data.items():
        if k != "sprites":
            text += ",\n  " + json.dumps(k) + ": " + json.dumps(v)
    SPRITES.write_text(text + "\n}\n")


def replace_section_lines(lines, section, entries):
    """Replaces this script's one-line entries of a top-level object, keeping the others' layout."""
    start = lines.index(f'  "{section}": {{')
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith("  }"))
    mine = {f'    "{k}": ' for k in entries}
    body = [ln for ln in lines[start + 1:end] if not any(ln.startswith(m) for m in mine)]
    if body and not body[-1].endswith(","):
        body[-1] += ","
    new = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in entries.items()]
    body += [ln + "," for ln in new[:-1]] + new[-1:]
    return lines[:start + 1] + body + lines[end:]


def add_poses():
    lines = POSES.read_text().split("\n")
    lines = replace_section_lines(lines, "poses", POSE_ROWS)
    lines = replace_section_lines(lines, "clips", {clip_name: keys for clip_name, _, _, _, keys in STATES.values()})
    POSES.write_text("\n".join(lines))
    json.loads(POSES.read_text())  # still one valid document


def main():
    normals.BODY_ONLY_BOOLS = list(dict.fromkeys(normals.BODY_ONLY_BOOLS + damage.BODY_ONLY_BOOLS))
    body_path = ANIM / "fighter_body.json"
    body = json.loads(body_path.read_text())
    add_specials(body)
    normals.write(body_path, body)
    normals.write(ANIM / "fighter_head.json", normals.copy_for(body, "head"))
    normals.write(ANIM / "fighter_belt.json", normals.copy_for(body, "belt"))
    exbar_path = ANIM / "fighter_exbar.json"
    normals.write(exbar_path, exbar_controller(json.loads(exbar_path.read_text())))
    assist_path = ANIM / "fighter_assist.json"
    normals.write(assist_path, assist_controller(json.loads(assist_path.read_text())))
    add_sprite_rows()
    add_poses()


if __name__ == "__main__":
    main()
