#!/usr/bin/env python3
"""Writes the ground normals into the fighter's three controllers.

The timeline of the eight normals is authored once, here. The body's controller
(assets/anim/fighter_body.json) keeps whatever else it holds (the intro graph and the
states later moves add); this script replaces only the normals' parameters, states,
transitions and clips in it, and then writes the head's and belt's controllers as copies
of the body's with their own sprite names and without the hitbox keys, so the three
always share one graph, one set of clip lengths and one event list.

Run from the repository root: scripts/fighter_anim_normals.py
"""
import json
import pathlib

ANIM = pathlib.Path("assets/anim")
FRAME = 0.05  # s per placeholder sprite frame

BOOLS = ["LP", "2LP", "LK", "2LK", "MP", "MK", "HP", "HK", "TwistKickCombo"]
BODY_ONLY_BOOLS = ["secondKick", "secondPunch"]
# The order a free controller takes the first raised move in.
ENTRY_ORDER = ["HP", "HK", "MP", "MK", "2LP", "2LK", "LP", "LK"]
# Early switches of a move while its own bool still holds.
SUCCESSORS = {
    "LP": ["2LP", "MP"],
    "LK": ["2LK", "MK", "LP"],
    "MP": ["HP", "HK", "LK"],
    "MK": ["HK", "HP"],
}

# move: (length s, [(time, event, phase)], (hitbox object, on, off))
MOVES = {
    "LP": (0.45, [(0.05, "LP", 0), (0.20, "LP", 1), (0.30, "LP", 2), (0.40, "LP", 3)], ("HitLP", 0.10, 0.20)),
    "2LP": (0.40, [(0.18, "Cancellable", 1), (0.28, "Cancellable", 0), (0.35, "LP", 3)], ("HitLP", 0.08, 0.18)),
    "LK": (0.45, [(0.05, "LK", 0), (0.20, "LK", 1), (0.30, "LK", 2), (0.40, "LK", 3)], ("HitLK", 0.10, 0.20)),
    "2LK": (0.40, [(0.18, "Cancellable", 1), (0.28, "Cancellable", 0), (0.35, "LK", 3)], ("HitLK", 0.08, 0.18)),
    "MP": (0.50, [(0.05, "MP", 0), (0.15, "MP", 4), (0.25, "MP", 1), (0.35, "MP", 2), (0.45, "MP", 3)],
           ("HitLP", 0.15, 0.25)),
    "MK": (0.50, [(0.05, "MK", 0), (0.25, "MK", 1), (0.35, "MK", 2), (0.45, "MK", 3)], ("HitLK", 0.15, 0.25)),
    "HP": (0.60, [(0.05, "HP", 0), (0.30, "HP", 1), (0.40, "HP", 2), (0.55, "HP", 3)], ("HitHP", 0.20, 0.30)),
    "HK": (0.60, [(0.05, "HK", 0), (0.30, "HK", 1), (0.40, "HK", 2), (0.55, "HK", 3)], ("HitHK", 0.20, 0.30)),
}
IDLE_STATE = "Pidle"
IDLE_CLIP = "idle"


def state(move):
    return "P_" + move


def clip_name(move):
    return "normal_" + move


def is_true(p):
    return {"parameter": p, "is": True}


def is_false(p):
    return {"parameter": p, "is": False}


def transitions():
    out = [{"from": IDLE_STATE, "to": state(m), "conditions": [is_true(m)]} for m in ENTRY_ORDER]
    for move in ENTRY_ORDER:
        for nxt in SUCCESSORS.get(move, []):
            out.append({"from": state(move), "to": state(nxt), "conditions": [is_true(move), is_true(nxt)]})
        for nxt in ENTRY_ORDER:
            if nxt != move:
                out.append({"from": state(move), "to": state(nxt), "conditions": [is_false(move), is_true(nxt)]})
        out.append({"from": state(move), "to": IDLE_STATE, "conditions": [is_false(move)]})
    return out


def clip(move, hitboxes):
    length, events, (box, on, off) = MOVES[move]
    frames = [{"time": round(i * FRAME, 4), "sprite": f"fighter_{move}_{i}"} for i in range(int(length / FRAME + 1e-6))]
    out = {"length": length, "frames": frames,
           "events": [{"time": t, "function": f, "int": p} for t, f, p in events]}
    if hitboxes:
        out["toggles"] = [{"time": on, "path": box, "target": "collider", "value": True},
                          {"time": off, "path": box, "target": "collider", "value": False}]
    return out


def add_normals(body):
    mine_params = set(BOOLS + BODY_ONLY_BOOLS)
    body["parameters"] = [p for p in body["parameters"] if p["name"] not in mine_params]
    body["parameters"] += [{"name": n, "type": "bool"} for n in BOOLS + BODY_ONLY_BOOLS]
    layer = body["layers"][0]
    mine_states = {state(m) for m in MOVES}
    layer["states"] = [s for s in layer["states"] if s["name"] not in mine_states]
    layer["states"] += [{"name": state(m), "clip": clip_name(m)} for m in ENTRY_ORDER]
    layer["transitions"] = [t for t in layer["transitions"]
                            if t["from"] not in mine_states and not (t["from"] == IDLE_STATE and t["to"] in mine_states)]
    layer["transitions"] += transitions()
    for m in MOVES:
        body["clips"][clip_name(m)] = clip(m, hitboxes=True)
    idle = body["clips"][IDLE_CLIP]
    idle["events"] = [{"time": 0.0, "function": "Idle"}]


def copy_for(body, part):
    out = json.loads(json.dumps(body))
    out["parameters"] = [p for p in out["parameters"] if p["name"] not in BODY_ONLY_BOOLS]
    for c in out["clips"].values():
        c.pop("toggles", None)
        for f in c.get("frames", []):
            f["sprite"] = f["sprite"].replace("fighter_", f"fighter_{part}_", 1)
    return out


def own_parameters(body, groups):
    """Replaces a script's own parameters: `groups` is [(type, names)], written in that order."""
    mine = {n for _, names in groups for n in names}
    body["parameters"] = [p for p in body["parameters"] if p["name"] not in mine]
    for kind, names in groups:
        body["parameters"] += [{"name": n, "type": kind} for n in names]


def own_states(layer, states):
    """Replaces a script's own states from its table {state: (clip, length, loop, ...)}."""
    layer["states"] = [s for s in layer["states"] if s["name"] not in states]
    for name, (clip_name, _, loop, *_) in states.items():
        state = {"name": name, "clip": clip_name}
        if loop:
            state["loop"] = True
        layer["states"].append(state)


def write(path, data):
    path.write_text(json.dumps(data, indent=1) + "\n")


def main():
    body_path = ANIM / "fighter_body.json"
    body = json.loads(body_path.read_text())
    add_normals(body)
    write(body_path, body)
    write(ANIM / "fighter_head.json", copy_for(body, "head"))
    write(ANIM / "fighter_belt.json", copy_for(body, "belt"))


if __name__ == "__main__":
    main()
