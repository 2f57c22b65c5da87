#!/usr/bin/env python3
"""Writes the fighter's stage moves into its three controllers: the dash after a wall break, the
roll back and roll in around an obstacle run, and the victory pose.

Runs on top of scripts/fighter_anim_normals.py and scripts/fighter_anim_damage.py (and whatever
other scripts add). Each of the body's, head's and belt's controllers (assets/anim/fighter_*.json)
is edited in place, so the three keep one graph without this script rewriting anyone else's
states: only the parameters, states, transitions and clips named here are replaced. The any-state
transitions go right after the damage script's, so a hurt or a knock-out still wins over a dash.

The body also gets the "bottomPlayer" landing box keyed on at the hard hurt's and the knock-out's
landing; the floor effects answer it with smoke.

Rerunning it changes nothing. Run from the repository root: scripts/fighter_anim_stage.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import fighter_anim_damage as damage  # noqa: E402
import fighter_anim_normals as normals  # noqa: E402

ANIM = normals.ANIM
IDLE = normals.IDLE_STATE
FRAMES_PER_CLIP = 3  # placeholder sprites per clip

TRIGGERS = ["dash", "RollIn", "NunchakuTr"]
BOOLS = ["rollBack", "Complete"]

# state: (clip, length s, loops)
STATES = {
    # Exits before the dash's own idle wait (0.665 s move + 0.4 s settle).
    "P_dash": ("dash", 0.9, False),
    "P_rollBack": ("rollBack", 0.5, True),
    "P_rollIn": ("rollIn", 0.6, False),
    "P_complete": ("complete", 1.0, True),
}

# The landing box and the clips that key it: on at the landing, off a moment later.
LANDING_BOX = "bottomPlayer"
LANDING_ON = 0.5
LANDING_OFF = 0.6
LANDING_CLIPS = ["hurtHard", "ko"]


def transitions():
    return [
        {"from": "Any", "to": "P_dash", "conditions": [{"parameter": "dash"}], "canTransitionToSelf": False},
        {"from": "Any", "to": "P_complete", "conditions": [{"parameter": "Complete", "is": True}],
         "canTransitionToSelf": False},
        {"from": "P_dash", "to": IDLE, "exitTime": 1.0},
        {"from": IDLE, "to": "P_rollBack", "conditions": [{"parameter": "rollBack", "is": True}]},
        {"from": "P_rollBack", "to": IDLE, "conditions": [{"parameter": "rollBack", "is": False}]},
        {"from": IDLE, "to": "P_rollIn", "conditions": [{"parameter": "RollIn"}]},
        {"from": "P_rollIn", "to": IDLE, "exitTime": 1.0},
    ]


def clip(name, length, part):
    prefix = "fighter_" if part == "body" else f"fighter_{part}_"
    step = length / FRAMES_PER_CLIP
    return {"length": length,
            "frames": [{"time": round(i * step, 4), "sprite": f"{prefix}{name}_{i}"} for i in range(FRAMES_PER_CLIP)],
            "events": []}


def insert_at(layer_transitions):
    """Just after the last transition into or out of a damage state (0 when there is none)."""
    damage_states = set(damage.STATES)
    last = -1
    for i, t in enumerate(layer_transitions):
        if t["from"] in damage_states or t["to"] in damage_states:
            last = i
    return last + 1


def add_stage(controller, part):
    mine = set(TRIGGERS + BOOLS)
    controller["parameters"] = [p for p in controller["parameters"] if p["name"] not in mine]
    controller["parameters"] += [{"name": n, "type": "trigger"} for n in TRIGGERS]
    controller["parameters"] += [{"name": n, "type": "bool"} for n in BOOLS]
    layer = controller["layers"][0]
    layer["states"] = [s for s in layer["states"] if s["name"] not in STATES]
    for name, (clip_name, _, loops) in STATES.items():
        state = {"name": name, "clip": clip_name}
        if loops:
            state["loop"] = True
        layer["states"].append(state)
    kept = [t for t in layer["transitions"] if t["from"] not in STATES and t["to"] not in STATES]
    at = insert_at(kept)
    layer["transitions"] = kept[:at] + transitions() + kept[at:]
    for clip_name, length, _ in STATES.values():
        controller["clips"][clip_name] = clip(clip_name, length, part)
    if part == "body":
        for clip_name in LANDING_CLIPS:
            c = controller["clips"].get(clip_name)
            if c is None:
                print(f"no clip {clip_name!r} in the body's controller; its landing box is not keyed")
                continue
            toggles = [k for k in c.get("toggles", []) if k.get("path") != LANDING_BOX]
            toggles += [{"time": LANDING_ON, "path": LANDING_BOX, "target": "collider", "value": True},
                        {"time": LANDING_OFF, "path": LANDING_BOX, "target": "collider", "value": False}]
            c["toggles"] = sorted(toggles, key=lambda k: k["time"])


def main():
    for part in ("body", "head", "belt"):
        path = ANIM / f"fighter_{part}.json"
        controller = json.loads(path.read_text())
        add_stage(controller, part)
        normals.write(path, controller)


if __name__ == "__main__":
    main()
