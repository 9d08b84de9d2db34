#!/usr/bin/env python3
"""Writes the table of object templates in docs/levels.md from assets/templates/: each template a
level's legend or [objects] can name, with its picture, its tag and the settings it comes with.

    tools/template_table.py ROOT            rewrites the table between its markers in docs/levels.md
    tools/template_table.py ROOT --check    exit 1 when the table differs from the templates
"""
import json
import os
import sys

BEGIN = "<!-- templates: begin (tools/template_table.py writes this) -->"
END = "<!-- templates: end -->"

# What each template is for, to a level author. A template missing here fails the check, so a new
# one cannot be shipped undocumented.
MEANING = {
    "wall": "a wall cell; give it `runs` in the legend",
    "blue_wall": "a wall the character passes only while it carries a clone",
    "polu_stena": "a half-wall: open until the character has passed it once, then solid",
    "player": "the character (one per level); it starts white",
    "key": "a key: each opens one lock of every exit",
    "exit_white": "an exit any colour wins through once its locks are open; `Exit.keyStart=N` gives it N locks",
    "exit_green": "a green exit: a red character wins through it, a green one loses, a white one passes",
    "exit_red": "a red exit: a green character wins through it, a red one loses, a white one passes",
    "green_door": "a green door: pushes the character through and makes it green (red after a pill); the colour it would give is fatal in it; unturned it pushes along x, `rotation=90` along y",
    "red_door": "a red door: pushes the character through and makes it red (green after a pill); the colour it would give is fatal in it; unturned it pushes along x, `rotation=90` along y",
    "tabletka": "a pill: swaps the colours the doors give",
    "sterka": "an eraser: rubbed out when the character touches it",
    "sweet": "a candy, for a candies goal",
    "clone": "a clone the character picks up and carries to a hole",
    "hole": "a hole: a carried clone dropped in it counts for a clones goal",
    "book_white": "a white book: taken, it removes every white book wall",
    "book_green": "a green book: taken, it removes every green book wall; a green character loses on it",
    "book_red": "a red book: taken, it removes every red book wall; a red character loses on it",
    "stena_book_white": "a white book wall, removed by a white book",
    "stena_book_green": "a green book wall, removed by a green book",
    "stena_book_red": "a red book wall, removed by a red book",
    "portal_blue1": "end 1 of the blue portal pair: carries any character to end 2",
    "portal_blue2": "end 2 of the blue portal pair: carries any character to end 1",
    "portal_green1": "end 1 of the green pair: carries a white or red character to end 2, not a green one",
    "portal_green2": "end 2 of the green pair: carries a white or red character to end 1, not a green one",
    "portal_red1": "end 1 of the red pair: carries a white or green character to end 2, not a red one",
    "portal_red2": "end 2 of the red pair: carries a white or green character to end 1, not a red one",
    "ghost_portal_blue1": "end 1 of a followers' blue pair: carries a follower (not the character) to end 2",
    "ghost_portal_blue2": "end 2 of a followers' blue pair: carries a follower to end 1",
    "ghost_portal_green1": "end 1 of a followers' green pair",
    "ghost_portal_green2": "end 2 of a followers' green pair",
    "ghost_portal_red1": "end 1 of a followers' red pair",
    "ghost_portal_red2": "end 2 of a followers' red pair",
    "minion_blue": "a blue minion walking its path (`FollowPath.MyPath`): caught by the character",
    "minion_green": "a green minion: caught by a white or red character, fatal to a green one",
    "minion_red": "a red minion: caught by a white or green character, fatal to a red one",
    "pink_monster": "the pink monster on its path: holds keys (`FollowPath.keyStart`), beaten once it holds none",
    "pink_win": "a star: a follower that reaches it kills the character",
    "guide": "the guide that walks the way to the exit after a rewarded advert (the game places it)",
}

# Spawned by the game while it plays, never placed in a level.
SPAWNED = {"death_effect", "key_effect", "lock", "pill_effect_1", "pill_effect_2", "pink_monster_remains",
           "minion_effect_blue", "minion_effect_green", "minion_effect_red"} | {
    "sweet_effect_%d" % i for i in range(7)}

# The platform's own parts of a template (picture, looks, shapes, sound), not the game's settings.
PLATFORM = {"SpriteDisplay", "Looks", "CircleShape", "BoxShape", "PhysicsBody", "SoundPlayer", "ColourMark",
            "Lifetime", "Image", "Text"}


def picture(template):
    for c in template.get("components", []):
        if c.get("type") == "SpriteDisplay" and c.get("sprite"):
            return c["sprite"]
    for child in template.get("children", []):
        found = picture(child)
        if found:
            return found
    return None


def settings(template):
    out = []
    for c in template.get("components", []):
        if c.get("type") in PLATFORM:
            continue
        for field, value in c.items():
            if field == "type":
                continue
            if isinstance(value, bool) or isinstance(value, (int, float)):
                out.append("`%s.%s=%s`" % (c["type"], field, json.dumps(value)))
    return out


def table(root):
    folder = os.path.join(root, "assets", "templates")
    names = sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))
    missing = [n for n in names if n not in MEANING and n not in SPAWNED]
    if missing:
        sys.exit("tools/template_table.py: say what these templates are for (MEANING or SPAWNED): " +
                 ", ".join(missing))
    lines = [BEGIN, "",
             "| picture | template | tag | what it is | settings it comes with |",
             "|---|---|---|---|---|"]
    for name in names:
        if name in SPAWNED:
            continue
        with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
            template = json.load(f)
        sprite = picture(template)
        image = '<img src="../assets/sprites/%s.svg" width="32" alt="%s">' % (sprite, sprite) if sprite else ""
        tag = "`%s`" % template["tag"] if template.get("tag") else ""
        lines.append("| %s | `%s` | %s | %s | %s |" % (image, name, tag, MEANING[name],
                                                       " ".join(settings(template)) or "–"))
    lines += ["", "Made by the game as it plays, never placed: " +
              ", ".join("`%s`" % n for n in names if n in SPAWNED) + ".", "", END]
    return "\n".join(lines)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    doc_path = os.path.join(root, "docs", "levels.md")
    with open(doc_path, encoding="utf-8") as f:
        doc = f.read()
    if BEGIN not in doc or END not in doc:
        sys.exit("%s: the markers of the templates table are missing" % doc_path)
    start, end = doc.index(BEGIN), doc.index(END) + len(END)
    new = doc[:start] + table(root) + doc[end:]
    if "--check" in sys.argv[2:]:
        if new != doc:
            print("%s: the templates table is stale; run tools/template_table.py %s" % (doc_path, root))
            sys.exit(1)
        return
    if new != doc:
        with open(doc_path, "w", encoding="utf-8") as f:
            f.write(new)


if __name__ == "__main__":
    main()
