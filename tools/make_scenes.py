#!/usr/bin/env python3
"""Writes the menu scenes, the level template scenes and the build list (assets/scenes*, scenes.json).

Run again after editing: python3 tools/make_scenes.py
"""
import json
import os

import dialogue_texts as texts

ROOT = os.environ.get("TINT_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WHITE = "#ffffff"
CAMERA = "Main Camera"

START, CLASSIC_MENU, HARDER_MENU, TRAINING, SHOP, SETTINGS, HELP = 0, 1, 2, 3, 4, 5, 6


# ---- building blocks ----

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "UiRect", "anchor": list(anchor), "position": list(pos), "size": list(size)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def ui(name, anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), components=(), children=(), pivot=None, **keys):
    o = {"name": name}
    o.update(keys)
    o["components"] = [rect(anchor, pos, size, pivot)] + list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite, color=None, **fields):
    c = {"type": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    c.update(fields)
    return c


def text(value, size=48, color=WHITE, align=None, font=None):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color}
    if align:
        c["align"] = align
    if font:
        c["font"] = font
    return c


def button(component, operation, argument=None, target=CAMERA):
    c = {"type": "Button", "target": target, "component": component, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def icon_button(name, icon, component, operation, argument=None, pos=(0, 0), size=140, anchor=(0.5, 0.5),
                target=CAMERA, children=(), pivot=None):
    return ui(name, anchor, pos, (size, size), [image(icon), button(component, operation, argument, target)],
              children, pivot)


def label(name, value, pos=(0, 0), size=(600, 90), font_size=48, anchor=(0.5, 0.5), color=WHITE, extra=()):
    return ui(name, anchor, pos, size, [text(value, font_size, color)] + list(extra))


def canvas(name="Canvas", children=(), order=0):
    return {"name": name, "components": [{"type": "Canvas", "order": order}, {"type": "CanvasInput"}],
            "children": list(children)}


def camera(components, children=(), background=None):
    cam = {"type": "Camera", "halfHeight": 5.4}
    if background:
        cam["background"] = background
    o = {"name": CAMERA, "tag": "MainCamera", "position": [0, 0, -10],
         "components": [cam, {"type": "ScreenAnchors"}] + list(components)}
    if children:
        o["children"] = list(children)
    return o


def backdrop(sprite):
    return ui("Background", size=(1920, 1080), components=[image(sprite)])


def write(relative, doc):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def menu_camera(extra=()):
    return camera([{"type": "Save"}, {"type": "Pause_Menu"}] + list(extra))


def home_button(scene=START):
    return icon_button("Home", "icon_home", "Pause_Menu", "MenuMenu", scene, pos=(40, -40), anchor=(0, 1),
                       pivot=(0, 1))


# ---- the start scene: loader and main menu ----

def start_scene():
    main_column = [
        icon_button("Play", "icon_play", "Levels", "GoToLevel", pos=(0, 80), size=240),
        icon_button("LevelMenu", "icon_menu", "Pause_Menu", "MenuMenu", CLASSIC_MENU, pos=(-300, -160)),
        icon_button("HarderMenu", "level_harder_current", "Pause_Menu", "MenuMenu", HARDER_MENU, pos=(-100, -160)),
        icon_button("Missions", "clock", "MenuMissions", "Show", pos=(100, -160), target="MissionsPanel"),
        icon_button("Shop", "icon_shop", "Pause_Menu", "MenuInfo", SHOP, pos=(300, -160), children=[
            ui("Badge", (1, 1), (-10, -10), (64, 64), [image("badge_circle")], [
                label("Count", "0", size=(64, 64), font_size=36)])]),
    ]
    corner = [
        icon_button("Settings", "icon_settings", "Pause_Menu", "MenuInfo", SETTINGS, pos=(-40, -40),
                    anchor=(1, 1), pivot=(1, 1), size=120),
        icon_button("Help", "icon_help", "Pause_Menu", "MenuInfo", HELP, pos=(-180, -40), anchor=(1, 1),
                    pivot=(1, 1), size=120),
        ui("Language", (1, 1), (-320, -40), (120, 120), [image("button"), button("Pause_Menu", "Language")],
           [label("Label", "RU", size=(120, 120), font_size=48)], pivot=(1, 1)),
    ]
    missions_body = ui("Body", size=(900, 620), active=False, components=[image("panel")], children=[
        ui("Clock", pos=(-200, 130), size=(160, 160), components=[image("clock")]),
        label("Seconds", "75", pos=(20, 130), size=(240, 120), font_size=96),
        ui("Life1", pos=(-120, -40), size=(110, 110), components=[image("life_heart")]),
        ui("Life2", pos=(0, -40), size=(110, 110), components=[image("life_heart")]),
        ui("Life3", pos=(120, -40), size=(110, 110), components=[image("life_heart")]),
        icon_button("Go", "icon_play", "MenuMissions", "Go", 0, pos=(-100, -210), target="MissionsPanel"),
        icon_button("Close", "icon_close", "MenuMissions", "Show", pos=(100, -210), target="MissionsPanel"),
    ])
    missions_panel = {
        "name": "MissionsPanel",
        "components": [
            rect(size=(900, 620)),
            {"type": "Looks", "looks": [
                {"parameter": "can", "value": 1, "events": [{"component": "PanelSwitch", "operation": "Open"}]},
                {"parameter": "can", "value": 0, "events": [{"component": "PanelSwitch", "operation": "Close"}]}]},
            {"type": "PanelSwitch", "panel": "./Body"},
            {"type": "MenuMissions", "anim": ".", "player": "MenuPlayer"},
        ],
        "children": [missions_body],
    }
    menu_player = ui("MenuPlayer", pos=(-620, 80), size=(260, 260), components=[image("skin_0")],
                     children=[ui("Eyes", size=(260, 260), components=[image("eyes")])])
    progress = ui("Progress", (0.5, 1), (0, -230), (600, 90),
                  [text("1/160", 64), {"type": "MenuLevelText", "text": "."}], pivot=(0.5, 1))
    ui_root = canvas(children=[
        backdrop("background_menu"),
        label("Title", "tintmaze", pos=(0, -50), size=(1200, 180), font_size=140, anchor=(0.5, 1)),
        progress, menu_player] + main_column + corner + [missions_panel])
    ui_root["children"][1]["components"][0]["pivot"] = [0.5, 1]
    cam = camera([
        {"type": "Load"},
        {"type": "Save"},
        {"type": "Pause_Menu", "Check": 1, "circle": "Canvas/Shop/Badge", "text": "Canvas/Shop/Badge/Count",
         "lang": "Canvas/Language/Label"},
        {"type": "Levels"},
    ])
    return {"objects": [cam, ui_root]}


# ---- level menus ----

def classic_button(n, pos):
    return ui("Level %d" % n, pos=pos, size=(170, 170), components=[
        image("level_locked"),
        {"type": "LevelChooser", "classic": "level_locked", "completed": "level_completed",
         "current": "level_current", "WhatLevel": n},
        button("LevelChooser", "GoLevel", target="."),
    ], children=[label("Number", str(n), size=(170, 170), font_size=64)])


def page_arrows(pages_path, y=0, spread=820, size=140):
    return [
        icon_button("Previous", "icon_left", "LevelChooserSkides", "MinusSlide", pos=(-spread, y), size=size,
                    target=pages_path),
        icon_button("Next", "icon_right", "LevelChooserSkides", "PlusSlide", pos=(spread, y), size=size,
                    target=pages_path),
    ]


def classic_menu():
    pages = []
    per_page = 18
    for p in range(9):
        buttons = []
        for i in range(per_page):
            n = p * per_page + i + 1
            if n > 160:
                break
            col, row = i % 6, i // 6
            buttons.append(classic_button(n, (-500 + col * 200, 200 - row * 200)))
        pages.append(ui("Page%d" % (p + 1), size=(1300, 620), children=buttons))
    pages_root = {"name": "Pages",
                  "components": [rect(pos=(0, -60), size=(1300, 620)),
                                 {"type": "LevelChooserSkides", "WhatMode": 0,
                                  "slides": ["Canvas/Pages/Page%d" % (p + 1) for p in range(9)]}],
                  "children": pages}
    progress = ui("Progress", (0.5, 1), (0, -60), (600, 100),
                  [text("1/160", 72), {"type": "MenuLevelText", "text": "."}], pivot=(0.5, 1))
    ui_root = canvas(children=[backdrop("background_menu"), progress, pages_root, home_button()] +
                     page_arrows("Canvas/Pages", -60))
    return {"objects": [menu_camera(), ui_root]}


def harder_column(series, x):
    classes = "LevelChooserHarder%d" % series
    pages = []
    for p in range(3):
        buttons = []
        for i in range(9):
            n = p * 9 + i + 1
            col, row = i % 3, i // 3
            buttons.append(ui("Level %d" % n, pos=(-160 + col * 160, 160 - row * 160), size=(140, 140), components=[
                image("level_harder_locked"),
                {"type": classes, "classic": "level_harder_locked", "comleted": "level_harder_completed",
                 "current": "level_harder_current", "WhatLevel": n},
                button(classes, "GoLevel", target="."),
            ], children=[label("Number", str(n), size=(140, 140), font_size=52)]))
        pages.append(ui("Page%d" % (p + 1), size=(480, 480), children=buttons))
    path = "Canvas/Series%d/Pages" % series
    return ui("Series%d" % series, pos=(x, -40), size=(600, 760), children=[
        label("Title", str(series), pos=(0, 320), size=(200, 100), font_size=80),
        {"name": "Pages",
         "components": [rect(size=(480, 480)),
                        {"type": "LevelChooserSkides", "WhatMode": 1,
                         "slides": [path + "/Page%d" % (p + 1) for p in range(3)]}],
         "children": pages},
    ] + page_arrows(path, -300, 120, 110))


def harder_menu():
    ui_root = canvas(children=[backdrop("background_menu"), home_button()] +
                     [harder_column(s, x) for s, x in ((1, -620), (2, 0), (3, 620))])
    return {"objects": [menu_camera(), ui_root]}


def plain_menu(title, icon):
    ui_root = canvas(children=[
        backdrop("background_menu"),
        ui("Icon", pos=(0, 140), size=(260, 260), components=[image(icon)]),
        label("Title", title, pos=(0, -80), size=(1400, 140), font_size=96),
        home_button(),
    ])
    return {"objects": [menu_camera(), ui_root]}


# ---- the level template scenes ----

def panel(name, tag, buttons, extra=(), size=(1000, 640)):
    return ui(name, tag=tag, size=size, components=[image("panel")], children=list(extra) + buttons)


def button_row(specs, y=-170, gap=190):
    x0 = -gap * (len(specs) - 1) / 2
    return [icon_button(name, icon, comp, op, arg, pos=(x0 + i * gap, y))
            for i, (name, icon, comp, op, arg) in enumerate(specs)]


def stars(y=150):
    return [ui("Star%d" % i, pos=(-180 + i * 180, y), size=(150, 150), components=[image("star")])
            for i in range(3)]


def level_panels(kind):
    menu = {"classic": CLASSIC_MENU, "harder": HARDER_MENU, "missions": START, "training": CLASSIC_MENU}[kind]
    restart = ("Restart", "icon_restart", "Pause_Menu", "ResetScene", None)
    level_menu = ("LevelMenu", "icon_menu", "Pause_Menu", "Menu", menu)
    home = ("Home", "icon_home", "Pause_Menu", "Menu", START)
    # Training is followed by the first classic level, not by the next scene index; a missions stage by
    # the next stage with a fresh clock and lives.
    nxt = {"training": ("Next", "icon_next", "Levels", "GoToLevel", None),
           "missions": ("Next", "icon_next", "MissionsPlay", "Etap", 0)}.get(
        kind, ("Next", "icon_next", "Pause_Menu", "NextLevel", None))
    next_caption = ui("NextCaption", pos=(0, 0), size=(700, 90), components=[
        text("", 56), {"type": "LevelShow", "WhatText": 1}])
    # A stage has no level number to show: its caption at the top shows the stage.
    captions = [] if kind in ("training", "missions") else [next_caption]
    pause = panel("Pause", "Pause", button_row([("Resume", "icon_play", "Pause_Menu", "PauseOf", None), restart,
                                                level_menu, home], y=-120),
                  [ui("Icon", pos=(0, 130), size=(180, 180), components=[image("icon_pause")])])
    pause["components"].append({"type": "Pause"})  # the panel shows fully opaque over the level
    win_buttons = [restart, level_menu, home] if kind == "harder" else [nxt, restart, level_menu, home]
    win = panel("Win", "Win", button_row(win_buttons), stars() + captions)
    win_next = panel("WinNext", "WinNext", button_row([nxt, restart, level_menu, home]),
                     stars() + [dict(c) for c in captions])
    lose = panel("Lose", "Lose", button_row([restart, level_menu, home,
                                             ("Advert", "icon_advert", "Pause_Menu", "RewardedAd", None)]),
                 [ui("Icon", pos=(0, 130), size=(180, 180), components=[image("life_heart_empty")])])
    if kind == "training":
        # Below the level scenes the panel controller opens nothing; the training run has its own.
        for p in (pause, win):
            del p["tag"]
            p["active"] = False
        for b in pause["children"]:
            if b["name"] == "Resume":
                b["components"][2].update({"component": "TrainingRun", "operation": "PauseOf"})
        return [pause, win]
    return [pause, win, win_next, lose]


def goal_banner():
    pictures = []
    for name, icon in (("exit", "exit_image_white"), ("sweets", "sweet_0"), ("doors", "door_green"),
                       ("minions", "minion_blue"), ("walls", "book_wall_white")):
        pictures.append({"name": name, "active": False, "children": [
            {"name": "Ribbon", "scale": [7, 1.8], "components": [{"type": "SpriteDisplay", "sprite": "goal_banner",
                                                                   "order": 50}]},
            {"name": "Icon", "scale": 1.2, "components": [{"type": "SpriteDisplay", "sprite": icon,
                                                           "order": 51}]},
        ]})
    return {"name": "GoalBanner", "position": [0, 3.2],
            "components": [
                {"type": "Looks",
                 "looks": [{"parameter": "can", "value": 1, "scale": 0, "duration": 0.3}]},
                {"type": "AimStart", "anim": ".", "exit": "./exit", "sweets": "./sweets", "doors": "./doors",
                 "minions": "./minions", "walls": "./walls"}],
            "children": pictures}


def missions_hud():
    lives = [ui("Life%d" % i, (0, 1), (40 + (i - 1) * 110, -190), (100, 100), [image("life_heart")],
                pivot=(0, 1), tag="Life%d" % i) for i in (1, 2, 3)]
    clock = ui("Clock", (0, 1), (110, -40), (420, 110), [image("bar_back")], [
        ui("Fill", size=(400, 90), components=[image("bar_fill", fill="Horizontal", filled=1)]),
        ui("Icon", (0, 0.5), (-30, 0), (120, 120), [image("clock")]),
    ], pivot=(0, 1))
    stage_clear = panel("StageClear", None, button_row([
        ("NextStage", "icon_next", "MissionsPlay", "Etap", 0),
        ("Home", "icon_home", "Pause_Menu", "Menu", START)]),
        stars() + [label("Caption", "", pos=(0, 0), size=(900, 90), font_size=56)])
    del stage_clear["tag"]
    full_lose = panel("FullLose", None, button_row([
        ("Again", "icon_restart", "MenuMissions", "Go", 0),
        ("Home", "icon_home", "Pause_Menu", "Menu", START)]),
        [ui("Icon", pos=(0, 130), size=(180, 180), components=[image("clock")])])
    del full_lose["tag"]
    full_lose["active"] = False
    for b in full_lose["children"]:
        if b["name"] == "Again":
            b["components"][2]["target"] = "MissionCanvas/FullLose"
    full_lose["components"].append({"type": "MenuMissions"})
    return [canvas("MissionCanvas", [stage_clear, full_lose], order=20)], lives + [clock]


def level_scene(kind):
    camera_components = [
        {"type": "Pause_Menu", "WinSound": "./WinSound", "LoseSound": "./LoseSound"},
        {"type": "Aim", "WhatModeStart": 0, "CollectStart": 0},
        {"type": "AdsManager"},
        {"type": "Save"},
    ]
    extra_canvases, hud = [], []
    if kind == "missions":
        extra_canvases, hud = missions_hud()
        camera_components[0]["etapText"] = "Canvas/LevelCaption"
        camera_components += [{"type": "MissionsPlay", "FullLose": "MissionCanvas/FullLose",
                               "image": "Canvas/Clock/Fill"},
                              {"type": "StageClear", "panel": "MissionCanvas/StageClear",
                               "next": "MissionCanvas/StageClear/NextStage",
                               "caption": "MissionCanvas/StageClear/Caption"}]
    if kind == "training":
        camera_components += [{"type": "Levels"},
                              {"type": "TrainingRun", "pause": "Canvas/Pause", "win": "Canvas/Win"}]
    cam = camera(camera_components, children=[
        {"name": "WinSound", "components": [{"type": "SoundPlayer", "clip": "win"}]},
        {"name": "LoseSound", "components": [{"type": "SoundPlayer", "clip": "lose"}]},
    ])
    background = {"name": "Background", "position": [0, 0, 5], "scale": [24, 12],
                  "components": [{"type": "SpriteDisplay", "sprite": "background_level", "order": -100}]}
    # In missions the caption shows the stage (the panel controller's stage label) instead of a level.
    shows = [] if kind in ("missions", "training") else [{"type": "LevelShow", "WhatText": 0}]
    # Training has no number; its dialogue says what to do.
    caption = ui("LevelCaption", (0.5, 1), (0, -24), (1300, 80), [text("", 52, "#1d2a4a")] + shows,
                 pivot=(0.5, 1))
    pause_button = icon_button("PauseButton", "icon_pause", "TrainingRun" if kind == "training" else "Pause_Menu",
                               "PauseOn", pos=(-30, -30),
                               anchor=(1, 1), pivot=(1, 1), size=130)
    joystick = ui("Joystick", (0, 0), (70, 70), (320, 320), [{"type": "Joystick"}], pivot=(0, 0))
    ui_root = canvas(children=[caption, pause_button, joystick] + hud + level_panels(kind), order=10)
    if kind == "training":
        training_scene_parts(cam, ui_root)
    return {"objects": [cam, background, goal_banner(), ui_root] + extra_canvases}


# ---- the training dialogue, the level-111 dialogue and the help pages ----

GOLD_TEXT = "#ffd34d"


def dialogue_lists(lines):
    """The Training fields of a dialogue: sentences and speaker names per index, in both languages."""
    return {"textEng": [eng for _, eng, _ in lines], "textRu": [ru for _, _, ru in lines],
            "NameEng": [texts.SPEAKERS[who][0] for who, _, _ in lines],
            "NameRu": [texts.SPEAKERS[who][1] for who, _, _ in lines],
            "finalSent": len(lines) - 1}


def dialogue_panel(talk_target, name="Dialogue"):
    """The bottom strip right of the joystick: portraits, the speaker, the sentence (a tap shows it
    whole) and the next button. Starts hidden; the dialogue shows it."""
    sentence = ui("Sentence", pos=(75, -30), size=(900, 150), components=[
        text("", 40, align="Left"), button("Training", "ShowWhole", target=talk_target)])
    return ui(name, (0.5, 0), (230, 20), (1400, 270), [image("panel")], [
        ui("Guide", pos=(-600, 10), size=(150, 150), components=[image("guide", takesTouches=False)]),
        ui("Tint", pos=(-470, -40), size=(110, 110), components=[image("character_white", takesTouches=False)]),
        ui("Name", pos=(75, 85), size=(900, 60), components=[
            text("", 44, GOLD_TEXT, align="Left", font="DejaVuSans-Bold")]),
        sentence,
        icon_button("Next", "icon_next", "Training", "Plus", pos=(610, 0), size=130, target=talk_target),
    ], pivot=(0.5, 0), active=False)


def no_touch(o):
    for c in o["components"]:
        if c["type"] == "Image":
            c["takesTouches"] = False
    for child in o.get("children", []):
        no_touch(child)
    return o


def training_goal_hint():
    """Shown once the dialogue is over: key, then the green door, then the red exit."""
    row = [("key", -240, 100), ("icon_right", -120, 60), ("door_green", 0, 100), ("icon_right", 120, 60),
           ("exit_image_red", 240, 100)]
    return no_touch(ui("GoalHint", (0.5, 1), (0, -20), (600, 110), [], [
        ui("Step%d" % i, pos=(x, 0), size=(size, size), components=[image(sprite)])
        for i, (sprite, x, size) in enumerate(row)], pivot=(0.5, 1)))


def language_choice():
    """The first thing a new player sees: the language, before any text is shown."""
    def choice(name, caption, x):
        return ui(name, pos=(x, -60), size=(460, 160), components=[image("button"),
                  button("TrainingRun", "English" if name == "English" else "Russian")],
                  children=[label("Label", caption, size=(460, 160), font_size=64)])
    return ui("LanguageChoice", size=(4000, 4000), components=[image(None, "#141a33e6")], children=[
        label("Title", "Language · Язык", pos=(0, 170), size=(1200, 120), font_size=80),
        choice("English", "English", -280), choice("Russian", "Русский", 280)])


def training_scene_parts(cam, ui_root):
    """Adds the dialogue, the pause-button arrow, the goal hint, the lose panel and the language choice."""
    talk = {"type": "Training", "textDialogue": "Canvas/Dialogue/Sentence", "textName": "Canvas/Dialogue/Name",
            "info": "Canvas/Dialogue", "spec": 1, "next": 2, "strelka": "Canvas/PauseArrow",
            "pause": "Canvas/PauseGlow", "complete": "Canvas/GoalHint"}
    talk.update(dialogue_lists(texts.TRAINING))
    cam["components"].append(talk)
    for c in cam["components"]:
        if c["type"] == "TrainingRun":
            c.update({"lose": "Canvas/Lose", "language": "Canvas/LanguageChoice", "dialogue": CAMERA})
    glow = no_touch(ui("PauseGlow", (1, 1), (-10, -10), (170, 170), [image("ring_white")], pivot=(1, 1),
                       active=False))
    arrow = no_touch(ui("PauseArrow", (1, 1), (-170, -150), (150, 150), [image("pointer_arrow")], pivot=(1, 1),
                        active=False))
    lose = panel("Lose", None, button_row([("Restart", "icon_restart", "Pause_Menu", "ResetScene", None),
                                           ("Home", "icon_home", "Pause_Menu", "Menu", START)]),
                 [ui("Icon", pos=(0, 130), size=(180, 180), components=[image("life_heart_empty")])])
    del lose["tag"]
    lose["active"] = False
    children = ui_root["children"]
    at = next(i for i, o in enumerate(children) if o["name"] == "Joystick") + 1
    children[at:at] = [dialogue_panel(CAMERA), glow, arrow, training_goal_hint()]
    children += [lose, language_choice()]


def level_talk111():
    """Classic level 111's template scene (its file says base = level_talk111): a classic level whose
    dialogue opens by itself on the level's first play ever."""
    talk = {"type": "Training", "textDialogue": "Dialogue111/Dialogue/Sentence",
            "textName": "Dialogue111/Dialogue/Name", "info": "Dialogue111/Dialogue", "next": 3, "player": "Player"}
    talk.update(dialogue_lists(texts.LEVEL_111))
    root = canvas("Dialogue111", [dialogue_panel("Dialogue111")], order=15)
    root["components"].append(talk)
    scene = level_scene("classic")
    scene["objects"].append(root)
    return scene


def help_page_set(name, violet, pages, switch_icons):
    plus, minus = ("PlusFiol", "MinusFiol") if violet else ("Plus", "Minus")
    pictures = [ui("Page%d" % n, size=(480, 480), children=[
        ui("Picture%d" % i, pos=(x, y), size=(size, size), components=[image(sprite, takesTouches=False)])
        for i, (sprite, x, y, size) in enumerate(page[4])]) for n, page in enumerate(pages)]
    path = "Canvas/" + name
    return ui(name, pos=(0, -40), size=(1500, 780), components=[image("panel")], children=[
        label("Title", "", pos=(-100, 310), size=(1060, 100), font_size=56),
        ui("Pictures", pos=(-440, -40), size=(480, 480),
           components=[{"type": "InfoPictures", "info": "Canvas", "violet": 1 if violet else 0,
                        "pages": [path + "/Pictures/Page%d" % n for n in range(len(pages))]}],
           children=pictures),
        ui("Body", pos=(260, -40), size=(880, 560), components=[
            text("", 40, align="Left"), button("Info", "ShowWhole", target="Canvas")]),
        icon_button("Previous", "icon_left", "Info", minus, pos=(-860, -40), target="Canvas"),
        icon_button("Next", "icon_right", "Info", plus, pos=(860, -40), target="Canvas"),
        # To the other set: its pictures on a button at the panel's top-right corner.
        ui("Switch", (1, 1), (-30, -30), (230, 120), [image("button"), button("Info", "ChangeGamemode", target="Canvas")],
           [no_touch(ui("Icon%d" % i, pos=(-50 + 100 * i, 0), size=(90, 90), components=[image(icon)]))
            for i, icon in enumerate(switch_icons)], pivot=(1, 1)),
    ])


def help_scene():
    classic, violet = texts.HELP_CLASSIC, texts.HELP_VIOLET
    info = {"type": "Info", "tx": "Canvas/InfoClassic/Body", "xt": "Canvas/InfoClassic/Title",
            "txFiol": "Canvas/InfoFiol/Body", "xtFiol": "Canvas/InfoFiol/Title",
            "textEng": [p[2] for p in classic], "textRu": [p[3] for p in classic],
            "NameEng": [p[0] for p in classic], "NameRu": [p[1] for p in classic],
            "textEngFiol": [p[2] for p in violet], "textRuFiol": [p[3] for p in violet],
            "NameEngFiol": [p[0] for p in violet], "NameRuFiol": [p[1] for p in violet],
            "InfoClassic": "Canvas/InfoClassic", "InfoFiol": "Canvas/InfoFiol",
            "FoneClassic": "Canvas/FoneClassic", "FoneFiol": "Canvas/FoneFiol"}
    fone_violet = ui("FoneFiol", size=(1920, 1080), components=[image("background_menu", "#c9a8ff")])
    fone_classic = ui("FoneClassic", size=(1920, 1080), components=[image("background_menu")])
    ui_root = canvas(children=[fone_classic, fone_violet,
                               help_page_set("InfoClassic", False, classic, ("clock", "level_harder_current")),
                               help_page_set("InfoFiol", True, violet, ("key", "level_current")),
                               home_button()])
    ui_root["tag"] = "Training"
    ui_root["components"].append(info)
    return {"objects": [menu_camera(), ui_root]}


# ---- the build list ----

def build_list():
    def scene(index, name, file):
        return {"index": index, "name": name, "file": file}

    def series(first, count, name, file):
        return {"series": {"first": first, "count": count, "name": name, "file": file}}

    return {
        "scenes": [
            scene(START, "Start", "scenes/start.json"),
            scene(CLASSIC_MENU, "Level Menu", "scenes/menu_classic.json"),
            scene(HARDER_MENU, "Harder Menu", "scenes/menu_harder.json"),
            scene(TRAINING, "Training", "levels/training/training.level"),
            scene(SHOP, "Shop", "scenes/shop.json"),
            scene(SETTINGS, "Settings", "scenes/settings.json"),
            scene(HELP, "Help", "scenes/help.json"),
            series(9, 160, "Level {n}", "levels/classic/{n:03}.level"),
            series(169, 27, "Harder 1 Level {n}", "levels/harder1/{n:02}.level"),
            series(196, 27, "Harder 2 Level {n}", "levels/harder2/{n:02}.level"),
            series(223, 27, "Harder 3 Level {n}", "levels/harder3/{n:02}.level"),
        ],
        "lanes": [{"name": "missions", "first": 222,
                   "scenes": [series(222, 30, "Mission {n}", "levels/missions/{n:02}.level")]}],
    }


def main():
    write("scenes/start.json", start_scene())
    write("scenes/menu_classic.json", classic_menu())
    write("scenes/menu_harder.json", harder_menu())
    write("scenes/shop.json", plain_menu("Shop · Магазин", "icon_shop"))
    write("scenes/settings.json", plain_menu("Settings · Настройки", "icon_settings"))
    write("scenes/help.json", help_scene())
    write("scenes/level_base.json", level_scene("classic"))
    write("scenes/level_harder.json", level_scene("harder"))
    write("scenes/level_missions.json", level_scene("missions"))
    write("scenes/level_training.json", level_scene("training"))
    write("scenes.json", build_list())
    write("scenes/level_talk111.json", level_talk111())


if __name__ == "__main__":
    main()
