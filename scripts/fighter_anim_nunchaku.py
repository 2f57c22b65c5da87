#!/usr/bin/env python3
"""Writes the nunchaku stance into the fighter's controllers: taking it out, its idle, the four
attacks with their hitbox keys, the block, the throw and the catch, the stick pickup, and the
put-away.

Runs on top of scripts/fighter_anim_normals.py, fighter_anim_damage.py and
fighter_anim_powerups.py: it writes their parts first, so one run leaves all three controllers
whole, and it replaces only its own parameters, states, transitions and clips, so rerunning it
changes nothing. Its any-state transitions go after the hurts, so a hurt still wins.

It also adds the clips' sprite rows to assets/sprites/fighter/sprites.json (body, head, belt) and
their poses to assets/art/fighter_poses.json, where they are missing.

Run from the repository root: scripts/fighter_anim_nunchaku.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import fighter_anim_damage as damage  # noqa: E402
import fighter_anim_normals as normals  # noqa: E402
import fighter_anim_powerups as powerups  # noqa: E402

ANIM = normals.ANIM
IDLE = normals.IDLE_STATE
STANCE = "Nunchaku"  # the damage script's bool
BLOCK_BOX = powerups.BLOCK_BOX
N_IDLE = "P_nunchakuIdle"

TRIGGERS = ["NunchakuTr", "NunchakuThrow", "NunchakuCatch", "StickPickup", "RC"]
BOOLS = ["NunchakuAtk", "NunchakuAtk2", "NunchakuSwUp", "NunchakuSwDown", "NunchakuBlock"]

LIGHT_PHASES = (0.05, 0.18, 0.30, 0.40)
SWIPE_PHASES = (0.05, 0.25, 0.35, 0.50)


def phases(event, times):
    return [(t, event, i) for i, t in enumerate(times)]


# state: (clip, length s, loop, events [(time, function, int or None)], keys [(path, on, off or None)])
STATES = {
    "P_nunchakuIn": ("nunchakuIn", 0.4, False, [], []),
    # No `Idle` event here: the stance is not the free idle the normals wait for.
    N_IDLE: ("nunchakuIdle", 1.0, True, [], []),
    "P_nLP": ("nunchakuLP", 0.45, False, phases("NunchakuLP", LIGHT_PHASES), [("HitNLP", 0.10, 0.18)]),
    "P_nLK": ("nunchakuLK", 0.45, False, phases("NunchakuLK", LIGHT_PHASES), [("HitNLK", 0.10, 0.18)]),
    "P_nSU": ("nunchakuSU", 0.55, False, phases("NunchakuSwipeUp", SWIPE_PHASES), [("HitNSU", 0.12, 0.25)]),
    "P_nSD": ("nunchakuSD", 0.55, False, phases("NunchakuSwipeDown", SWIPE_PHASES), [("HitNSD", 0.12, 0.25)]),
    "P_nBlock": ("nunchakuBlock", 0.5, True, [], [(BLOCK_BOX, 0.0, None)]),
    "P_nThrow": ("nunchakuThrow", 0.5, False, [(0.2, "ThrowNunchaku", None), (0.35, "ThrowNunchakuDone", None)],
                 []),
    "P_nCatch": ("nunchakuCatch", 0.3, False, [], []),
    "P_stickPickup": ("stickPickup", 0.6, False, [], []),
    "P_RC": ("nunchakuAway", 0.3, False, [], []),
}
# The four attacks and the bools that raise them, in the order a free stance takes them.
ATTACKS = [("NunchakuAtk", "P_nLP"), ("NunchakuAtk2", "P_nLK"), ("NunchakuSwUp", "P_nSU"),
           ("NunchakuSwDown", "P_nSD")]
ANY_STATE_TRIGGER = [("NunchakuTr", "P_nunchakuIn"), ("NunchakuThrow", "P_nThrow"), ("NunchakuCatch", "P_nCatch"),
                     ("StickPickup", "P_stickPickup"), ("RC", "P_RC")]
CLIP_POSES = {
    "nunchakuIn": [[0, "idle"], [0.2, "guard"]],
    "nunchakuIdle": [[0, "guard"], [0.5, "guard_high"]],
    "nunchakuLP": [[0, "lp_wind"], [0.225, "lp"]],
    "nunchakuLK": [[0, "lk_chamber"], [0.225, "lk"]],
    "nunchakuSU": [[0, "hp_wind"], [0.275, "hp"]],
    "nunchakuSD": [[0, "idle_low"], [0.275, "lk2"]],
    "nunchakuBlock": [[0, "guard"], [0.25, "guard"]],
    "nunchakuThrow": [[0, "hp_wind"], [0.25, "hp"]],
    "nunchakuCatch": [[0, "guard_high"], [0.15, "guard"]],
    "stickPickup": [[0, "idle_low"], [0.3, "idle"]],
    "nunchakuAway": [[0, "guard"], [0.15, "idle"]],
}


def is_true(p):
    return {"parameter": p, "is": True}


def is_false(p):
    return {"parameter": p, "is": False}


def transitions():
    out = [{"from": "Any", "to": to, "conditions": [{"parameter": p}], "canTransitionToSelf": False}
           for p, to in ANY_STATE_TRIGGER]
    out.append({"from": IDLE, "to": N_IDLE, "conditions": [is_true(STANCE)]})
    out.append({"from": "P_nunchakuIn", "to": IDLE, "conditions": [is_false(STANCE)]})
    out.append({"from": "P_nunchakuIn", "to": N_IDLE, "exitTime": 1.0})
    out.append({"from": N_IDLE, "to": IDLE, "conditions": [is_false(STANCE)]})
    for p, to in ATTACKS:
        out.append({"from": N_IDLE, "to": to, "conditions": [is_true(p)]})
    out.append({"from": N_IDLE, "to": "P_nBlock", "conditions": [is_true("NunchakuBlock")]})
    # A newer attack clears the older one's bool a frame after it raises its own.
    for p, state in ATTACKS:
        for q, nxt in ATTACKS:
            if nxt != state:
                out.append({"from": state, "to": nxt, "conditions": [is_false(p), is_true(q)]})
        out.append({"from": state, "to": N_IDLE, "conditions": [is_false(p)]})
    out.append({"from": "P_nBlock", "to": N_IDLE, "conditions": [is_false("NunchakuBlock")]})
    out.append({"from": "P_nCatch", "to": N_IDLE, "exitTime": 1.0, "conditions": [is_true(STANCE)]})
    for state in ("P_nThrow", "P_nCatch", "P_stickPickup", "P_RC"):
        out.append({"from": state, "to": IDLE, "exitTime": 1.0})
    return out


def clip(name, length, events, keys):
    # The damage script's clip, with a key that never switches back for the held block.
    held = [(path, on) for path, on, off in keys if off is None]
    out = damage.clip(name, length, events, [k for k in keys if k[2] is not None])
    if held:
        out["toggles"] = [{"time": on, "path": path, "target": "collider", "value": True} for path, on in held]
    return out


def add_nunchaku(body):
    normals.own_parameters(body, [("trigger", TRIGGERS), ("bool", BOOLS)])
    layer = body["layers"][0]
    normals.own_states(layer, STATES)
    layer["transitions"] = [t for t in layer["transitions"] if t["from"] not in STATES and t["to"] not in STATES]
    layer["transitions"] += transitions()
    for clip_name, length, _, events, keys in STATES.values():
        body["clips"][clip_name] = clip(clip_name, length, events, keys)


def main():
    body_path = ANIM / "fighter_body.json"
    body = json.loads(body_path.read_text())
    normals.add_normals(body)
    damage.add_damage(body)
    powerups.add_powerups(body)
    add_nunchaku(body)
    normals.write(body_path, body)
    normals.BODY_ONLY_BOOLS = normals.BODY_ONLY_BOOLS + damage.BODY_ONLY_BOOLS
    normals.write(ANIM / "fighter_head.json", normals.copy_for(body, "head"))
    normals.write(ANIM / "fighter_belt.json", normals.copy_for(body, "belt"))
    powerups.add_sprite_rows()
    powerups.add_poses()
    powerups.add_sprite_rows([c for c, *_ in STATES.values()])
    powerups.add_poses(CLIP_POSES)


if __name__ == "__main__":
    main()
