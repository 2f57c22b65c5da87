#!/usr/bin/env python3
"""Writes the bag's attacks, guards, counters and reels into its body controller.

The timeline of the bag's own moves is authored once, here. The body's controller
(assets/anim/bag_body.controller.json) keeps whatever else it holds (the intro graph and the
hurt reactions, whose any-state transitions stay first); this script replaces only the
parameters, states, transitions and clips it owns, so running it again changes nothing. It also
writes the think box's controller with its memory-attack hint.

Run from the repository root: scripts/bag_anim_attacks.py
"""
import json
import pathlib

ANIM = pathlib.Path("assets/anim")
IDLE = "bagBodyIdle"

ATTACKS = ["lowAtk", "overhead", "duffCity", "smugPunch", "smugPunchLow", "quessira", "quessiraH",
           "grab", "uppercut", "slamAtk", "BlankerRollBl", "FakeOut"]
GUARDS = [("blockingAll", "B_guardAll"), ("blockingHigh", "B_guardHigh"), ("secondHighBl", "B_guardHigh2"),
          ("blockingLow", "B_guardLow"), ("secondLowBl", "B_guardLow2")]
REELS = [("rightParryd", "B_rightParryd"), ("leftParryd", "B_leftParryd"), ("lowParryd", "B_lowParryd"),
         ("clashLow", "B_clashLow"), ("clashDuff", "B_clashDuff"), ("clashOverhead", "B_clashOverhead")]
FEINTS = [("UPFakeStraight", "B_upFakeStraight"), ("UPFakeTop", "B_upFakeTop"), ("UPFakeBot", "B_upFakeBot"),
          ("realUPStraight", "B_upRealStraight"), ("realUPTop", "B_upRealTop"), ("realUPBot", "B_upRealBot")]
BOOLS = ATTACKS + ["fakeUppercut", "grabbed", "blockingHigh", "blockingLow", "blockingLow2", "secondHighBl",
                   "secondLowBl", "blockingAll"] + [b for b, _ in REELS]
TRIGGERS = ["seqStart", "backsway", "counterLow", "counterHigh", "popOff"] + [t for t, _ in FEINTS]
FLOATS = ["dodgeSpeed", "blockAnimSpeed", "uppercutChargeTime"]

S = "BagStrikes/"
C = "BagColliders/"
HURT_OFF = [C + "topHurtBox", C + "bottomHurtBox"]


def box(path, on, off):
    return [(on, path, True), (off, path, False)]


def punish(on, off):
    # The punish box covers the hurt boxes' place, so they step aside while it is up.
    return box(C + "punishedHurtBox", on, off) + [k for p in HURT_OFF for k in box(p, on, off)]


def done(t):
    return (t, "SendAttackDone", {"int": 0})


# state: (clip length s, events [(time, function, arg)], toggles [(time, path, value)])
ATTACK_CLIPS = {
    "B_lowAtk": (0.70, [done(0.60)], box(S + "attackingLowLight", 0.30, 0.40) + box(S + "clashBox", 0.22, 0.40)),
    "B_overhead": (0.90, [done(0.80)], box(S + "attackingH", 0.45, 0.55) + box(S + "clashBoxHigh2", 0.38, 0.55)),
    "B_duffCity": (0.70, [done(0.60)], box(S + "attackingL", 0.30, 0.40) + box(S + "clashBoxHigh", 0.22, 0.40)),
    "B_smugPunch": (0.60, [(0.30, "Attack", {"int": 0}), done(0.50)], []),
    "B_smugPunchLow": (0.70, [done(0.60)], box(S + "attackingLow", 0.35, 0.45)),
    "B_quessira": (0.60, [done(0.50)], box(S + "attackingLLight", 0.30, 0.40)),
    "B_quessiraH": (0.80, [done(0.70)], box(S + "attackingLHeavy", 0.40, 0.50)),
    "B_slamAtk": (1.30, [(0.0, "ArmoredAtk", {"int": 1}), (0.80, "ArmoredAtk", {"int": 0}),
                         (0.80, "PunishFramesBegin", {}), done(1.20)],
                  box(S + "attackingH", 0.60, 0.70) + punish(0.80, 1.25)),
    "B_BlankerRollBl": (1.30, [(0.0, "ArmoredAtk", {"int": 1}), (0.80, "ArmoredAtk", {"int": 0}),
                               (0.80, "PunishFramesBegin", {}), done(1.20)],
                        box(S + "attackingLow", 0.60, 0.70) + punish(0.80, 1.25)),
    "B_FakeOut": (0.60, [done(0.50)], []),
    "B_grab": (0.90, [done(0.80)], box(S + "grabHitBox", 0.30, 0.45)),
    "B_uppercut": (0.70, [(0.35, "PunishFramesBegin", {}), done(0.60)],
                   box(S + "attackingR", 0.15, 0.25) + punish(0.35, 0.65)),
}
STATE_OF = {a: "B_" + a for a in ATTACKS}
STATE_OF["uppercut"] = "BuppercutWindup"
REAL_BOXES = {"B_upRealStraight": "attackingR", "B_upRealTop": "attackingLHeavy", "B_upRealBot": "attackingLow"}


