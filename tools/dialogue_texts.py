"""Texts of the training dialogue, the level-111 dialogue and the help pages, in English and Russian.

Read by make_scenes.py. Keep every sentence short: the panel is three lines on a phone.
Each dialogue line is (speaker key, English, Russian); speakers are named in SPEAKERS.
"""

SPEAKERS = {
    "guide": ("Guide", "Проводник"),
    "tint": ("Tint", "Тинт"),
}

# The training scene: sentence 3 is the one that points at the pause button.
TRAINING = [
    ("guide", "Hi, I'm the Guide. Welcome to the maze!",
     "Привет, я Проводник. Добро пожаловать в лабиринт!"),
    ("tint", "Hi! How do I move?",
     "Привет! А как мне двигаться?"),
    ("guide", "Drag the stick at the bottom left, or use the arrow keys.",
     "Тяни джойстик внизу слева или жми стрелки."),
    ("guide", "Need a break? The pause button is up there.",
     "Нужен перерыв? Кнопка паузы вон там, наверху."),
    ("tint", "Why is there a lock on the exit?",
     "А почему на выходе замок?"),
    ("guide", "Every key you pick up opens one lock. Take the key first.",
     "Каждый ключ открывает один замок. Сначала возьми ключ."),
    ("tint", "And the green door?",
     "А зелёная дверь?"),
    ("guide", "A door pushes you through and paints you its colour. You will turn green.",
     "Дверь проталкивает тебя насквозь и красит в свой цвет. Ты станешь зелёным."),
    ("guide", "Never touch anything of your own colour: green meets green, and you lose.",
     "Не касайся ничего своего цвета: зелёный с зелёным — проигрыш."),
    ("tint", "So a green me leaves by the red exit?",
     "Значит, зелёным я выйду через красный выход?"),
    ("guide", "Right! Key, door, exit. Off you go!",
     "Верно! Ключ, дверь, выход. Вперёд!"),
]

# Classic level 111: two thirds of the series are behind, everything is mixed from here on.
LEVEL_111 = [
    ("guide", "Level 111! You have come a long way, Tint.",
     "Уровень 111! Ты прошёл долгий путь, Тинт."),
    ("tint", "The mazes keep getting trickier.",
     "Лабиринты всё хитрее."),
    ("guide", "From here on they mix every rule: doors, pills, portals, clones and the pink monster.",
     "Дальше смешаны все правила: двери, таблетки, порталы, клоны и розовый монстр."),
    ("guide", "Stuck? After a loss, watch an advert and I will walk you to the exit.",
     "Застрял? После проигрыша посмотри рекламу, и я проведу тебя к выходу."),
    ("tint", "And what waits at the end?",
     "А что ждёт в конце?"),
    ("guide", "Fifty levels to go, and new skins at 130 and 160. Go on!",
     "Осталось пятьдесят уровней, а на 130-м и 160-м ждут новые скины. Вперёд!"),
]

