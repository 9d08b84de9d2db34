#!/usr/bin/env python3
"""add_scene_trigger.py SCENE_FILE OBJECT COMPONENT OPERATION

Makes OBJECT in a copied scene call COMPONENT's OPERATION 0.25 s (real time) after it starts, so a
screenshot can show a panel that only a press would open."""
import json
import sys


def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def main():
    path, name, component, operation = sys.argv[1:5]
    with open(path) as f:
        scene = json.load(f)
    target = next(o for o in walk(scene["objects"]) if o["name"] == name)
    target["components"].append({"type": "Looks", "startParameter": "shot", "startValue": 1, "onRealClock": True,
                                 "looks": [{"parameter": "shot", "value": 1,
                                            "events": [{"at": 0.25, "component": component,
                                                        "operation": operation}]}]})
    with open(path, "w") as f:
        json.dump(scene, f)


if __name__ == "__main__":
    main()