def t_true(p):
    return {"parameter": p, "is": True}


def t_false(p):
    return {"parameter": p, "is": False}


def trig(p):
    return {"parameter": p}


def to(frm, dst, conds=None, exit_time=None):
    out = {"from": frm, "to": dst}
    if conds:
        out["conditions"] = conds
    if exit_time is not None:
        out["exitTime"] = exit_time
    return out


def release(frm, own, guards=False):
    """Leaves a held state once its bools drop: to the first raised attack, else to idle."""
    own = own if isinstance(own, list) else [own]
    drop = [t_false(p) for p in own]
    out = []
    if guards:
        out += [to(frm, st, drop + [t_true(b)]) for b, st in GUARDS if b not in own]
    out += [to(frm, STATE_OF[a], drop + [t_true(a)]) for a in ATTACKS]
    out.append(to(frm, IDLE, drop))
    return out


def reels(frm):
    return [to(frm, st, [t_true(b)]) for b, st in REELS]


def feint_exits(frm):
    return [to(frm, st, [trig(t)]) for t, st in FEINTS]


# Poses of the bag's art that these clips borrow until it draws poses of their own.
GUARD_POSE, LUNGE_POSE, REEL_POSE, LEAD_POSE = "bag_idle2", "bag_dashOut", "bag_resetHitHigh", "bag_intro2"


def pose(name):
    if name.startswith("B_guard"):
        return GUARD_POSE
    if name in {"B_backsway", "B_popOff"} or name in {st for _, st in REELS}:
        return REEL_POSE
    if name in {"B_preSequence", "BuppercutWindup", "B_upHold"} or name.startswith("B_upFake"):
        return LEAD_POSE
    return LUNGE_POSE


def clip(name, length, events=(), toggles=(), loop=False):
    frames = [{"time": 0, "sprite": pose(name)}]
    out = {"length": length, "frames": frames}
    if events:
        out["events"] = [dict({"time": t, "function": f}, **arg) for t, f, arg in events]
    if toggles:
        out["toggles"] = [{"time": t, "path": p, "target": "collider", "value": v} for t, p, v in toggles]
    return out


