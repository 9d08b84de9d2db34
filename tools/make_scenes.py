#!/usr/bin/env python3
"""Writes the menu scenes, the level template scenes and the build list (assets/scenes*, scenes.json).

Run again after editing: python3 tools/make_scenes.py
"""
import json
import os

ROOT = os.environ.get("TINT_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WHITE = "#ffffff"
CAMERA = "Main Camera"

START, CLASSIC_MENU, HARDER_MENU, TRAINING, SHOP, SETTINGS, HELP = 0, 1, 2, 3, 4, 5, 6
MY_LEVELS = 7
MY_LEVEL_ROWS = 6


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
    b = button(component, operation, argument, target)
    if icon.startswith("icon_") or icon == "clock":
        b["round"] = True  # the keyboard focus rings it
    return ui(name, anchor, pos, (size, size), [image(icon), b], children, pivot)


def make_primary(o):
    """The panel's main choice: larger than the others, and the keys' focus as the panel opens."""
    next(c for c in o["components"] if c["type"] == "Button")["primary"] = True
    r = o["components"][0]
    r["size"] = [PRIMARY_SIZE, PRIMARY_SIZE]
    return o


PRIMARY_SIZE = 170


def label(name, value, pos=(0, 0), size=(600, 90), font_size=48, anchor=(0.5, 0.5), color=WHITE, extra=()):
    return ui(name, anchor, pos, size, [text(value, font_size, color)] + list(extra))


# A tall screen lays every canvas out on a 1080 x 1920 reference; `tall` gives an element its place there.
PORTRAIT_W, PORTRAIT_H = 1080, 1920


def canvas(name="Canvas", children=(), order=0):
    return {"name": name, "components": [{"type": "Canvas", "order": order, "portraitWidth": PORTRAIT_W,
                                          "portraitHeight": PORTRAIT_H}, {"type": "CanvasInput"}],
            "children": list(children)}


def tall(o, pos=None, size=None, anchor=None, pivot=None, scale=None, hidden=False):
    """The element's rectangle on a screen taller than wide (what is left out stays as it is)."""
    r = next(c for c in o["components"] if c["type"] == "UiRect")
    for key, value in (("portraitPosition", pos), ("portraitSize", size), ("portraitAnchor", anchor),
                       ("portraitPivot", pivot)):
        if value is not None:
            r[key] = list(value)
    if scale is not None:
        r["portraitScale"] = scale
    if hidden:
        r["portraitHidden"] = True
    return o


def child(o, name):
    return next(c for c in o.get("children", []) if c["name"] == name)


def camera(components, children=(), background=None):
    cam = {"type": "Camera", "halfHeight": 5.4}
    if background:
        cam["background"] = background
    o = {"name": CAMERA, "tag": "MainCamera", "position": [0, 0, -10],
         "components": [cam, {"type": "ScreenAnchors"}] + list(components)}
    if children:
        o["children"] = list(children)
    return o




def write(relative, doc):
    mark_back_buttons(doc.get("objects", []))
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def menu_camera(extra=()):
    return camera([{"type": "Save"}, {"type": "Pause_Menu"}, {"type": "MenuMusicPlay"}] + list(extra),
                  children=[cover_background("background_menu")])


def home_button(scene=START):
    return icon_button("Home", "icon_home", "Pause_Menu", "MenuMenu", scene, pos=(40, -40), anchor=(0, 1),
                       pivot=(0, 1))


# ---- languages, music, screen fitting ----

# The fonts of the two languages (fonts-dejavu-core and fonts-dejavu-extra; both cover Cyrillic).
FONT_EN, FONT_RU = "DejaVuSans-Bold", "DejaVuSansCondensed-Bold"


def translated(key):
    """Components that give a label its language's font and the table's text for `key`."""
    return [{"type": "TextFont", "Eng": FONT_EN, "Ru": FONT_RU}, {"type": "Translater", "tx": ".", "Whatkey": key}]


def progress_font():
    """The level counter writes its own words; only its font follows the language."""
    return [{"type": "TextFont", "Eng": FONT_EN, "Ru": FONT_RU}]


def tr_label(name, key, english, pos=(0, 0), size=(600, 90), font_size=48, anchor=(0.5, 0.5), color=WHITE,
             pivot=None):
    """A label whose text comes from the translation table; `english` is only the editor's text."""
    return ui(name, anchor, pos, size, [text(english, font_size, color)] + translated(key), pivot=pivot)


def cover_background(sprite, order=-100):
    """A world picture drawn for a 12.74 x 6.92 view, stretched to cover the camera's whole view."""
    return {"name": "Background", "position": [0, 0, 15],
            "components": [{"type": "SpriteDisplay", "sprite": sprite, "order": order, "size": [12.74, 6.92]},
                           {"type": "Scale", "MainCamera": CAMERA}]}


def music_objects():
    """The two music objects, made by the start scene and kept for the whole run."""
    game = {"name": "Game Music", "tag": "Game Music", "components": [
        {"type": "SoundPlayer", "clip": "game_music", "loop": True, "playOnCreate": True, "enabled": False},
        {"type": "Music", "_audioSource": "."},
        {"type": "AdsManager"}]}
    menu = {"name": "Menu Music", "tag": "Menu Music", "components": [
        {"type": "SoundPlayer", "clip": "menu_music", "loop": True, "playOnCreate": True, "enabled": False},
        {"type": "MenuMusic"}]}
    return [game, menu]


def menu_marker():
    return {"name": "MenuMusicMarker", "components": [{"type": "MenuMusicPlay"}]}


def drifters():
    """Menu decorations that drift sideways and come back on the other side of the screen."""
    out = []
    for i, (sprite, y) in enumerate((("minion_blue", -3.9), ("minion_red", 3.4), ("minion_green", -1.2))):
        out.append({"name": "Drifter%d" % (i + 1), "position": [-6 + 6 * i, y, 0], "scale": 0.8,
                    "components": [{"type": "SpriteDisplay", "sprite": sprite, "order": -50,
                                    "color": "#ffffff80"},
                                   {"type": "PhysicsBody", "motion": "driven"},
                                   {"type": "otskokMenu"}, {"type": "wrap"}]})
    return out


# ---- the start scene: loader and main menu ----

CORNER_STEP = 190  # from one top-right button to the next; their words get this much width

def start_scene():
    main_column = [
        icon_button("Play", "icon_play", "Levels", "GoToLevel", pos=(0, 80), size=240),
        icon_button("LevelMenu", "icon_menu", "Pause_Menu", "MenuMenu", CLASSIC_MENU, pos=(-300, -160)),
        icon_button("HarderMenu", "level_harder_current", "Pause_Menu", "MenuMenu", HARDER_MENU, pos=(-100, -160),
                    children=[no_touch(ui("Stars", size=(140, 140), children=[
                        ui("Star%d" % i, pos=(x, y), size=(s, s), components=[image("star")])
                        for i, (x, y, s) in enumerate(((-34, -18, 54), (0, 22, 66), (34, -18, 54)))]))]),
        icon_button("Missions", "clock", "MenuMissions", "Show", pos=(100, -160), target="MissionsPanel"),
        icon_button("Shop", "icon_shop", "Pause_Menu", "MenuInfo", SHOP, pos=(300, -160), children=[
            ui("Badge", (1, 1), (-10, -10), (64, 64), [image("badge_circle")], [
                label("Count", "0", size=(64, 64), font_size=36)])]),
    ]
    corner = [
        icon_button("Settings", "icon_settings", "Pause_Menu", "MenuInfo", SETTINGS, pos=(-40, -40),
                    anchor=(1, 1), pivot=(1, 1), size=120),
        icon_button("Help", "icon_help", "Pause_Menu", "MenuInfo", HELP, pos=(-40 - CORNER_STEP, -40),
                    anchor=(1, 1), pivot=(1, 1), size=120),
        ui("Language", (1, 1), (-40 - 2 * CORNER_STEP, -40), (120, 120),
           [image("button"), button("LanguageButton", "Switch"), {"type": "LangSettings", "lang": "./Label"}],
           [label("Label", "RU", size=(120, 120), font_size=48)], pivot=(1, 1)),
    ]
    missions_body = ui("Body", size=(900, 820), active=False, components=[image("panel")], children=[
        tr_label("Title", 1009, "Missions", pos=(0, 300), size=(700, 90), font_size=80),
        ui("Clock", pos=(-200, 170), size=(150, 150), components=[image("clock")]),
        label("Seconds", "75", pos=(20, 170), size=(240, 120), font_size=96),
        ui("Life1", pos=(-120, 30), size=(100, 100), components=[image("life_heart")]),
        ui("Life2", pos=(0, 30), size=(100, 100), components=[image("life_heart")]),
        ui("Life3", pos=(120, 30), size=(100, 100), components=[image("life_heart")]),
        tr_label("About", 1031, "Stages in a row against a 75-second clock, with three lives for each stage.",
                 pos=(0, -110), size=(800, 120), font_size=38),
        make_primary(icon_button("Go", "icon_play", "MenuMissions", "Go", 0, pos=(-110, -290),
                                 target="MissionsPanel")),
        icon_button("Close", "icon_close", "MenuMissions", "Show", pos=(110, -290), target="MissionsPanel", size=130),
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
            {"type": "PanelDim", "dim": "./Dim", "panels": ["./Body"]},
        ],
        "children": [dim_layer(), missions_body],
    }
    menu_player = menu_character()
    progress = ui("Progress", (0.5, 1), (0, -230), (800, 90),
                  [text("levels 1/160", 64), {"type": "MenuLevelText", "text": "."}] + progress_font(),
                  pivot=(0.5, 1))
    ui_root = canvas(children=[
        label("Title", "tintmaze", pos=(0, -50), size=(1200, 180), font_size=140, anchor=(0.5, 1)),
        progress, menu_player] + main_column + corner + [missions_panel])
    ui_root["children"][0]["components"][0]["pivot"] = [0.5, 1]
    add_start_labels(ui_root)
    ui_root["children"].append(save_notice())
    add_quit(ui_root)
    cam = camera([
        {"type": "Load"},
        {"type": "Save"},
        {"type": "Pause_Menu", "Check": 1, "circle": "Canvas/Shop/Badge", "text": "Canvas/Shop/Badge/Count",
         "lang": "Canvas/Language/Label"},
        {"type": "Levels"},
        {"type": "StartWaiting", "graphicRaycaster": "Canvas"},
        {"type": "LanguageButton"},
        {"type": "QuitGame", "button": "Canvas/Quit", "question": "Canvas/QuitQuestion"},
    ], children=[cover_background("background_menu")])
    tall_start(ui_root)
    return {"objects": [cam, ui_root] + drifters() + music_objects() + [menu_marker()] + advert_objects()}



# ---- the settings screen ----

def setting_row(name, key, english, y, control):
    return ui(name, pos=(-80, y), size=(1000, 110), children=[
        tr_label("Label", key, english, pos=(-230, 0), size=(520, 100), font_size=52),
        control])


CONTROL = 92  # a settings button; the rows are 105 apart
SWITCH = 100  # an on/off switch (its track fills the middle half of the square)


def word_button(name, key, english, component, operation, sprite, pos, target=CAMERA, primary=False):
    b = button(component, operation, target=target)
    if primary:
        b["primary"] = True
    return ui(name, pos=pos, size=(330, 110), components=[image(sprite), b],
              children=[no_touch(tr_label("Label", key, english, size=(300, 100), font_size=44))])


def question_panel(name, key, english, destructive, safe, target=CAMERA):
    """A yes-or-no question: the destructive answer in red, the safe one focused as it opens."""
    return ui(name, size=(1100, 560), components=[image("panel")], children=[
        tr_label("Question", key, english, pos=(0, 90), size=(960, 260), font_size=48),
        word_button("Yes", destructive[0], destructive[1], destructive[2], destructive[3], "button_red", (-190, -170),
                    target),
        word_button("No", safe[0], safe[1], safe[2], safe[3], "button", (190, -170), target, primary=True)])


def settings_scene():
    language = ui("Language", pos=(200, 0), size=(CONTROL, CONTROL),
                  components=[image("button"), button("LanguageButton", "Switch"),
                              {"type": "LangSettings", "lang": "./Label"}],
                  children=[label("Label", "RU", size=(CONTROL, CONTROL), font_size=44)])
    # On/off settings are switches: a green track with the knob right when on, grey and left when off.
    music = ui("Music", pos=(200, 0), size=(SWITCH, SWITCH), tag="Music Button",
               components=[image("switch_on"), button("TurnMusic", "onClickMusic"),
                           {"type": "MusicMode", "sprite1": "switch_on", "sprite2": "switch_off"}])
    sound = ui("Sound", pos=(200, 0), size=(SWITCH, SWITCH), tag="Sound Button",
               components=[image("switch_on"), button("TurnMusic", "onClickSound"),
                           {"type": "SoundMode", "sprite1": "switch_on", "sprite2": "switch_off"}])
    fullscreen = ui("Fullscreen", pos=(200, 0), size=(SWITCH, SWITCH), children=[
        ui("Check", size=(SWITCH, SWITCH), components=[
            image("switch_off"), button("FullscreenSwitch", "Toggle", target="."),
            {"type": "FullscreenSwitch", "sprite1": "switch_on", "sprite2": "switch_off"}])])
    slider = ui("Slider", pos=(330, 0), size=(480, 60),
                components=[image("bar_back"), {"type": "Scrollbar", "value": 0.4, "target": CAMERA,
                                                "component": "JoysticSize", "operation": "Change"}])
    reset = ui("Reset", pos=(-80, -350), size=(560, 110), components=[image("button"), button("ResetProgress", "Ask")],
               children=[tr_label("Label", 1006, "reset progress", size=(540, 100), font_size=44,
                                  color="#1d2a4a")])
    confirm = question_panel("Confirm", 1007,
                             "Reset all progress? Levels, skins and counters start again from the beginning.",
                             (1039, "Reset", "ResetProgress", "Confirm"), (1038, "Cancel", "ResetProgress", "Cancel"))
    child(confirm, "No")["components"].append({"type": "BackButton"})
    developer = ui("Developer", (1, 0), (-40, 40), (420, 150), [image("panel")], [
        tr_label("Caption", 1011, "developer", pos=(0, 45), size=(400, 50), font_size=34),
        icon_button("Minus", "icon_left", "XYJ", "Minus", pos=(-90, -25), size=90),
        icon_button("Plus", "icon_right", "XYJ", "Plus", pos=(90, -25), size=90)], pivot=(1, 0))
    symbols = ui("Symbols", pos=(200, 0), size=(SWITCH, SWITCH), children=[
        ui("Check", size=(SWITCH, SWITCH), components=[
            image("switch_off"), button("SymbolsSwitch", "Toggle", target="."),
            {"type": "SymbolsSwitch", "sprite1": "switch_on", "sprite2": "switch_off"}])])
    preview = ui("Preview", pos=(720, -40), size=(320, 320), components=[{"type": "Joystick"}])
    ui_root = canvas(children=[
        tr_label("Title", 1001, "Settings", pos=(0, -40), size=(1200, 130), font_size=100, anchor=(0.5, 1),
                 pivot=(0.5, 1)),
        setting_row("LanguageRow", 1002, "language", 300, language),
        setting_row("MusicRow", 1003, "music", 195, music),
        setting_row("SoundRow", 1004, "sound", 90, sound),
        setting_row("FullscreenRow", 1005, "full screen", -15, fullscreen),
        setting_row("SymbolsRow", 1028, "colour symbols", -120, symbols),
        setting_row("JoystickRow", 26, "joystic size", -225, slider),
        preview, reset, developer, home_button(), dim_layer(), confirm])
    ui_root["components"].append({"type": "PanelDim", "dim": "Canvas/Dim", "panels": ["Canvas/Confirm"]})
    cam = menu_camera([
        {"type": "TurnMusic"},
        {"type": "LanguageButton"},
        {"type": "JoysticSizeStart", "joystick": "Canvas/Preview"},
        {"type": "JoysticSize", "scrollbar": "Canvas/JoystickRow/Slider", "joystick": "Canvas/Preview"},
        {"type": "ResetProgress", "confirm": "Canvas/Confirm"},
        {"type": "DevPanel", "panel": "Canvas/Developer"},
        {"type": "XYJ"},
        {"type": "ColourSymbols"},
    ])
    tall_settings(ui_root)
    return {"objects": [cam, ui_root]}


# ---- level menus ----

def classic_button(n, pos):
    return ui("Level %d" % n, pos=pos, size=(170, 170), components=[
        image("level_locked"),
        {"type": "LevelChooser", "classic": "level_locked", "completed": "level_completed",
         "current": "level_current", "WhatLevel": n},
        button("LevelChooser", "GoLevel", target="."),
    ], children=level_numbers(n, 170, 64, "#2b3242"))


def level_numbers(n, size, font_size, locked_color):
    """A level button's number: big on a won or current button, small in the corner beside the padlock
    of a locked one (the chooser shows one of the two)."""
    small = ui("LockedNumber", (1, 0), (-size * 0.09, size * 0.1), (size * 0.42, size * 0.3), pivot=(1, 0),
               active=False, components=[text(str(n), round(font_size * 0.6), locked_color, align="Right")])
    return [label("Number", str(n), size=(size, size), font_size=font_size), small]


def page_arrows(pages_path, y=0, spread=820, size=140):
    return [
        icon_button("Previous", "icon_left", "LevelChooserSkides", "MinusSlide", pos=(-spread, y), size=size,
                    target=pages_path),
        icon_button("Next", "icon_right", "LevelChooserSkides", "PlusSlide", pos=(spread, y), size=size,
                    target=pages_path),
    ]


def page_counter(name, pos, size, anchor=(0.5, 0.5), pivot=None):
    """"Page 2/9": the page switcher writes it."""
    return ui(name, anchor, pos, size, [text("Page 1/9", 40)] + progress_font(), pivot=pivot)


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
                                 {"type": "LevelChooserSkides", "WhatMode": 0, "openAtFrontier": 1,
                                  "counter": "Canvas/PageCounter",
                                  "slides": ["Canvas/Pages/Page%d" % (p + 1) for p in range(9)]}],
                  "children": pages}
    # Right of the worn skin's picture, which sits left of the top's middle.
    progress = ui("Progress", (0.5, 1), (130, -60), (620, 100),
                  [text("levels 1/160", 60), {"type": "MenuLevelText", "text": "."}] + progress_font(),
                  pivot=(0.5, 1))
    title = tr_label("Title", 7, "classic", pos=(200, -60), size=(420, 100), font_size=55, anchor=(0, 1),
                     pivot=(0, 1))
    counter = page_counter("PageCounter", (0, 40), (400, 60), anchor=(0.5, 0), pivot=(0.5, 0))
    ui_root = canvas(children=[progress, title, worn_skin_picture(), pages_root, counter, home_button()]
                     + page_arrows("Canvas/Pages", -60) + my_levels_button())
    tall_classic_menu(ui_root)
    return {"objects": [menu_camera(), ui_root]}


