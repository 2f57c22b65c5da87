#!/usr/bin/env python3
"""Writes the hurt, knock-out, revive, grab, parry and heavy states into the fighter's controllers.

Like scripts/fighter_anim_normals.py (whose normals it writes first, so one run leaves all three
controllers whole), it edits the body's controller (assets/anim/fighter_body.json) and writes
the head's and belt's as copies without the box keys and the body-only bools.

The any-state transitions come first in the list: a hurt, grab or recoil must win over whatever
a move's own transitions would take in the same update, and the knock-out comes after the four
so the knock-out hit's own trigger is used up before the fighter falls.

Also writes the charge balls' flash controller (assets/anim/fighter_charge_ball.json).

Run from the repository root: scripts/fighter_anim_damage.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import fighter_anim_normals as normals  # noqa: E402

ANIM = normals.ANIM
IDLE = normals.IDLE_STATE
FRAMES_PER_CLIP = 2  # placeholder sprites per clip

TRIGGERS = ["HurtHard", "HurtTrig", "grabbed", "ParryR", "ParryL", "ParryLow", "airParry", "badParry"]
BOOLS = ["KO", "revive", "4P", "Sweep", "Shielded", "Nunchaku"]
BODY_ONLY_BOOLS = ["DownStance", "SpinKick"]

# state: (clip, length s, events [(time, function, phase or None)], keyed boxes [(path, on, off)])
STATES = {
    "PHurtHard": ("hurtHard", 1.0, [], []),
    "PHurtLight": ("hurtLight", 1.0, [], []),
    # The bag holds its own "grabbed" pose for 2 s.
    "PGrabbed": ("grabbed", 2.0, [], []),
    "PBadParry": ("badParry", 0.5, [], []),
    "PKO": ("ko", 0.6, [], []),
    "PRevive": ("revive", 0.3, [], []),
    "PParryR": ("parryR", 0.45, [(0.40, "ParryDone", None)], [("rightParryBox", 0.03, 0.33)]),
    "PParryL": ("parryL", 0.45, [(0.40, "ParryDone", None)], [("leftParryBox", 0.03, 0.33)]),
    "PParryLow": ("parryLow", 0.45, [(0.40, "ParryDone", None)], [("parryLowColl", 0.03, 0.33)]),
    "PAirParry": ("airParry", 0.35, [], [("airParryBox", 0.03, 0.28)]),
    # Both heavies outlast the completion's 0.4 s ball reset and end inside the 1.4 s lock.
    "PSpinKick": ("spinKick", 0.7, [(0.05, "SpinKick", 0), (0.30, "SpinKick", 1), (0.45, "SpinKick", 2),
                                    (0.62, "SpinKick", 3)], [("SpinKickBox", 0.20, 0.40)]),
    "PSweep": ("sweep", 0.6, [(0.05, "Sweep", 0), (0.25, "Sweep", 1), (0.38, "Sweep", 2), (0.52, "Sweep", 3)],
               [("SweepBox", 0.15, 0.32)]),
}
ANY_STATE = [("HurtHard", "PHurtHard"), ("HurtTrig", "PHurtLight"), ("grabbed", "PGrabbed"),
             ("badParry", "PBadParry")]
FROM_IDLE_TRIGGER = [("ParryR", "PParryR"), ("ParryL", "PParryL"), ("ParryLow", "PParryLow"),
                     ("airParry", "PAirParry")]
FROM_IDLE_BOOL = [("4P", "PSpinKick"), ("Sweep", "PSweep")]


def transitions():
    out = [{"from": "Any", "to": to, "conditions": [{"parameter": p}], "canTransitionToSelf": False}
           for p, to in ANY_STATE]
    out.append({"from": "Any", "to": "PKO", "conditions": [{"parameter": "KO", "is": True}],
                "canTransitionToSelf": False})
    out.append({"from": "PKO", "to": "PRevive", "conditions": [{"parameter": "revive", "is": True}]})
    out.append({"from": "PRevive", "to": IDLE, "exitTime": 1.0})
    for _, to in ANY_STATE:
        out.append({"from": to, "to": IDLE, "exitTime": 1.0})
    for p, to in FROM_IDLE_TRIGGER:
        out.append({"from": IDLE, "to": to, "conditions": [{"parameter": p}]})
        out.append({"from": to, "to": IDLE, "exitTime": 1.0})
    for p, to in FROM_IDLE_BOOL:
        out.append({"from": IDLE, "to": to, "conditions": [{"parameter": p, "is": True}]})
        out.append({"from": to, "to": IDLE, "conditions": [{"parameter": p, "is": False}]})
    return out


def clip(name, length, events, keys):
    step = length / FRAMES_PER_CLIP
    out = {"length": length,
           "frames": [{"time": round(i * step, 4), "sprite": f"fighter_{name}_{i}"} for i in range(FRAMES_PER_CLIP)],
           "events": []}
    for t, f, phase in events:
        event = {"time": t, "function": f}
        if phase is not None:
            event["int"] = phase
        out["events"].append(event)
    toggles = []
    for path, on, off in keys:
        toggles += [{"time": on, "path": path, "target": "collider", "value": True},
                    {"time": off, "path": path, "target": "collider", "value": False}]
    if toggles:
        out["toggles"] = toggles
    return out


def add_damage(body):
    mine = set(TRIGGERS + BOOLS + BODY_ONLY_BOOLS)
    body["parameters"] = [p for p in body["parameters"] if p["name"] not in mine]
    body["parameters"] += [{"name": n, "type": "trigger"} for n in TRIGGERS]
    body["parameters"] += [{"name": n, "type": "bool"} for n in BOOLS + BODY_ONLY_BOOLS]
    layer = body["layers"][0]
    layer["states"] = [s for s in layer["states"] if s["name"] not in STATES]
    layer["states"] += [{"name": s, "clip": STATES[s][0]} for s in STATES]
    layer["transitions"] = [t for t in layer["transitions"] if t["from"] not in STATES and t["to"] not in STATES]
    layer["transitions"] = transitions() + layer["transitions"]
    for clip_name, length, events, keys in STATES.values():
        body["clips"][clip_name] = clip(clip_name, length, events, keys)


def charge_ball_controller():
    def flash(child):
        return {"length": 0.4, "frames": [],
                "toggles": [{"time": 0.0, "path": child, "target": "active", "value": True}]}
    return {
        "parameters": [{"name": "Play", "type": "trigger"}, {"name": "Incomplete", "type": "trigger"}],
        "layers": [{
            "name": "Base", "defaultState": "Rest",
            "states": [{"name": "Rest", "clip": "rest"}, {"name": "Flash", "clip": "flash"},
                       {"name": "FlashIncomplete", "clip": "flashIncomplete"}],
            "transitions": [
                {"from": "Rest", "to": "Flash", "conditions": [{"parameter": "Play"}]},
                {"from": "Rest", "to": "FlashIncomplete", "conditions": [{"parameter": "Incomplete"}]},
                {"from": "Flash", "to": "Rest", "exitTime": 1.0},
                {"from": "FlashIncomplete", "to": "Rest", "exitTime": 1.0},
            ]}],
        "clips": {"rest": {"length": 0.1, "frames": []}, "flash": flash("Flash"),
                  "flashIncomplete": flash("FlashIncomplete")},
    }


def main():
    body_path = ANIM / "fighter_body.json"
    body = json.loads(body_path.read_text())
    normals.add_normals(body)
    add_damage(body)
    normals.write(body_path, body)
    normals.BODY_ONLY_BOOLS = normals.BODY_ONLY_BOOLS + BODY_ONLY_BOOLS
    normals.write(ANIM / "fighter_head.json", normals.copy_for(body, "head"))
    normals.write(ANIM / "fighter_belt.json", normals.copy_for(body, "belt"))
    normals.write(ANIM / "fighter_charge_ball.json", charge_ball_controller())


if __name__ == "__main__":
    main()
