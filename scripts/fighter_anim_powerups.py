#!/usr/bin/env python3
"""Writes the power-up states into the fighter's controllers: the assist call, the flask, and the
shell (raise, the two guards, the throw).

Runs on top of scripts/fighter_anim_normals.py and scripts/fighter_anim_damage.py (it writes
their parts first, like the damage script does, so one run leaves all three controllers whole);
it replaces only its own parameters, states, transitions and clips, so rerunning it changes
nothing. Its any-state transitions go after the hurts, so a hurt still wins.

It also adds the clips' sprite rows to assets/sprites/fighter/sprites.json (body, head, belt) and
their poses to assets/art/fighter_poses.json, where they are missing.

Run from the repository root: scripts/fighter_anim_powerups.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import fighter_anim_damage as damage  # noqa: E402
import fighter_anim_normals as normals  # noqa: E402

ANIM = normals.ANIM
IDLE = normals.IDLE_STATE
FRAMES_PER_CLIP = 2
SPRITES = pathlib.Path("assets/sprites/fighter/sprites.json")
POSES = pathlib.Path("assets/art/fighter_poses.json")

TRIGGERS = ["AssistCall", "Special", "ShieldTr", "ShieldUp", "ShieldDown", "Throw"]
SHIELDED = "Shielded"  # the damage script's bool
BLOCK_BOX = "BlockBox"

# state: (clip, length s, loop, events [(time, function, int)], box on from (None: not keyed))
STATES = {
    "P_assistCall": ("assistCall", 0.5, False, [], None),
    "P_drink": ("drink", 0.6, False, [], None),
    "P_shieldRaise": ("shieldRaise", 0.2, False, [], 0.05),
    "PShielded": ("shielded", 0.5, True, [], 0.0),
    "PshieldUp": ("shieldUp", 0.5, True, [], 0.0),
    "P_shieldThrow": ("shieldThrow", 0.5, False, [(0.15, "ThrowObject", 0)], None),
}
# Poses per clip frame, from the pose table's named poses.
CLIP_POSES = {
    "assistCall": [[0, "salute"], [0.25, "cheer"]],
    "drink": [[0, "idle"], [0.3, "cheer"]],
    "shieldRaise": [[0, "idle"], [0.1, "guard"]],
    "shielded": [[0, "guard"], [0.25, "guard"]],
    "shieldUp": [[0, "guard_high"], [0.25, "guard_high"]],
    "shieldThrow": [[0, "hp_wind"], [0.25, "hp"]],
}
ANY_STATE_TRIGGER = [("AssistCall", "P_assistCall"), ("Special", "P_drink"), ("ShieldTr", "P_shieldRaise"),
                     ("Throw", "P_shieldThrow"), ("ShieldUp", "PshieldUp"), ("ShieldDown", "PShielded")]
PLACEHOLDER = {"size": [1.6, 3.4], "pivot": [0.5, 0.0], "placeholderColor": [0.35, 0.55, 0.95]}


def transitions():
    out = [{"from": "Any", "to": to, "conditions": [{"parameter": p}], "canTransitionToSelf": False}
           for p, to in ANY_STATE_TRIGGER]
    for state in ("P_assistCall", "P_drink", "P_shieldThrow"):
        out.append({"from": state, "to": IDLE, "exitTime": 1.0})
    out.append({"from": "P_shieldRaise", "to": "PShielded", "exitTime": 1.0})
    out.append({"from": IDLE, "to": "PShielded", "conditions": [{"parameter": SHIELDED, "is": True}]})
    for guard in ("PShielded", "PshieldUp"):
        out.append({"from": guard, "to": IDLE, "conditions": [{"parameter": SHIELDED, "is": False}]})
    return out


def clip(name, length, loop, events, box_on):
    step = length / FRAMES_PER_CLIP
    out = {"length": length,
           "frames": [{"time": round(i * step, 4), "sprite": f"fighter_{name}_{i}"} for i in range(FRAMES_PER_CLIP)],
           "events": [{"time": t, "function": f, "int": i} for t, f, i in events]}
    if box_on is not None:
        out["toggles"] = [{"time": box_on, "path": BLOCK_BOX, "target": "collider", "value": True}]
    return out


def add_powerups(body):
    normals.own_parameters(body, [("trigger", TRIGGERS)])
    layer = body["layers"][0]
    normals.own_states(layer, STATES)
    layer["transitions"] = [t for t in layer["transitions"] if t["from"] not in STATES and t["to"] not in STATES]
    layer["transitions"] += transitions()
    for clip_name, length, loop, events, box_on in STATES.values():
        body["clips"][clip_name] = clip(clip_name, length, loop, events, box_on)


def add_sprite_rows(clip_names=None):
    """Adds the placeholder rows of these clips (by default this script's own)."""
    text = SPRITES.read_text()
    data = json.loads(text)
    have = {row["name"] for row in data["sprites"]}
    missing = []
    for clip_name in clip_names if clip_names is not None else [s[0] for s in STATES.values()]:
        for part in ("", "head_", "belt_"):
            for i in range(FRAMES_PER_CLIP):
                name = f"fighter_{part}{clip_name}_{i}"
                if name not in have:
                    missing.append(name)
    if not missing:
        return
    # One row a line, like the rest of the manifest, before its closing lines.
    rows = ",\n".join("    " + json.dumps({"name": n, **PLACEHOLDER}) for n in missing)
    head, tail = text.rstrip().rsplit("]", 1)
    SPRITES.write_text(head.rstrip() + ",\n" + rows + "\n  ]" + tail + "\n")


def add_poses(clip_poses=None):
    """Adds the pose rows of these clips (by default this script's own) where missing."""
    clip_poses = CLIP_POSES if clip_poses is None else clip_poses
    data = json.loads(POSES.read_text())
    changed = False
    for clip_name, frames in clip_poses.items():
        if clip_name not in data["clips"]:
            data["clips"][clip_name] = frames
            changed = True
    if changed:
        text = POSES.read_text()
        # Keep the file's own layout: add each clip row after the last clip row.
        marker = '  "clips": {\n'
        start = text.index(marker) + len(marker)
        rows = "".join(f'    "{c}": {json.dumps(f)},\n' for c, f in clip_poses.items() if f'    "{c}":' not in text)
        POSES.write_text(text[:start] + rows + text[start:])


def main():
    body_path = ANIM / "fighter_body.json"
    body = json.loads(body_path.read_text())
    normals.add_normals(body)
    damage.add_damage(body)
    add_powerups(body)
    normals.write(body_path, body)
    normals.BODY_ONLY_BOOLS = normals.BODY_ONLY_BOOLS + damage.BODY_ONLY_BOOLS
    normals.write(ANIM / "fighter_head.json", normals.copy_for(body, "head"))
    normals.write(ANIM / "fighter_belt.json", normals.copy_for(body, "belt"))
    add_sprite_rows()
    add_poses()


if __name__ == "__main__":
    main()