def my_levels_button():
    """On the classic menu: the page of the player's own levels."""
    return [icon_button("Mine", "star", "Pause_Menu", "MenuMenu", MY_LEVELS, pos=(-40, 40), size=130,
                        anchor=(1, 0), pivot=(1, 0)),
            caption("MineCaption", 1049, "My levels", pos=(-20, 180), size=(300, 50), font_size=30,
                    anchor=(1, 0), pivot=(1, 0))]


def my_level_row(i):
    """One own level: its name and whether it was won or why it cannot be played; pressing plays it."""
    name = ui("Name", (0, 0.5), (40, 0), (520, 80), [text("level", 44, align="Left")], pivot=(0, 0.5))
    status = ui("Status", (0, 0.5), (590, 0), (770, 80), [text("", 28, align="Left")], pivot=(0, 0.5))
    row = ui("Row%d" % (i + 1), pos=(0, 300 - i * 120), size=(1400, 104), components=[
        image("bar_back"), button("MyLevels", "Play", i, target="Canvas/List")], children=[name, status])
    tall(row, pos=(0, 480 - i * 210), size=(980, 180))
    tall(name, pos=(30, 40), size=(920, 74))
    tall(status, pos=(30, -40), size=(920, 74))
    return row


def my_levels_menu():
    rows = [my_level_row(i) for i in range(MY_LEVEL_ROWS)]
    rows_root = {"name": "List",
                 "components": [rect(pos=(0, -90), size=(1400, 720)),
                                {"type": "MyLevels", "counter": "Canvas/PageCounter", "folderText": "Canvas/Folder",
                                 "rows": ["Canvas/List/Row%d" % (i + 1) for i in range(MY_LEVEL_ROWS)]}],
                 "children": rows}
    tall(rows_root, pos=(0, -60), size=(980, 1400))
    title = caption("Title", 1049, "My levels", pos=(0, -50), size=(700, 100), font_size=60,
                    anchor=(0.5, 1), pivot=(0.5, 1))
    tall(title, pos=(0, -190))
    folder = ui("Folder", (0.5, 1), (0, -160), (1300, 60), [text("", 26)], pivot=(0.5, 1))
    tall(folder, pos=(0, -300), size=(980, 110))
    back = icon_button("Levels", "icon_menu", "Pause_Menu", "MenuMenu", CLASSIC_MENU, pos=(200, -40),
                       anchor=(0, 1), pivot=(0, 1))
    arrows = [icon_button("Previous", "icon_left", "MyLevels", "MinusPage", pos=(-820, -90), target="Canvas/List"),
              icon_button("Next", "icon_right", "MyLevels", "PlusPage", pos=(820, -90), target="Canvas/List")]
    tall(arrows[0], pos=(-300, -800))
    tall(arrows[1], pos=(300, -800))
    counter = ui("PageCounter", (0.5, 0), (0, 30), (400, 60), [text("1/1", 40)], pivot=(0.5, 0))
    ui_root = canvas(children=[title, folder, rows_root, counter, home_button(), back] + arrows)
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
            ], children=level_numbers(n, 140, 52, "#e4def0")))
        pages.append(ui("Page%d" % (p + 1), size=(480, 480), children=buttons))
    path = "Canvas/Series%d/Pages" % series
    return ui("Series%d" % series, pos=(x, -40), size=(600, 760), children=harder_series_title(series) + [
        {"name": "Pages",
         "components": [rect(size=(480, 480)),
                        {"type": "LevelChooserSkides", "WhatMode": 1, "openAtFrontier": 1,
                         "counter": "Canvas/Series%d/PageCounter" % series,
                         "slides": [path + "/Page%d" % (p + 1) for p in range(3)]}],
         "children": pages},
        page_counter("PageCounter", (0, -300), (260, 60)),
    ] + page_arrows(path, -300, 210, 110))