# Help pages: (English title, Russian title, English body, Russian body, pictures).
# A picture is (sprite, x, y, size) in reference pixels of the 480x480 picture box.
HELP_CLASSIC = [
    ("Steering and exits", "Управление и выходы",
     "Drag the stick at the bottom left, or use the arrow keys, to roll through the maze. "
     "Reach an exit with all its locks open to win the level.",
     "Тяни джойстик внизу слева или жми стрелки, чтобы катиться по лабиринту. "
     "Доберись до выхода, на котором открыты все замки, и уровень пройден.",
     [("joystick_base", -110, -110, 200), ("joystick_knob", -110, -110, 90),
      ("character_white", -110, 110, 150), ("exit_white_classic", 120, 40, 200),
      ("exit_image_white", 120, 40, 110)]),
    ("Keys and locks", "Ключи и замки",
     "An exit shows one lock for every key still in the level. "
     "Pick up the keys anywhere in the maze; once the last lock opens, the exit lets you out.",
     "На выходе висит по замку на каждый ключ, что ещё лежит в уровне. "
     "Собери ключи в лабиринте: когда откроется последний замок, выход тебя выпустит.",
     [("key", -120, 100, 160), ("key", 20, 150, 110), ("exit_white_classic", 60, -80, 220),
      ("lock", 60, -80, 110)]),
    ("Doors and your colour", "Двери и твой цвет",
     "A door pushes you through and paints you its colour. Never touch anything of your own colour: "
     "a green you dies in a green door. A green exit wants a red you, a red exit a green you.",
     "Дверь проталкивает тебя насквозь и красит в свой цвет. Не касайся ничего своего цвета: "
     "зелёный гибнет в зелёной двери. Зелёный выход ждёт красного тебя, красный — зелёного.",
     [("door_green", -110, 100, 170), ("character_green", 110, 100, 130),
      ("door_red", -110, -110, 170), ("character_red", 110, -110, 130)]),
    ("Pills", "Таблетки",
     "A pill swaps the colours of every door in the level: green ones turn red and red ones green. "
     "A second pill swaps them back.",
     "Таблетка меняет цвета всех дверей уровня: зелёные становятся красными, а красные зелёными. "
     "Вторая таблетка возвращает всё назад.",
     [("pill", 0, 120, 160), ("door_switch_green", -120, -100, 170), ("door_switch_red", 120, -100, 170)]),
    ("Portals", "Порталы",
     "Roll into a portal to come out of its twin. Blue portals take anyone; "
     "a green portal lets no green you in, and a red one no red you.",
     "Закатись в портал и выйдешь из его пары. Синие порталы пускают всех, "
     "зелёный не пускает зелёного тебя, а красный — красного.",
     [("portal_blue", -120, 110, 160), ("portal_blue", 120, 110, 160),
      ("portal_green", -120, -110, 160), ("portal_red", 120, -110, 160)]),
    ("Candies, minions and goals", "Конфеты, миньоны и цели",
     "Some levels set a goal instead of an exit: eat every candy, catch the minions or cross every door. "
     "Blue minions are always safe; a red one kills a red you, a green one a green you.",
     "В некоторых уровнях вместо выхода есть цель: съесть все конфеты, поймать миньонов или пройти все "
     "двери. Синие миньоны безопасны, красный губит красного тебя, зелёный — зелёного.",
     [("sweet_0", -140, 130, 120), ("sweet_3", 0, 130, 120), ("sweet_5", 140, 130, 120),
      ("minion_blue", -140, -100, 130), ("minion_red", 0, -100, 130), ("minion_green", 140, -100, 130)]),
    ("Clones, holes and blue walls", "Клоны, ямы и синие стены",
     "Pick up a clone and carry it to a hole to drop it in. While you carry a clone, "
     "blue walls let you pass; without one they stop you.",
     "Подбери клона и отнеси его к яме, чтобы бросить туда. Пока ты несёшь клона, "
     "синие стены тебя пропускают, а без него — нет.",
     [("clone_0", -120, 110, 140), ("hole", 120, 110, 160), ("blue_wall", 0, -110, 180)]),
    ("Books, half-walls and the monster", "Книги, полустены и монстр",
     "A book removes every book wall of its colour, but a book of your own colour kills. A half-wall lets "
     "you through once and closes behind you. The pink monster holds keys: take them all, then touch it.",
     "Книга убирает все книжные стены своего цвета, но книга твоего цвета губит. Полустена пропускает "
     "один раз и закрывается за тобой. Розовый монстр держит ключи: собери их все и коснись его.",
     [("book_green", -150, 140, 110), ("book_wall_green", -20, 140, 130), ("half_wall", 130, 140, 130),
      ("pink_monster_keys", 0, -100, 220), ("pink_monster_eyes", 0, -100, 220)]),
]

HELP_VIOLET = [
    ("Missions", "Миссии",
     "A mission is a row of stages against a 75-second clock, with three lives. "
     "A loss costs a life; when the clock runs out the mission is over. "
     "Every stage cleared brings a full clock and three lives.",
     "Миссия — это этапы подряд на время: 75 секунд и три жизни. "
     "Проигрыш отнимает жизнь, а когда время выходит, миссия окончена. "
     "Каждый пройденный этап даёт полные часы и три жизни.",
     [("clock", 0, 110, 200), ("life_heart", -130, -120, 110), ("life_heart", 0, -120, 110),
      ("life_heart_empty", 130, -120, 110)]),
    ("Harder series", "Сложные серии",
     "Every five classic levels you win open one level in each of the three harder series. "
     "The rules are the same, the mazes meaner.",
     "Каждые пять пройденных классических уровней открывают по уровню в трёх сложных сериях. "
     "Правила те же, лабиринты злее.",
     [("level_harder_completed", -140, 60, 140), ("level_harder_current", 0, 60, 140),
      ("level_harder_locked", 140, 60, 140), ("pink_monster", 0, -140, 150),
      ("pink_monster_eyes", 0, -140, 150)]),
]