def build():
    states, clips, trans = [], {}, []

    def add(name, length, events=(), toggles=(), speed="transitionSpeed", loop=False):
        st = {"name": name, "clip": name, "speedParameter": speed}
        if loop:
            st["loop"] = True
        states.append(st)
        clips[name] = clip(name, length, events, toggles, loop)

    # From idle, in this order: counters, the sway, the guards, the attacks, the lead-in, the taunt.
    trans += [to(IDLE, "B_supPunch", [trig("counterLow")]), to(IDLE, "B_dropKick", [trig("counterHigh")]),
              to(IDLE, "B_backsway", [trig("backsway")])]
    trans += [to(IDLE, st, [t_true(b)]) for b, st in GUARDS]
    trans += [to(IDLE, STATE_OF[a], [t_true(a)]) for a in ATTACKS]
    trans += [to(IDLE, "B_preSequence", [trig("seqStart")]), to(IDLE, "B_popOff", [trig("popOff")])]

    for name, (length, events, toggles) in ATTACK_CLIPS.items():
        add(name, length, events, toggles, speed="bagStartupSpeed")
    for a in ATTACKS:
        st = STATE_OF[a]
        if a == "uppercut":
            continue
        if a == "grab":
            trans.append(to(st, "B_grabThrow", [t_true("grabbed")]))
        trans += release(st, a) + reels(st)
    add("B_grabThrow", 1.50, [done(1.40)], [], speed="bagStartupSpeed")
    trans += release("B_grabThrow", ["grabbed", "grab"]) + reels("B_grabThrow")
    trans += release("B_uppercut", "uppercut") + reels("B_uppercut")

    # The uppercut: windup, then the real blow or the feint's hold, fakes and real blows.
    add("BuppercutWindup", 1.20, speed="uppercutChargeTime")
    trans += [to("BuppercutWindup", IDLE, [t_false("uppercut")])] + feint_exits("BuppercutWindup")
    trans += [to("BuppercutWindup", "B_uppercut", [t_false("fakeUppercut")], 1.0),
              to("BuppercutWindup", "B_upHold", [t_true("fakeUppercut")], 1.0)]
    add("B_upHold", 0.20, loop=True)
    trans += [to("B_upHold", IDLE, [t_false("uppercut")])] + feint_exits("B_upHold")
    for _, st in FEINTS[:3]:
        add(st, 0.40, [(0.35, "NextUppercut", {})])
        trans += [to(st, IDLE, [t_false("uppercut")])] + feint_exits(st) + [to(st, "B_upHold", None, 1.0)]
    for _, st in FEINTS[3:]:
        add(st, 0.60, [(0.35, "PunishFramesBegin", {})], box(S + REAL_BOXES[st], 0.15, 0.25), speed="bagStartupSpeed")
        trans += release(st, "uppercut") + reels(st)

    # Guards hold while their bool is up.
    guard_keys = {
        "B_guardHigh": [(0.0, C + "blockBox", True), (0.0, C + "topHurtBox", False)],
        "B_guardHigh2": [(0.0, C + "blockBox", True), (0.0, C + "topHurtBox", False)],
        "B_guardLow": [(0.0, C + "bottomBlockBox", True), (0.0, C + "bottomHurtBox", False)],
        "B_guardLow2": [(0.0, C + "bottomBlockBox", True), (0.0, C + "bottomHurtBox", False)],
        "B_guardAll": [(0.0, C + "blockAllBox", True)] + [(0.0, p, False) for p in HURT_OFF],
    }
    for b, st in GUARDS:
        add(st, 0.20, [], guard_keys[st], speed="blockAnimSpeed" if st == "B_guardHigh" else "transitionSpeed")
        trans += release(st, b, guards=True)

    # Clip-length moves back to idle.
    add("B_backsway", 0.50, [], [k for p in HURT_OFF for k in box(p, 0.05, 0.45)], speed="dodgeSpeed")
    add("B_supPunch", 0.70, [(0.45, "SetSupPunish", {})], box(S + "attackingLow", 0.25, 0.35))
    add("B_dropKick", 0.80, [(0.55, "SetDropKickPunish", {})], box(S + "attackingH", 0.30, 0.40))
    add("B_preSequence", 1.00, [(0.85, "SendPreSeqDone", {})])
    add("B_popOff", 1.00)
    for st in ["B_backsway", "B_supPunch", "B_dropKick", "B_preSequence", "B_popOff"]:
        trans.append(to(st, IDLE, None, 1.0))

    # Reels and clashes count the cut blow as ended and hold while their bool is up.
    for b, st in REELS:
        add(st, 0.20, [done(0.0)])
        trans += release(st, b)
    return states, clips, trans


def apply(body):
    states, clips, trans = build()
    mine = {s["name"] for s in states}
    params = {p: "bool" for p in BOOLS} | {p: "trigger" for p in TRIGGERS} | {p: "float" for p in FLOATS}
    body["parameters"] = [p for p in body["parameters"] if p["name"] not in params]
    for name, kind in params.items():
        body["parameters"].append({"name": name, "type": kind, "default": 1.0} if kind == "float"
                                  else {"name": name, "type": kind})
    layer = body["layers"][0]
    layer["states"] = [s for s in layer["states"] if s["name"] not in mine] + states
    layer["transitions"] = [t for t in layer["transitions"]
                            if t["from"] not in mine and not (t["from"] == IDLE and t["to"] in mine)] + trans
    for name in mine:
        body["clips"].pop(name, None)
    body["clips"].update(clips)


def think_box():
    return {
        "parameters": [{"name": "onetwothree", "type": "trigger"}],
        "layers": [{
            "name": "Base",
            "defaultState": "thinkIdle",
            "states": [{"name": "thinkIdle", "clip": "thinkIdle", "loop": True},
                       {"name": "thinkHint", "clip": "thinkHint"}],
            "transitions": [{"from": "thinkIdle", "to": "thinkHint", "conditions": [{"parameter": "onetwothree"}]},
                            {"from": "thinkHint", "to": "thinkIdle", "exitTime": 1.0}],
        }],
        "clips": {
            "thinkIdle": {"length": 1.0, "frames": [{"time": 0, "sprite": "think_idle"}]},
            "thinkHint": {"length": 1.2, "frames": [{"time": 0, "sprite": "think_idle"}],
                          "toggles": [{"time": 0.0, "path": "hint123", "target": "active", "value": True}]},
        },
    }


def write(path, data):
    path.write_text(json.dumps(data, indent=1) + "\n")


def main():
    body_path = ANIM / "bag_body.controller.json"
    body = json.loads(body_path.read_text())
    apply(body)
    write(body_path, body)
    write(ANIM / "think_box.controller.json", think_box())


if __name__ == "__main__":
    main()