HARDER_SERIES_NAMES = {1: (1021, "harder I"), 2: (1022, "harder II"), 3: (1023, "harder III")}


def harder_series_title(series):
    """A harder series' name, and under it how its levels open."""
    key, english = HARDER_SERIES_NAMES[series]
    return [tr_label("Title", key, english, pos=(0, 335), size=(580, 76), font_size=58),
            tr_label("Unlock", 1024, "1 level per 5 classic levels", pos=(0, 272), size=(580, 44), font_size=30)]


def harder_menu():
    ui_root = canvas(children=[home_button()] + [harder_column(s, x) for s, x in ((1, -620), (2, 0), (3, 620))] +
                     [harder_hint()])
    tall_harder_menu(ui_root)
    return {"objects": [menu_camera(), ui_root]}


def plain_menu(title, icon):
    ui_root = canvas(children=[
        ui("Icon", pos=(0, 140), size=(260, 260), components=[image(icon)]),
        label("Title", title, pos=(0, -80), size=(1400, 140), font_size=96),
        home_button(),
    ])
    return {"objects": [menu_camera(), ui_root]}


# ---- the skin shop ----

# Skins in the order of the shop's cards and of every list of one object per skin.
SKINS = [0, 1, 2, 3, 4, 5, 6, 7, 100, 101, 102, 103, 200, 201, 300, 301]
# Name keys of the translation table; a skin's quest line is its name key + 0.5. Skin 0 has neither:
# its card is named "classic" (key 7) and carries the shop's state label instead of a quest.
SKIN_NAME_KEYS = {1: 8, 2: 9, 3: 10, 4: 17, 5: 11, 6: 24, 7: 25, 100: 12, 101: 13, 102: 14, 103: 29,
                  200: 15, 201: 16, 300: 18, 301: 30}
