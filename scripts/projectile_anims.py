#!/usr/bin/env python3
"""Writes the controllers of the fighter's thrown things: the fireballs, the assist's fight stick
and the effects service's thrown object. Each file is this script's alone, so a rerun rewrites it
whole and changes nothing."""
import json
import os

ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "anim")


def frames(prefix, count, step):
    return [{"time": round(i * step, 4), "sprite": f"{prefix}_{i}"} for i in range(count)]


def trigger_to(source, target, trigger):
    return {"from": source, "to": target, "conditions": [{"parameter": trigger}]}


# The fireball shows itself, switches its box on as it leaves the hands, flies, and fades out on a
# hit or at the end of its flight; the end of the fade removes the copy.
FIREBALL = {
    "parameters": [{"name": "collide", "type": "trigger"}],
    "layers": [{
        "name": "Base",
        "defaultState": "FB_spawn",
        "states": [
            {"name": "FB_spawn", "clip": "FB_spawn", "loop": False},
            {"name": "FB_fly", "clip": "FB_fly", "loop": True},
            {"name": "FB_collide", "clip": "FB_collide", "loop": False},
        ],
        # Only from the live states: the collide sequences fire "collide" again while fading.
        "transitions": [
            trigger_to("FB_spawn", "FB_collide", "collide"),
            trigger_to("FB_fly", "FB_collide", "collide"),
            {"from": "FB_spawn", "to": "FB_fly", "exitTime": 1.0},
        ],
    }],
    "clips": {
        "FB_spawn": {"length": 0.15, "frames": frames("fireball", 1, 0),
                     "events": [{"time": 0.05, "function": "FireballSpawned"}]},
        "FB_fly": {"length": 0.2, "frames": [{"time": 0.0, "sprite": "fireball_1"},
                                             {"time": 0.1, "sprite": "fireball_2"}]},
        "FB_collide": {"length": 0.8, "frames": frames("fireball_collide", 4, 0.2),
                       "events": [{"time": 0.8, "function": "DestroyNow"}]},
    },
}

# The stick spins with its box on from its first frames; a hit or the end of its flight fades it.
THROWN_STICK = {
    "parameters": [{"name": "destroy", "type": "trigger"}],
    "layers": [{
        "name": "Base",
        "defaultState": "FS_spin",
        "states": [
            {"name": "FS_spin", "clip": "FS_spin", "loop": True},
            {"name": "FS_destroy", "clip": "FS_destroy", "loop": False},
        ],
        "transitions": [trigger_to("FS_spin", "FS_destroy", "destroy")],
    }],
    "clips": {
        "FS_spin": {"length": 0.4, "frames": frames("thrown_stick", 4, 0.1),
                    "events": [{"time": 0.05, "function": "TurnColliderOn"}]},
        "FS_destroy": {"length": 0.8, "frames": frames("thrown_stick_fade", 4, 0.2),
                       "events": [{"time": 0.8, "function": "DestroyNow"}]},
    },
}

# The thrown shell or ball crosses the screen in well under its clip; the clip's end removes it.
THROWN_OBJECT = {
    "parameters": [],
    "layers": [{
        "name": "Base",
        "defaultState": "TO_fly",
        "states": [{"name": "TO_fly", "clip": "TO_fly", "loop": False}],
        "transitions": [],
    }],
    "clips": {"TO_fly": {"length": 0.8, "events": [{"time": 0.8, "function": "DestroyObject"}]}},
}


def write(name, doc):
    path = os.path.join(ANIM, name)
    text = json.dumps(doc, indent=1) + "\n"
    old = open(path).read() if os.path.exists(path) else None
    if old != text:
        with open(path, "w") as out:
            out.write(text)


if __name__ == "__main__":
    write("fireball.json", FIREBALL)
    write("thrown_stick.json", THROWN_STICK)
    write("thrown_object.json", THROWN_OBJECT)
