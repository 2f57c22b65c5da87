#!/usr/bin/env python3
"""Writes the bag's mode poses into its body controller: the rage exit and its out pose, the
exam dash-out, the angry flash, the stone-up, the two celebrations and the get-up.

The body controller (assets/anim/bag_body.controller.json) keeps everything else it holds; this
script replaces only the parameters, states, transitions and clips it owns, so running it again
changes nothing. Its any-state transitions go after every other any-state transition, so a hurt
is taken first and only delays the rage exit (the trigger waits for the next update).

When the controller already has a "B_jumpIn" state (the bag's jump back in), the out pose leaves
through it; otherwise it lands straight in idle.

Run from the repository root: scripts/bag_anim_modes.py
"""
import json
import pathlib

ANIM = pathlib.Path("assets/anim")
BODY = ANIM / "bag_body.controller.json"
IDLE = "bagBodyIdle"
ANY = "Any"
HURT_BOXES = ["BagColliders/topHurtBox", "BagColliders/bottomHurtBox"]

TRIGGERS = ["rage", "AngryNow", "rockUp", "dashOut", "jumpIn"]
BOOLS = ["celebrationA", "celebrationB", "frontSwayBl", "getBackUp"]

# Poses borrowed from the bag's art until it draws poses of its own.
OUT_POSE, ANGRY_POSE, STONE_POSE, CHEER_POSE = "bag_dashOut", "bag_resetHitHigh", "bag_intro2", "bag_idle2"


def untouchable():
    """The hurt boxes stay off for the whole state: the bag is out of the fight."""
    return [{"time": 0.0, "path": p, "target": "collider", "value": False} for p in HURT_BOXES]


def clip(length, sprite, events=(), toggles=()):
    out = {"length": length, "frames": [{"time": 0, "sprite": sprite}]}
    if events:
        out["events"] = list(events)
    if toggles:
        out["toggles"] = list(toggles)
    return out


def build(has_jump_in):
    states = [
        {"name": "BRage", "clip": "BRage"},
        {"name": "B_out", "clip": "B_out", "loop": True},
        {"name": "B_dashOut", "clip": "dashOut"},
        {"name": "B_angry", "clip": "B_angry"},
        {"name": "B_rockUp", "clip": "B_rockUp"},
        {"name": "B_celebrationA", "clip": "B_celebrationA", "loop": True},
        {"name": "B_celebrationB", "clip": "B_celebrationB", "loop": True},
        {"name": "B_getUp", "clip": "B_getUp"},
    ]
    clips = {
        "BRage": clip(1.2, ANGRY_POSE, toggles=untouchable()),
        "B_out": clip(1.0, OUT_POSE, toggles=untouchable()),
        # Holds its last frame: the exam's bag never comes back from its dash.
        "dashOut": clip(0.8, OUT_POSE, toggles=untouchable()),
        "B_angry": clip(1.0, ANGRY_POSE),
        "B_rockUp": clip(1.0, STONE_POSE, events=[{"time": 0.8, "function": "TurnRock"}]),
        "B_celebrationA": clip(1.0, CHEER_POSE),
        "B_celebrationB": clip(1.0, ANGRY_POSE),
        "B_getUp": clip(0.6, STONE_POSE),
    }
    back_in = "B_jumpIn" if has_jump_in else IDLE
    any_transitions = [
        {"from": ANY, "to": "BRage", "conditions": [{"parameter": "rage"}]},
        {"from": ANY, "to": "B_dashOut", "conditions": [{"parameter": "dashOut"}]},
        {"from": ANY, "to": "B_angry", "conditions": [{"parameter": "AngryNow"}]},
    ]
    transitions = [
        {"from": "BRage", "to": "B_out", "exitTime": 1.0},
        {"from": "B_out", "to": back_in, "conditions": [{"parameter": "jumpIn"}]},
        {"from": "B_angry", "to": IDLE, "exitTime": 1.0},
        {"from": IDLE, "to": "B_rockUp", "conditions": [{"parameter": "rockUp"}]},
        {"from": "B_rockUp", "to": IDLE, "exitTime": 1.0},
        {"from": IDLE, "to": "B_celebrationA", "conditions": [{"parameter": "celebrationA", "is": True}]},
        {"from": "B_celebrationA", "to": IDLE, "conditions": [{"parameter": "celebrationA", "is": False}]},
        {"from": IDLE, "to": "B_celebrationB", "conditions": [{"parameter": "celebrationB", "is": True}]},
        {"from": "B_celebrationB", "to": IDLE, "conditions": [{"parameter": "celebrationB", "is": False}]},
        # The knock-down's own get-up raises "getBackUp" alone; only the scripted get-up sways.
        {"from": IDLE, "to": "B_getUp",
         "conditions": [{"parameter": "getBackUp", "is": True}, {"parameter": "frontSwayBl", "is": True}]},
        {"from": "B_getUp", "to": IDLE, "conditions": [{"parameter": "getBackUp", "is": False}]},
    ]
    return states, clips, any_transitions, transitions


def mine(t, owned):
    if t["from"] in owned:
        return True
    if t["from"] == ANY and t["to"] in owned:
        return True
    return t["from"] == IDLE and t["to"] in owned


def apply(body):
    layer = body["layers"][0]
    has_jump_in = any(s["name"] == "B_jumpIn" for s in layer["states"])
    states, clips, any_transitions, transitions = build(has_jump_in)
    owned = {s["name"] for s in states}
    known = {p["name"] for p in body["parameters"]}
    for name in TRIGGERS:
        if name not in known:
            body["parameters"].append({"name": name, "type": "trigger"})
    for name in BOOLS:
        if name not in known:
            body["parameters"].append({"name": name, "type": "bool"})
    layer["states"] = [s for s in layer["states"] if s["name"] not in owned] + states
    kept = [t for t in layer["transitions"] if not mine(t, owned)]
    last_any = max((i for i, t in enumerate(kept) if t["from"] == ANY), default=-1)
    layer["transitions"] = kept[:last_any + 1] + any_transitions + kept[last_any + 1:] + transitions
    body["clips"].update(clips)


def main():
    body = json.loads(BODY.read_text())
    apply(body)
    BODY.write_text(json.dumps(body, indent=1) + "\n")


if __name__ == "__main__":
    main()