SKIN_TARGETS = {1: 20, 2: 40, 3: 60, 4: 80, 5: 100, 6: 130, 7: 160, 100: 60, 101: 180, 102: 300, 103: 600,
                200: 400, 201: 800, 300: 3, 301: 3}
CARD_BLUE_TEXT, CARD_GOLD_TEXT, CARD_TEXT = "#0e2350", "#7a3e00", "#1d2a4a"
BAR_WIDTH = 292  # a quest bar of horizontal scale 100 fills the bar's back


def skin_eyes(skin):
    return "shakal" if skin == 300 else "eyes"


def skin_picture(name, skin, size, pos=(0, 0), **keys):
    """The character in a skin: the body with its eyes laid over it."""
    return ui(name, pos=pos, size=(size, size), components=[image("skin_%d" % skin, takesTouches=False)],
              children=[ui("Eyes", size=(size, size), components=[image(skin_eyes(skin), takesTouches=False)])],
              **keys)


def current_skin_pictures(size):
    """One picture per skin; ChooseSkinStart shows the worn one."""
    return [skin_picture("Skin%d" % s, s, size, active=(s == 0)) for s in SKINS]


def menu_character():
    """The start menu's character, in the skin the player wears."""
    return ui("MenuPlayer", pos=(-620, 80), size=(260, 260), children=current_skin_pictures(260), components=[
        {"type": "ChooseSkinStart", "skins": ["./Skin%d" % s for s in SKINS]}])


def worn_skin_picture():
    """A small picture of the worn skin beside a menu's progress; StartHelpSkin lists are indexed by the
    skin number itself, so numbers without a skin stay empty."""
    bodies = [("skin_%d" % n if n in SKINS else None) for n in range(max(SKINS) + 1)]
    eyes = [(skin_eyes(n) if n in SKINS else None) for n in range(max(SKINS) + 1)]
    return ui("WornSkin", (0.5, 1), (-260, -55), (110, 110), pivot=(0.5, 1),
              components=[image("skin_0", takesTouches=False), {"type": "StartHelpSkin", "skins": bodies}],
              children=[ui("Eyes", size=(110, 110), components=[image("eyes", takesTouches=False),
                                                                {"type": "StartHelpSkin", "skins": eyes}])])


def shop_label(name, key, pos, size, font_size, color=CARD_TEXT):
    return ui(name, pos=pos, size=size, components=[text("", font_size, color),
                                                    {"type": "ShopLabel", "tx": ".", "Whatkey": key}])


def skin_card(skin, pos):
    path = "Canvas/Pages/Page%d/Card%d" % (1 if SKINS.index(skin) < 8 else 2, skin)
    children = [skin_picture("Picture", skin, 180, (0, 85))]
    if skin:
        children.append(ui("Locked", pos=(-140, 150), size=(84, 84), active=False,
                           components=[image("card_locked", takesTouches=False)]))
    if skin == 0:
        children += [shop_label("Name", 7, (0, -25), (370, 50), 36, CARD_BLUE_TEXT),
                     ui("State", pos=(0, -75), size=(360, 40), components=[text("", 30, CARD_TEXT),
                                                                          {"type": "TextShop"}])]
    else:
        key = SKIN_NAME_KEYS[skin]
        target = SKIN_TARGETS[skin]
        quest = {"type": "ShopQuest", "quest": skin, "text": path + "/BarBack/Progress", "skinsChange": path,
                 "ad": path + "/Ad" if skin in (300, 301) else None, "can": 0}
        children += [
            shop_label("Name", key, (0, -25), (370, 50), 36, CARD_BLUE_TEXT),
            shop_label("Quest", key + 0.5, (0, -65), (370, 34), 22),
            ui("BarBack", pos=(0, -105), size=(300, 34), components=[image("bar_back", takesTouches=False)],
               children=[ui("Bar", (0, 0.5), (4, 0), (BAR_WIDTH / 100, 24), pivot=(0, 0.5), scale=[100, 1],
                            components=[image("bar_fill", takesTouches=False), quest]),
                         label("Progress", "%d/%d" % (target, target), size=(300, 34), font_size=24)]),
        ]
    children.append(ui("Choose", pos=(0, -152), size=(250, 62), active=False, components=[
        image("button"), button("ChooseSkin", "ChangeSkin", target="."), {"type": "ChooseSkin", "SkinNumber": skin}],
        children=[shop_label("Caption", 23, (0, 0), (250, 62), 34, WHITE)]))
    children.append(ui("Chosen", pos=(140, 150), size=(84, 84), active=skin == 0,
                       components=[image("check_mark", takesTouches=False)]))
    ad = None
    if skin in (300, 301):
        # The advert button sits where the choose button will be once the skin is unlocked. It starts
        # hidden: the refresh shows it on a locked card, and nothing would hide it on a card unlocked in
        # an earlier run (the advert count of skin 301 starts from 0 again).
        ad = ui("Ad", pos=(0, -152), size=(250, 62), active=False, components=[
            image("button"), button("Pause_Menu", "SkinAd" if skin == 300 else "SkinAd1")],
            children=[ui("Icon", size=(58, 58), components=[image("icon_advert", takesTouches=False)])])
    elif skin in (6, 7):
        # A rare skin's gem, shown while it is still locked.
        ad = ui("Ad", pos=(145, 155), size=(64, 64), active=False, components=[image("gem", takesTouches=False)])
    if ad:
        children.append(ad)
    card = {"type": "SkinsChange", "Whatskin": skin, "choosed": path + "/Chosen", "choose": path + "/Choose",
            "locked": path + "/Locked" if skin else None, "text": path + "/Name",
            "blue1": CARD_BLUE_TEXT, "gold1": CARD_GOLD_TEXT, "gold": "card_gold", "blue": "card_blue",
            "ad": path + "/Ad" if ad else None, "wait": 0.02}
    return ui("Card%d" % skin, pos=pos, size=(380, 390), tag="Tablichka",
              components=[image("card_gold" if skin == 0 else "card_blue"), card], children=children)


