#!/usr/bin/env python3
"""Writes the assist's call into its controller (assets/anim/fighter_assist.json): "play" shows the
assist and throws its fight stick, and at assist level 2 (the "followup" bool) a second throw
follows. Works on top of scripts/fighter_anim_specials.py (run it first), which owns the plain
throw "throwFS"; this script replaces only its own parameters, states, transitions and clips, so
rerunning it changes nothing.

Run from the repository root: scripts/fighter_anim_assist.py
"""
import json
import pathlib

ASSIST = pathlib.Path(__file__).resolve().parent.parent / "assets" / "anim" / "fighter_assist.json"
IDLE = "AssistIdle"
PARAMETERS = [{"name": "play", "type": "trigger"}, {"name": "followup", "type": "bool"}]
# state: clip, length (s), SpawnFightStick at (s)
STATES = {"A_play": ("assistPlay", 0.9, 0.45), "A_followup": ("assistFollowup", 0.7, 0.35)}
SPRITE = "AssistSprite"  # the assist's picture, shown only while it throws


def add_assist_call(assist):
    names = {p["name"] for p in PARAMETERS}
    assist["parameters"] = [p for p in assist["parameters"] if p["name"] not in names] + PARAMETERS
    layer = assist["layers"][0]
    layer["states"] = [s for s in layer["states"] if s["name"] not in STATES]
    layer["states"] += [{"name": state, "clip": clip} for state, (clip, _, _) in STATES.items()]
    layer["transitions"] = [t for t in layer["transitions"]
                            if t["from"] not in STATES and t["to"] not in STATES]
    layer["transitions"] += [
        {"from": "Any", "to": "A_play", "conditions": [{"parameter": "play"}], "canTransitionToSelf": False},
        {"from": "A_play", "to": "A_followup", "conditions": [{"parameter": "followup", "is": True}],
         "exitTime": 1.0},
        {"from": "A_play", "to": IDLE, "exitTime": 1.0},
        {"from": "A_followup", "to": IDLE, "exitTime": 1.0},
    ]
    for clip, length, throw in STATES.values():
        assist["clips"][clip] = {
            "length": length,
            "events": [{"time": throw, "function": "SpawnFightStick"}],
            "toggles": [{"time": 0.0, "target": "active", "path": SPRITE, "value": True}],
        }
    return assist


if __name__ == "__main__":
    doc = add_assist_call(json.loads(ASSIST.read_text()))
    text = json.dumps(doc, indent=1) + "\n"
    if ASSIST.read_text() != text:
        ASSIST.write_text(text)