def shop_pages():
    pages = []
    for p in range(2):
        cards = [skin_card(skin, (-600 + 400 * (i % 4), 205 - 410 * (i // 4)))
                 for i, skin in enumerate(SKINS[p * 8:(p + 1) * 8])]
        pages.append(ui("Page%d" % (p + 1), size=(1580, 800), children=cards))
    return {"name": "Pages",
            "components": [rect(pos=(0, -40), size=(1580, 800)),
                           {"type": "SkinShop"},
                           {"type": "ShopPages", "pages": ["Canvas/Pages/Page1", "Canvas/Pages/Page2"],
                            "counter": "Canvas/PageCounter"}],
            "children": pages}


def shop_scene():
    hint = ui("Hint", (0.5, 0), (0, 20), (1200, 50), pivot=(0.5, 0), components=[
        text("Quests unlock skins", 30)] + translated(1030) + [
        {"type": "SkinTextInfo", "skinshop": "Canvas/Pages", "shop": "Canvas/Shop"},
        button("SkinTextInfo", "Changetext", target=".")])
    shop = {"name": "Shop", "components": [
        {"type": "Shop", "skins": ["Canvas/Pages/Page1/Card0"], "skinsBuy": [True], "skinShop": "Canvas/Pages",
         "textShop": "Canvas/Pages/Page1/Card0/State"}]}
    arrows = [icon_button("Previous", "icon_left", "ShopPages", "Previous", pos=(-880, -40), size=110,
                          target="Canvas/Pages"),
              icon_button("Next", "icon_right", "ShopPages", "Next", pos=(880, -40), size=110,
                          target="Canvas/Pages")]
    ui_root = canvas(children=[
        tr_label("Title", 1010, "Shop", pos=(0, -30), size=(1200, 110), font_size=80, anchor=(0.5, 1)),
        shop_pages(),
        # Under the next-page arrow: the cards fill the height down to the hint.
        label("PageCounter", "1/2", pos=(880, -130), size=(120, 50), font_size=36),
        hint, shop,
        icon_button("Home", "icon_home", "Pause_Menu", "MenuMenu", START, pos=(40, -40), anchor=(0, 1),
                    pivot=(0, 1), size=120),
    ] + arrows)
    ui_root["children"][0]["components"][0]["pivot"] = [0.5, 1]
    tall_shop(ui_root)
    return {"objects": [menu_camera(), ui_root]}


# ---- the level template scenes ----

def panel(name, tag, buttons, extra=(), size=(1000, 640)):
    return ui(name, tag=tag, size=size, components=[image("panel")], children=list(extra) + buttons)


def button_row(specs, y=-170, gap=200):
    """The panel's buttons side by side, the first one its main choice."""
    x0 = -gap * (len(specs) - 1) / 2
    row = [icon_button(name, icon, comp, op, arg, pos=(x0 + i * gap, y), size=130)
           for i, (name, icon, comp, op, arg) in enumerate(specs)]
    make_primary(row[0])
    return row


def centre_row(panel_object, gap=200):
    """Keeps the panel's button row centred whatever of it is shown (a hidden advert button)."""
    names = [b["name"] for b in panel_object["children"]
             if any(c["type"] == "Button" for c in b["components"]) and b["components"][0]["position"][1] < -100]
    path = panel_object["name"]
    panel_object["components"].append({"type": "UiRow", "gap": gap, "items": ["./" + n for n in names]})


def win_summary():
    """The level's time and how near the next level skin is, written as the panel opens."""
    return ui("Summary", pos=(0, -35), size=(800, 90), components=[
        text("", 34), {"type": "PanelSummary", "kind": 0, "text": "."}] + progress_font())


def won_mark(y=155):
    """A plain "won" mark: three stars that every win earned alike would tell the player nothing."""
    return [ui("Won", pos=(0, y), size=(110, 110), components=[image("check_mark")])]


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
    next_caption = ui("NextCaption", pos=(0, 55), size=(700, 80), components=[
        text("", 56), {"type": "LevelShow", "WhatText": 1}])
    # A stage has no level number to show: its caption at the top shows the stage.
    captions = [] if kind in ("training", "missions") else [next_caption]
    pause = panel("Pause", "Pause", button_row([("Resume", "icon_play", "Pause_Menu", "PauseOf", None), restart,
                                                level_menu, home], y=-60),
                  [ui("Icon", pos=(0, 130), size=(180, 180), components=[image("icon_pause")])])
    pause["components"].append({"type": "Pause"})  # the panel shows fully opaque over the level
    win_buttons = [restart, level_menu, home] if kind == "harder" else [nxt, restart, level_menu, home]
    win = panel("Win", "Win", button_row(win_buttons, y=-190), won_mark() + captions + [win_summary()])
    win_next = panel("WinNext", "WinNext", button_row([nxt, restart, level_menu, home], y=-190),
                     won_mark() + [dict(c) for c in captions] + [win_summary()])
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
    panels = [pause, win, win_next, lose]
    add_advert_buttons(panels)
    return panels


# The goal banner lies over the top HUD strip for the moment it shows, and MazeFit keeps the maze below
# its box: on a tall screen it has a band of its own under the caption.
BANNER_SIZE = (760, 150)
MISSION_BANNER_SCALE = 0.64
BANNER_GOALS = (("exit", "exit_image_white", 19, "Get to the exit"),
                ("sweets", "sweet_0", 20, "Collect all the candies"),
                ("doors", "door_green", 21, "Cross all the colored doors"),
                ("minions", "minion_blue", 22, "Catch all the minions"),
                ("walls", "book_wall_white", 27, "Put all the clones in a hole"))


def goal_banner_picture(name, icon, key, english):
    """One goal on the ribbon: its picture at the left end and its words beside it."""
    w, h = BANNER_SIZE
    return no_touch(ui(name, size=(w, h), components=[image("goal_banner")], children=[
        ui("Icon", (0, 0.5), (70, 0), (100, 100), [image(icon)], pivot=(0, 0.5)),
        tr_label("Caption", key, english, pos=(75, 0), size=(500, 110), font_size=44, color="#1d2a4a"),
    ], active=False))


def goal_banner(kind):
    w, h = BANNER_SIZE
    goals = ui("Goal", size=(w, h), children=[goal_banner_picture(*g) for g in BANNER_GOALS])
    if kind == "missions":
        # The clock and the goal box take the strip's ends: the ribbon fits between them, and is whole
        # again in its own band on a tall screen.
        goals["scale"] = MISSION_BANNER_SCALE
        goals["components"][0]["position"] = [-52, 0]
        tall(goals, pos=(0, 0), scale=1 / MISSION_BANNER_SCALE)
    banner = ui("GoalBanner", (0.5, 1), (0, -8), (w, h), [
        {"type": "Looks",
         "looks": [{"parameter": "can", "value": 1, "scale": 0, "duration": 0.3,
                    "events": [{"at": 0.3, "component": "PanelSwitch", "operation": "Close"}]}]},
        {"type": "AimStart", "anim": ".", "exit": "./Goal/exit", "sweets": "./Goal/sweets",
         "doors": "./Goal/doors", "minions": "./Goal/minions", "walls": "./Goal/walls"},
        {"type": "PanelSwitch", "panel": "./Goal"}], [goals], pivot=(0.5, 1))
    return tall(banner, pos=(0, -390 if kind == "missions" else -290))


def mission_lives():
    """The three hearts along the top edge, left of the pause button, so they stay off the maze."""
    return [ui("Life%d" % i, (1, 1), (-180 - (3 - i) * 105, -47), (96, 96), [image("life_heart")],
               pivot=(1, 1), tag="Life%d" % i) for i in (1, 2, 3)]


def mission_seconds():
    """The seconds left, in whole seconds, right of the clock's bar."""
    return ui("Seconds", (0, 1), (546, -40), (160, 110), [
        text("75", 72, "#1d2a4a", align="Left", font=FONT_EN),
        {"type": "ClockSeconds", "clock": CAMERA, "text": "."}], pivot=(0, 1))


def missions_hud():
    lives = mission_lives()
    clock = ui("Clock", (0, 1), (110, -40), (420, 110), [image("bar_back")], [
        # The fill starts right of the clock's picture, so its last seconds are not hidden under it.
        ui("Fill", (0, 0.5), (32, 0), (378, 90), [image("bar_fill", fill="Horizontal", filled=1)], pivot=(0, 0.5)),
        ui("Icon", (0, 0.5), (-30, 0), (120, 120), [image("clock")]),
    ], pivot=(0, 1))
    seconds = mission_seconds()
    stage_clear = panel("StageClear", None, button_row([
        ("NextStage", "icon_next", "MissionsPlay", "Etap", 0),
        ("Home", "icon_home", "Pause_Menu", "Menu", START)]),
        won_mark() + [label("Caption", "", pos=(0, 0), size=(900, 90), font_size=56)])
    del stage_clear["tag"]
    full_lose = panel("FullLose", None, button_row([
        ("Again", "icon_restart", "MenuMissions", "Go", 0),
        ("Home", "icon_home", "Pause_Menu", "Menu", START)]),
        [ui("Icon", pos=(0, 120), size=(170, 170), components=[image("clock")]),
         ui("Summary", pos=(0, -20), size=(800, 70), components=[
             text("", 48), {"type": "PanelSummary", "kind": 1, "text": "."}] + progress_font())])
    del full_lose["tag"]
    full_lose["active"] = False
    for b in full_lose["children"]:
        if b["name"] == "Again":
            b["components"][2]["target"] = "MissionCanvas/FullLose"
    full_lose["components"].append({"type": "MenuMissions"})
    for p, key, english in ((stage_clear, 1012, "stage cleared"), (full_lose, 1013, "Time is up")):
        p["components"][0]["size"] = [1000, 760]
        p["children"].insert(0, tr_label("Title", key, english, pos=(0, 270), size=(800, 110), font_size=90))
    return [canvas("MissionCanvas", [stage_clear, full_lose], order=20)], lives + [clock, seconds]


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
        # The hearts sit where the goal box would: it moves left of them.
        goal = goal_display()
        goal["components"][0]["position"] = [-180 - 3 * 105 - 20, -8]
        camera_components[0]["etapText"] = "Canvas/LevelCaption"
        camera_components += [{"type": "MissionsPlay", "FullLose": "MissionCanvas/FullLose",
                               "image": "Canvas/Clock/Fill"},
                              {"type": "StageClear", "panel": "MissionCanvas/StageClear",
                               "next": "MissionCanvas/StageClear/NextStage",
                               "caption": "MissionCanvas/StageClear/Caption"}]
    if kind == "training":
        camera_components += [{"type": "Levels"},
                              {"type": "TrainingRun", "pause": "Canvas/Pause", "win": "Canvas/Win"}]
    camera_components += level_fitting(kind)
    cam = camera(camera_components, children=[
        {"name": "WinSound", "components": [{"type": "SoundPlayer", "clip": "win"}]},
        {"name": "LoseSound", "components": [{"type": "SoundPlayer", "clip": "lose"}]},
        cover_background("background_level"),
    ])
    # In missions the caption shows the stage (the panel controller's stage label) instead of a level.
    shows = [] if kind in ("missions", "training") else [{"type": "LevelShow", "WhatText": 0}]
    # Training has no number; its dialogue says what to do.
    caption = ui("LevelCaption", (0.5, 1), (0, -24), (1300, 80), [text("", 52, "#1d2a4a")] + shows,
                 pivot=(0.5, 1))
    pause_button = icon_button("PauseButton", "icon_pause", "TrainingRun" if kind == "training" else "Pause_Menu",
                               "PauseOn", pos=(-30, -30),
                               anchor=(1, 1), pivot=(1, 1), size=130)
    joystick = ui("Joystick", (0, 0), (70, 70), (320, 320), [{"type": "Joystick"}], pivot=(0, 0))
    ui_root = canvas(children=[caption, pause_button, joystick] + hud + titled(level_panels(kind)), order=10)
    ui_root["children"].insert(3, goal if kind == "missions" else goal_display())
    ui_root["children"].insert(4 + len(hud), goal_banner(kind))
    add_symbol_switch(cam, ui_root)
    if kind == "training":
        training_scene_parts(cam, ui_root)
    for root in [ui_root] + extra_canvases:
        label_and_dim_panels(root)
    tall_level(ui_root, kind)
    return {"objects": [cam, ui_root] + extra_canvases}


def level_fitting(kind):
    """The level camera's music marker, joystick size and fit of the maze between the HUD pieces."""
    top = ["Canvas/LevelCaption", "Canvas/PauseButton", "Canvas/GoalBanner"]
    if kind == "missions":
        top += ["Canvas/Life1", "Canvas/Life2", "Canvas/Life3", "Canvas/Clock", "Canvas/Seconds"]
    return [{"type": "GameMusicPlay"},
            {"type": "JoysticSizeStart", "joystick": "Canvas/Joystick"},
            {"type": "MazeFit", "joystick": "Canvas/Joystick", "topHud": top,
             "bottomHud": ["Canvas/Dialogue"] if kind == "training" else []}]


PANEL_TITLES = {"Pause": (1, "Pause"), "Win": (2, "You win"), "WinNext": (2, "You win"), "Lose": (3, "You lose")}


def titled(panels):
    """The level panels, taller, with their translated titles; the advert button says what it gives."""
    for p in panels:
        key, english = PANEL_TITLES[p["name"]]
        p["components"][0]["size"] = [1000, 800]
        p["children"].insert(0, tr_label("Title", key, english, pos=(0, 280), size=(800, 120), font_size=150))
        for b in p["children"]:
            if b["name"] == "Advert":
                b.setdefault("children", []).append(
                    tr_label("Hint", 28, "Hint", pos=(0, -100), size=(220, 50), font_size=30))
    return panels


# ---- panels that read at a glance: labelled buttons over a dimmed level ----

LEVEL_PANELS = ("Pause", "Win", "WinNext", "Lose", "StageClear", "FullLose")
# What each icon button of a panel does, in a word under it (translation key, editor's English).
PANEL_BUTTON_WORDS = {"Resume": (1015, "resume"), "Restart": (1016, "restart"), "Again": (1016, "restart"),
                      "LevelMenu": (1014, "levels"), "Home": (1017, "home"), "Next": (1018, "next"),
                      "NextStage": (1018, "next"), "GuideAdvert": (28, "Hint"), "SkinAdvert": (1019, "skin"),
                      "Symbols": (1025, "symbols")}
DIM_COLOR = "#0a0f1eb3"


def dim_layer(name="Dim"):
    """A translucent full-window layer under a modal panel: darkens what is behind and takes its touches."""
    return ui(name, size=(8000, 8000), components=[image(None, DIM_COLOR)], active=False)


def label_panel_buttons(panel):
    for b in panel.get("children", []):
        word = PANEL_BUTTON_WORDS.get(b["name"])
        if not word or any(c["name"] == "Caption" for c in b.get("children", [])):
            continue
        height = b["components"][0]["size"][1]
        b.setdefault("children", []).append(no_touch(
            tr_label("Caption", word[0], word[1], pos=(0, -height / 2 - 30), size=(200, 50), font_size=30)))


def label_and_dim_panels(root):
    """Every level panel on this canvas gets words under its buttons and, while one is up, a
    translucent layer under it that darkens the level."""
    children = root["children"]
    panels = [o for o in children if o["name"] in LEVEL_PANELS]
    if not panels:
        return
    for p in panels:
        label_panel_buttons(p)
        centre_row(p)
    at = children.index(panels[0])
    children.insert(at, dim_layer())
    root["components"].append({"type": "PanelDim", "dim": root["name"] + "/Dim",
                               "panels": [root["name"] + "/" + p["name"] for p in panels]})


# ---- the training dialogue, the level-111 dialogue and the help pages ----

# Their words are the translation table's (keys 2000 on); a dialogue line is (speaker's key, sentence's
# key), a help page (title's key, body's key, pictures).
GUIDE, TINT = 2000, 2001
# The training scene: sentence 3 is the one that points at the pause button.
TRAINING_LINES = list(zip([
    GUIDE, TINT, GUIDE, GUIDE, TINT, GUIDE, TINT, GUIDE, GUIDE, TINT, GUIDE], range(2010, 2021)))
# Classic level 111: two thirds of the series are behind, everything is mixed from here on.
LEVEL_111_LINES = list(zip([GUIDE, TINT, GUIDE, GUIDE, TINT, GUIDE], range(2030, 2036)))
# A picture is (sprite, x, y, size) in reference pixels of the 480x480 picture box.
HELP_CLASSIC = [(2100 + n, 2110 + n, pictures) for n, pictures in enumerate([
    # Steering and exits
    [("joystick_base", -110, -110, 200), ("joystick_knob", -110, -110, 90),
     ("character_white", -110, 110, 150), ("exit_white_classic", 120, 40, 200),
     ("exit_image_white", 120, 40, 110)],
    # Keys and locks
    [("key", -120, 100, 160), ("key", 20, 150, 110), ("exit_white_classic", 60, -80, 220),
     ("lock", 60, -80, 110)],
    # Doors and your colour
    [("door_green", -110, 100, 170), ("character_green", 110, 100, 130), ("door_red", -110, -110, 170),
     ("character_red", 110, -110, 130)],
    # Pills
    [("pill", 0, 120, 160), ("door_switch_green", -120, -100, 170), ("door_switch_red", 120, -100, 170)],
    # Portals
    [("portal_blue", -120, 110, 160), ("portal_blue", 120, 110, 160), ("portal_green", -120, -110, 160),
     ("portal_red", 120, -110, 160)],
    # Candies, minions and goals
    [("sweet_0", -140, 130, 120), ("sweet_3", 0, 130, 120), ("sweet_5", 140, 130, 120),
     ("minion_blue", -140, -100, 130), ("minion_red", 0, -100, 130), ("minion_green", 140, -100, 130)],
    # Clones, holes and blue walls
    [("clone_0", -120, 110, 140), ("hole", 120, 110, 160), ("blue_wall", 0, -110, 180)],
    # Books, half-walls and the monster
    [("book_green", -150, 140, 110), ("book_wall_green", -20, 140, 130), ("half_wall", 130, 140, 130),
     ("pink_monster_keys", 0, -100, 220), ("pink_monster_eyes", 0, -100, 220)],
])]
HELP_VIOLET = [(2120 + n, 2130 + n, pictures) for n, pictures in enumerate([
    # Missions
    [("clock", 0, 110, 200), ("life_heart", -130, -120, 110), ("life_heart", 0, -120, 110),
     ("life_heart_empty", 130, -120, 110)],
    # Harder series
    [("level_harder_completed", -140, 60, 140), ("level_harder_current", 0, 60, 140),
     ("level_harder_locked", 140, 60, 140), ("pink_monster", 0, -140, 150),
     ("pink_monster_eyes", 0, -140, 150)],
])]
GOLD_TEXT = "#ffd34d"


def dialogue_lists(lines):
    """The Training fields of a dialogue: the table keys of its sentences and of their speakers."""
    return {"textKeys": [sentence for _, sentence in lines], "nameKeys": [who for who, _ in lines],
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
    talk.update(dialogue_lists(TRAINING_LINES))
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
    talk.update(dialogue_lists(LEVEL_111_LINES))
    root = canvas("Dialogue111", [dialogue_panel("Dialogue111")], order=15)
    tall_dialogue(root["children"][0])
    root["components"].append(talk)
    scene = level_scene("classic")
    scene["objects"].append(root)
    for c in scene["objects"][0]["components"]:
        if c["type"] == "MazeFit":
            c["bottomHud"] = ["Dialogue111/Dialogue"]
    return scene


def help_page_set(name, violet, pages, switch_icons):
    plus, minus = ("PlusFiol", "MinusFiol") if violet else ("Plus", "Minus")
    pictures = [ui("Page%d" % n, size=(480, 480), children=[
        ui("Picture%d" % i, pos=(x, y), size=(size, size), components=[image(sprite, takesTouches=False)])
        for i, (sprite, x, y, size) in enumerate(page[2])]) for n, page in enumerate(pages)]
    path = "Canvas/" + name
    return ui(name, pos=(0, -40), size=(1500, 780), components=[image("panel")], children=[
        label("Title", "", pos=(0, 310), size=(900, 100), font_size=56),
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
    classic, violet = HELP_CLASSIC, HELP_VIOLET
    info = {"type": "Info", "tx": "Canvas/InfoClassic/Body", "xt": "Canvas/InfoClassic/Title",
            "txFiol": "Canvas/InfoFiol/Body", "xtFiol": "Canvas/InfoFiol/Title",
            "textKeys": [p[1] for p in classic], "nameKeys": [p[0] for p in classic],
            "textKeysFiol": [p[1] for p in violet], "nameKeysFiol": [p[0] for p in violet],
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
    tall_help(ui_root)
    return {"objects": [menu_camera(), ui_root]}

# ---- the portrait arrangements (a phone held upright: a 1080 x 1920 reference) ----

def find_path(root, path):
    o = root
    for name in path.split("/"):
        o = child(o, name)
    return o


def tall_start(ui_root):
    tall(find_path(ui_root, "Title"), pos=(0, -230), size=(1000, 180))
    tall(find_path(ui_root, "Progress"), pos=(0, -420))
    tall(find_path(ui_root, "MenuPlayer"), pos=(0, 280))
    tall(find_path(ui_root, "Play"), pos=(0, -20))
    for name, x in (("LevelMenu", -300), ("HarderMenu", -100), ("Missions", 100), ("Shop", 300)):
        tall(find_path(ui_root, name), pos=(x, -330))
    question = find_path(ui_root, "QuitQuestion")
    tall(question, size=(1000, 560))
    tall(child(question, "Question"), size=(900, 260))
    notice = find_path(ui_root, "SaveNotice")
    tall(notice, size=(1000, 110))
    tall(child(notice, "Text"), size=(980, 110))


def tall_classic_menu(ui_root):
    tall(find_path(ui_root, "Title"), pos=(0, -210), size=(700, 90), anchor=(0.5, 1), pivot=(0.5, 1))
    tall(find_path(ui_root, "WornSkin"), pos=(-300, -300))
    tall(find_path(ui_root, "Progress"), pos=(60, -300), size=(560, 100))
    pages = find_path(ui_root, "Pages")
    tall(pages, pos=(0, -40), size=(640, 1200))
    for page in pages["children"]:
        tall(page, size=(640, 1200))
        for i, b in enumerate(page["children"]):
            tall(b, pos=(-200 + (i % 3) * 200, 500 - (i // 3) * 200))
    tall(find_path(ui_root, "Previous"), pos=(-300, -720))
    tall(find_path(ui_root, "Next"), pos=(300, -720))
    tall(find_path(ui_root, "Mine"), size=(120, 120))
    tall(find_path(ui_root, "MineCaption"), hidden=True)


HARDER_TALL_SCALE = 0.72


def tall_harder_menu(ui_root):
    for series, y in ((1, 444), (2, -109), (3, -662)):
        tall(find_path(ui_root, "Series%d" % series), pos=(0, y), scale=HARDER_TALL_SCALE)
    tall(find_path(ui_root, "Hint"), pos=(90, -40), size=(820, 130), anchor=(0.5, 1), pivot=(0.5, 1))


def tall_shop(ui_root):
    tall(find_path(ui_root, "Title"), size=(900, 110))
    pages = find_path(ui_root, "Pages")
    tall(pages, pos=(0, -30), size=(840, 1640))
    for page in pages["children"]:
        tall(page, size=(840, 1640))
        for i, card in enumerate(page["children"]):
            tall(card, pos=(-200 + 400 * (i % 2), 615 - 410 * (i // 2)))
    tall(find_path(ui_root, "PageCounter"), pos=(0, 82), anchor=(0.5, 0))
    tall(find_path(ui_root, "Hint"), pos=(0, 8), size=(900, 40))
    tall(find_path(ui_root, "Previous"), pos=(-470, -30))
    tall(find_path(ui_root, "Next"), pos=(470, -30))


def tall_settings(ui_root):
    tall(find_path(ui_root, "Title"), size=(1000, 130))
    for row in ui_root["children"]:
        if row["name"].endswith("Row"):
            y = row["components"][0]["position"][1]
            tall(row, pos=(0, y))
    tall(find_path(ui_root, "JoystickRow/Slider"), pos=(270, 0), size=(420, 60))
    tall(find_path(ui_root, "Preview"), pos=(0, -430), size=(260, 260))
    tall(find_path(ui_root, "Reset"), pos=(0, -640))
    confirm = find_path(ui_root, "Confirm")
    tall(confirm, size=(1000, 620))
    tall(child(confirm, "Question"), size=(900, 300))


def tall_help(ui_root):
    for name in ("FoneClassic", "FoneFiol"):
        tall(find_path(ui_root, name), size=(PORTRAIT_W, PORTRAIT_H))
    for name in ("InfoClassic", "InfoFiol"):
        page_set = find_path(ui_root, name)
        tall(page_set, pos=(0, -60), size=(1000, 1560))
        tall(child(page_set, "Title"), pos=(-110, 700), size=(640, 100))
        tall(child(page_set, "Pictures"), pos=(0, 330))
        tall(child(page_set, "Body"), pos=(0, -300), size=(900, 560))
        tall(child(page_set, "Previous"), pos=(-380, -680))
        tall(child(page_set, "Next"), pos=(380, -680))


def tall_level(ui_root, kind):
    """The top strip in two rows where it is crowded; the joystick in the middle of the bottom."""
    caption_y = -290 if kind == "missions" else -190
    tall(find_path(ui_root, "LevelCaption"), pos=(0, caption_y), size=(1000, 70))
    tall(find_path(ui_root, "Joystick"), pos=(0, 70), anchor=(0.5, 0), pivot=(0.5, 0))
    if kind == "missions":
        for i in (1, 2, 3):
            tall(find_path(ui_root, "Life%d" % i), pos=(-30 - (3 - i) * 105, -175))
        tall(find_path(ui_root, "Goal"), pos=(30, -175), anchor=(0, 1), pivot=(0, 1))
    for o in ui_root["children"]:
        if o["name"] == "Dialogue":
            tall_dialogue(o)
        if o["name"] == "LanguageChoice":
            tall(child(o, "Title"), size=(1000, 120))


def tall_dialogue(o):
    tall(o, pos=(0, 470), size=(1040, 300))
    tall(child(o, "Guide"), pos=(-440, 30), size=(130, 130))
    tall(child(o, "Tint"), pos=(-440, -95), size=(100, 100))
    tall(child(o, "Name"), pos=(20, 100), size=(680, 60))
    tall(child(o, "Sentence"), pos=(20, -20), size=(680, 180))
    tall(child(o, "Next"), pos=(450, 0), size=(110, 110))


# ---- adverts ----

def advert_objects():
    """The advertising service's start, for the start scene (the advert manager that lives through
    every scene sits on the game music object)."""
    return [{"name": "Adverts", "components": [{"type": "MobAdsInitialize"}]}]


def advert_badge(name, picture, component, operation, pos, guide):
    """An advert button: the advert icon with what it pays for in its corner."""
    b = icon_button(name, "icon_advert", component, operation, pos=pos, size=120, children=[
        ui("Pays", (1, 0), (-6, 6), (70, 70), [image(picture)], pivot=(1, 0))])
    if guide:
        b["components"].append({"type": "AdvertGuideButton"})
    return b


def add_advert_buttons(panels):
    """The guide advert (the lose panel's through the game music manager, the pause panel's through the
    camera's) and the pause panel's skin advert. Guide buttons hide in levels without a guide."""
    by_name = {p["name"]: p for p in panels}
    pause, lose = by_name.get("Pause"), by_name.get("Lose")
    if pause:
        pause["children"] += [advert_badge("GuideAdvert", "guide", "Pause_Menu", "Ad", (-90, -270), True),
                              advert_badge("SkinAdvert", "skin_300", "Pause_Menu", "AdForSkin", (90, -270), False)]
    if lose:
        for b in lose["children"]:
            if b["name"] == "Advert":
                b["components"].append({"type": "AdvertGuideButton"})
                b["children"] = [ui("Pays", (1, 0), (-6, 6), (70, 70), [image("guide")], pivot=(1, 0))]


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
            scene(MY_LEVELS, "My Levels", "scenes/menu_mine.json"),
            series(9, 160, "Level {n}", "levels/classic/{n:03}.level"),
            series(169, 27, "Harder 1 Level {n}", "levels/harder1/{n:02}.level"),
            series(196, 27, "Harder 2 Level {n}", "levels/harder2/{n:02}.level"),
            series(223, 27, "Harder 3 Level {n}", "levels/harder3/{n:02}.level"),
        ],
        "lanes": [{"name": "missions", "first": 222,
                   "scenes": [series(222, 30, "Mission {n}", "levels/missions/{n:02}.level")]}],
    }


# ---- labels that explain the menus, and the notice of a copy that does not save ----

# The word under each start-menu button: translation key, editor's English.
START_LABELS = {
    "Play": (1026, "play"), "LevelMenu": (1014, "levels"), "HarderMenu": (1008, "harder"),
    "Missions": (1009, "missions"), "Shop": (1010, "Shop"), "Settings": (1001, "Settings"),
    "Help": (1027, "help"), "Language": (1002, "language"),
}


def caption(name, key, english, pos=(0, 0), size=(600, 60), font_size=32, anchor=(0.5, 0.5), pivot=None,
            color=WHITE, **keys):
    """A translated label that keeps the scene's font size; `english` is only the editor's text."""
    return ui(name, anchor, pos, size, [text(english, font_size, color)] + translated(key), pivot=pivot, **keys)


def add_start_labels(ui_root):
    """A word under each start-menu button, so the icons explain themselves; no wider than the room
    between the button and its neighbours."""
    for o in ui_root["children"]:
        word = START_LABELS.get(o["name"])
        if not word:
            continue
        corner = o["components"][0]["anchor"] == [1, 1]
        width = CORNER_STEP - 10 if corner else 190
        o.setdefault("children", []).append(no_touch(
            tr_label("Caption", word[0], word[1], pos=(0, -6), size=(width, 48), font_size=30, anchor=(0.5, 0),
                     pivot=(0.5, 1))))


def add_quit(ui_root):
    """The way out, top left, behind a question; Escape on the start menu asks it too."""
    quit_button = icon_button("Quit", "icon_close", "QuitGame", "Ask", pos=(40, -40), anchor=(0, 1), pivot=(0, 1),
                              size=120)
    quit_button["components"].append({"type": "BackButton"})
    quit_button["children"] = [no_touch(tr_label("Caption", 1033, "Quit", pos=(0, -6), size=(180, 48), font_size=30,
                                                 anchor=(0.5, 0), pivot=(0.5, 1)))]
    question = question_panel("QuitQuestion", 1032, "Quit the game?", (1033, "Quit", "QuitGame", "Confirm"),
                              (1038, "Cancel", "QuitGame", "Cancel"))
    child(question, "No")["components"].append({"type": "BackButton"})
    children = ui_root["children"]
    # Under the missions panel (whose dim covers it), over everything else.
    children.insert(next(i for i, o in enumerate(children) if o["name"] == "MissionsPanel"), quit_button)
    children += [dim_layer("QuitDim"), question]
    ui_root["components"].append({"type": "PanelDim", "dim": "Canvas/QuitDim", "panels": ["Canvas/QuitQuestion"]})


def save_notice():
    """Shown only while another running copy holds the preference file (SaveNotice hides it otherwise)."""
    shade = {"type": "Image", "color": "#000000b0", "takesTouches": False}
    return ui("SaveNotice", (0.5, 0), (0, 30), (1500, 70), [shade, {"type": "SaveNotice"}], [
        caption("Text", 1048, "Another copy of tintmaze is running: this one will not save your progress.",
                size=(1480, 70), font_size=34, color="#ffd34d")], pivot=(0.5, 0))



# ---- colour symbols: switched from the pause panel until the settings screen has its switch ----

def add_symbol_switch(cam, ui_root):
    cam["components"].append({"type": "ColourSymbols"})
    for o in ui_root["children"]:
        if o["name"] == "Pause":
            o["children"].append(icon_button("Symbols", "icon_symbols", "ColourSymbols", "Toggle",
                                             pos=(400, 220), size=110))


# ---- the goal display: what is left to do, in the top strip beside the pause button ----

def harder_hint():
    """The unlock rule; pressing a locked level writes here when it opens."""
    return caption("Hint", 1047, "Five classic levels won open one harder level in each series",
                   pos=(0, 40), size=(1700, 60), font_size=34, anchor=(0.5, 0), pivot=(0.5, 0), tag="HarderHint")


def goal_display():
    """Above the maze's top edge, left of the pause button, where it covers no cell."""
    return ui("Goal", (1, 1), (-180, -8), (230, 76), [
        {"type": "Image", "sprite": "button", "color": "#28407a", "takesTouches": False},
        {"type": "GoalDisplay", "icon": "./Icon", "count": "./Count", "keyIcon": "key",
         "exitIcon": "exit_image_white", "monsterIcon": "pink_monster", "sweetIcon": "sweet_0",
         "doorIcon": "door_green", "minionIcon": "minion_blue", "cloneIcon": "clone_0"}], [
        ui("Icon", (0, 0.5), (12, 0), (64, 64), [image("key", takesTouches=False)], pivot=(0, 0.5)),
        ui("Count", (1, 0.5), (-16, 0), (136, 70), [text("", 50, WHITE, "Right", font=FONT_EN)], pivot=(1, 0.5)),
    ], pivot=(1, 1))


# ---- keyboard and gamepad: the way back on every screen ----

BACK_BUTTON_NAMES = ("Home", "Close")


def mark_back_buttons(objects, under_pause=False):
    """Escape, the back key and pad B press a screen's home or close button. The pause panels are left
    out: their key opens and closes the panel itself."""
    for o in objects:
        pause = under_pause or o.get("name") == "Pause"
        comps = o.get("components", [])
        has_button = any(c.get("type") == "Button" for c in comps)
        if (o.get("name") in BACK_BUTTON_NAMES and has_button and not pause
                and not any(c.get("type") == "BackButton" for c in comps)):
            comps.append({"type": "BackButton"})
        mark_back_buttons(o.get("children", []), pause)


def main():
    write("scenes/start.json", start_scene())
    write("scenes/menu_classic.json", classic_menu())
    write("scenes/menu_harder.json", harder_menu())
    write("scenes/shop.json", shop_scene())
    write("scenes/settings.json", settings_scene())
    write("scenes/help.json", help_scene())
    write("scenes/menu_mine.json", my_levels_menu())
    write("scenes/level_base.json", level_scene("classic"))
    write("scenes/level_harder.json", level_scene("harder"))
    write("scenes/level_missions.json", level_scene("missions"))
    write("scenes/level_training.json", level_scene("training"))
    write("scenes.json", build_list())
    write("scenes/level_talk111.json", level_talk111())


if __name__ == "__main__":
    main()
