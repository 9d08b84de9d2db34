// Every screen and panel of the real scenes, in both languages and at four window shapes, laid out
// headless: no text overflows its box or is drawn too small to read, nothing crosses the window's edge
// or its panel's rim, no two texts, buttons or pictures of one panel (or of a screen) overlap, and in a
// level nothing but a modal panel lies on the maze. Texts are measured with the fonts the game draws
// with, so the check sees what the player would.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/LevelChooserHarder1.h"
#include "flow/Levels.h"
#include "flow/MissionsPlay.h"
#include "platform/core/Assets.h"
#include "platform/core/OperationCall.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/BoxShape.h"
#include "platform/prefs/PrefStore.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/view/Camera.h"
#include "platform/view/ScreenSize.h"
#include "settings/MazeFit.h"
#include "settings/TextFont.h"

using namespace tint;

namespace {

// Pixels of a drawn text's size: a phone held upright must still read every word.
constexpr int kSmallestReadable = 10, kSmallestReadableTall = 14;
constexpr float kTolerance = 2;        // pixels an edge may cross before it counts

struct WindowShape {
    int w, h;
};
const WindowShape kShapes[] = {{1280, 720}, {1024, 768}, {2520, 1080}, {720, 1280}};

std::string pathOf(const SceneObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

bool isAncestor(const SceneObject* a, const SceneObject* b) {
    for (const SceneObject* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

template <class T>
const T* shown(const SceneObject& o) {
    const T* c = o.find<T>();
    return c && c->enabled() ? c : nullptr;
}

struct Rect {
    float x0, y0, x1, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

Rect rectOf(const UiBox& b) {
    return {b.x, b.y, b.x + b.w, b.y + b.h};
}

float overlapOf(const Rect& a, const Rect& b, float& dx, float& dy) {
    dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return dx > 0 && dy > 0 ? dx * dy : 0;
}

// One thing that must keep its room: a drawn text (its inked lines), a control or a picture (its box).
struct Piece {
    const SceneObject* object;
    Rect rect;
    const SceneObject* group;  // the panel (or canvas) it belongs to
    bool layer;                // one layer of a picture drawn from several images, which lie on each other
    bool bar;                  // a filling bar, which its count is written on
    bool text;
    bool modal;                // on a panel over a dimmed window, which may lie on anything
    bool overlay = false;      // the goal banner's ribbon: a layer over the HUD, kept off the maze only
};

// Images that are a layer of their own over what is behind: a panel, and the goal banner over the top
// HUD strip for the moment it shows.
bool isOverlay(const Image& image) {
    return image.sprite.name == "panel" || image.sprite.name == "goal_banner";
}

bool isBar(const Image& image) {
    return image.fill != Image::Fill::None || image.sprite.name == "bar_fill";
}

// A picture taking most of the window is a backdrop that everything else lies on.
bool isBackdrop(const Rect& r, Vec2 screen) {
    return r.width() * r.height() >= 0.6f * screen.x * screen.y;
}

class LayoutCheck : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void startGame() {
        game = std::make_unique<HeadlessGame>(HeadlessGame::Options{});
        game->prefs().setInt("first", 1);
        game->prefs().setInt("reset", 1);
    }
    World& world() { return game->world(); }

    // Loads a scene at a window shape and language, with mid-game progress.
    void open(int scene, const WindowShape& shape, int language, int mode = 0) {
        startGame();
        TextFont::language = language;
        Levels::level = 42;
        Levels::gamamode = mode;
        LevelChooserHarder1::LevelHarder1 = 4;
        MissionsPlay::etap = 3;
        world().service<ScreenSize>()->set(shape.w, shape.h);
        ASSERT_TRUE(game->loadScene(scene)) << scene;
        game->run(3);
    }
    void call(const std::string& path, const std::string& component, const std::string& operation, int arg = 0) {
        SceneObject* o = world().findByPath(path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(callOperation(o, component, operation, arg)) << path << " " << operation;
        game->run(2);
    }
    void activate(const std::string& path) {
        SceneObject* o = world().findByPath(path);
        ASSERT_TRUE(o) << path;
        o->setActive(true);
        game->run(2);
    }

    // Everything wrong with the screen as it is laid out now, one line each.
    void check(const std::string& screen) {
        Vec2 size = UiLayout::screenOf(world());
        std::ostringstream where;
        where << size.x << "x" << size.y << " " << (TextFont::language == 1 ? "en" : "ru") << " " << screen << ": ";
        std::vector<Piece> pieces;
        for (Canvas* canvas : UiLayout::canvases(world())) {
            std::vector<UiLayout::Element> elements = UiLayout::elements(*canvas, size);
            dimmed = std::any_of(elements.begin(), elements.end(), [&](const UiLayout::Element& e) {
                const Image* image = shown<Image>(*e.object);
                return image && image->color.a > 0 && coversWindow(rectOf(e.box), size);
            });
            for (const UiLayout::Element& e : elements) inspect(e, elements, size, where.str(), pieces);
        }
        checkMazeClear(pieces, where.str());
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece &a = pieces[i], &b = pieces[j];
                if (a.overlay || b.overlay) continue;
                if (a.group != b.group || isAncestor(a.object, b.object) || isAncestor(b.object, a.object))
                    continue;
                if (a.layer && b.layer && a.object->parent() == b.object->parent()) continue;
                if ((a.bar && b.text) || (a.text && b.bar)) continue;
                float dx, dy;
                if (overlapOf(a.rect, b.rect, dx, dy) > 0 && dx > kTolerance && dy > kTolerance)
                    problems.push_back(where.str() + pathOf(*a.object) + " and " + pathOf(*b.object) +
                                       " overlap by " + px(dx) + " x " + px(dy));
            }
    }

    static std::string px(float v) { return std::to_string(static_cast<int>(std::lround(v))) + " px"; }

    // The maze's walls on the screen, in a level whose camera fits the maze; none elsewhere.
    std::optional<Rect> mazeRect() {
        const Camera* camera = Camera::main(world());
        if (!camera || !camera->object().find<MazeFit>()) return std::nullopt;
        Rect maze{1e9f, 1e9f, -1e9f, -1e9f};
        for (auto& o : world().objects()) {
            auto* box = o->find<BoxShape>();
            if (!box || box->trigger() || !box->enabled() || !o->activeInTree()) continue;
            const Vec3 at = o->transform().position(), scale = o->transform().worldScale();
            const float hw = std::abs(box->size->x * scale.x) / 2, hh = std::abs(box->size->y * scale.y) / 2;
            const float cx = at.x + box->offset->x * scale.x, cy = at.y + box->offset->y * scale.y;
            const Vec2 low = camera->worldToScreen({cx - hw, cy - hh, 0});
            const Vec2 high = camera->worldToScreen({cx + hw, cy + hh, 0});
            maze = {std::min(maze.x0, low.x), std::min(maze.y0, low.y), std::max(maze.x1, high.x),
                    std::max(maze.y1, high.y)};
        }
        if (maze.x0 > maze.x1) return std::nullopt;
        return maze;
    }

    // Only a modal panel, over a dimmed level, may lie on the maze: the HUD and the goal banner keep off it.
    void checkMazeClear(const std::vector<Piece>& pieces, const std::string& where) {
        std::optional<Rect> maze = mazeRect();
        if (!maze) return;
        for (const Piece& p : pieces) {
            if (p.modal) continue;
            float dx, dy;
            if (overlapOf(*maze, p.rect, dx, dy) > 0 && dx > kTolerance && dy > kTolerance)
                problems.push_back(where + pathOf(*p.object) + " covers the maze by " + px(dx) + " x " + px(dy));
        }
    }

    static bool coversWindow(const Rect& r, Vec2 screen) {
        return r.x0 <= 0 && r.y0 <= 0 && r.x1 >= screen.x && r.y1 >= screen.y;
    }

    // A panel over a dimmed canvas, or a layer covering the whole window.
    bool isModal(const SceneObject* group) const {
        if (!group || group->find<Canvas>()) return false;  // the screen itself: the HUD
        const Image* image = shown<Image>(*group);
        if (!image || image->sprite.name == "goal_banner") return false;
        return image->sprite.name == "panel" ? dimmed : true;
    }

    // The panel or full-window layer an element lies on: the nearest such parent, or its canvas.
    static const SceneObject* groupOf(const SceneObject& o, const std::vector<UiLayout::Element>& elements,
                                      Vec2 screen) {
        for (const SceneObject* p = o.parent(); p; p = p->parent()) {
            if (p->find<Canvas>()) return p;
            const Image* image = shown<Image>(*p);
            if (!image) continue;
            if (isOverlay(*image)) return p;
            auto e = std::find_if(elements.begin(), elements.end(),
                                  [&](const UiLayout::Element& x) { return x.object == p; });
            if (e != elements.end() && e->box.w >= screen.x && e->box.h >= screen.y) return p;
        }
        return nullptr;
    }

    static const UiBox* panelBoxOf(const SceneObject& o, const std::vector<UiLayout::Element>& elements) {
        for (const SceneObject* p = o.parent(); p; p = p->parent()) {
            const Image* image = shown<Image>(*p);
            if (!image || image->sprite.name != "panel") continue;
            for (const UiLayout::Element& e : elements)
                if (e.object == p) return &e.box;
        }
        return nullptr;
    }

    void inspect(const UiLayout::Element& e, const std::vector<UiLayout::Element>& elements, Vec2 screen,
                 const std::string& where, std::vector<Piece>& pieces) {
        const SceneObject& o = *e.object;
        const Text* text = shown<Text>(o);
        bool control = shown<Button>(o) || shown<Scrollbar>(o) || shown<Joystick>(o);
        const Image* image = shown<Image>(o);
        bool visible = control || (text && !text->text.empty() && text->color.a > 0) ||
                       (image && image->color.a > 0 && (image->sprite || image->color.a > 0));
        if (!visible) return;
        Rect box = rectOf(e.box);
        Rect drawn = box;
        if (text && !text->text.empty() && text->color.a > 0) {
            int asked = static_cast<int>(std::lround(text->fontSize * std::abs(e.box.scale.y)));
            FittedText fit = fitter.measure(text->text, text->font, asked, e.box.w, e.box.h);
            if (!fit.fits)
                problems.push_back(where + pathOf(o) + " text \"" + text->text + "\" overflows its " +
                                   px(e.box.w) + " x " + px(e.box.h) + " box by " + px(fit.width - e.box.w) +
                                   " x " + px(fit.height - e.box.h));
            else if (fit.pixelSize < (UiLayout::tall(screen) ? kSmallestReadableTall : kSmallestReadable))
                problems.push_back(where + pathOf(o) + " text \"" + text->text + "\" is drawn at " +
                                   std::to_string(fit.pixelSize) + " px");
            float x0 = text->align == Text::Align::Left    ? box.x0
                       : text->align == Text::Align::Right ? box.x1 - fit.width
                                                           : (box.x0 + box.x1 - fit.width) / 2;
            float y0 = (box.y0 + box.y1 - fit.height) / 2;
            drawn = {x0, y0, x0 + fit.width, y0 + fit.height};
            const SceneObject* group = groupOf(o, elements, screen);
            pieces.push_back({&o, drawn, group, false, false, true, isModal(group)});
        } else if (control) {
            const SceneObject* group = groupOf(o, elements, screen);
            pieces.push_back({&o, box, group, false, false, false, isModal(group)});
        } else if (image && image->sprite.name == "goal_banner") {
            pieces.push_back({&o, box, groupOf(o, elements, screen), false, false, false, false, true});
        } else if (image && !isOverlay(*image) && !isBackdrop(box, screen)) {
            const SceneObject* group = groupOf(o, elements, screen);
            pieces.push_back({&o, box, group, !image->takesTouches, isBar(*image), false, isModal(group)});
        }
        bool coversWindow = box.x0 <= 0 && box.y0 <= 0 && box.x1 >= screen.x && box.y1 >= screen.y;
        bool offWindow = box.x1 <= 0 || box.y1 <= 0 || box.x0 >= screen.x || box.y0 >= screen.y;
        if (!coversWindow && !offWindow) {
            float out = std::max({-drawn.x0, -drawn.y0, drawn.x1 - screen.x, drawn.y1 - screen.y});
            if (out > kTolerance) problems.push_back(where + pathOf(o) + " crosses the window's edge by " + px(out));
        }
        if (const UiBox* panel = panelBoxOf(o, elements); panel && (text || control) && !offWindow) {
            // Beside the panel (its page arrows) is a place of its own; half in and half out is not.
            Rect rim = rectOf(*panel);
            float dx, dy;
            bool straddles = overlapOf(rim, drawn, dx, dy) > 0;
            float out = std::max({rim.x0 - drawn.x0, rim.y0 - drawn.y0, drawn.x1 - rim.x1, drawn.y1 - rim.y1});
            if (straddles && out > kTolerance) problems.push_back(where + pathOf(o) + " crosses its panel's rim by " + px(out));
        }
    }

    // Runs `visit` at every shape in both languages and expects no problem at all.
    void everywhere(const std::function<void(const WindowShape&, int)>& visit) {
        for (const WindowShape& shape : kShapes)
            for (int language : {1, 2}) visit(shape, language);
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        EXPECT_TRUE(problems.empty()) << problems.size() << " layout problems:\n" << all;
    }

    Assets assets{TINT_SOURCE_ASSETS};
    TextCache fonts{nullptr, assets};
    TextFitter fitter{fonts};
    std::unique_ptr<HeadlessGame> game;
    std::vector<std::string> problems;
    bool dimmed = false;  // the canvas being inspected shows a layer over the whole window
};

constexpr int kStart = 0, kClassicMenu = 1, kHarderMenu = 2, kTraining = 3, kShop = 4, kSettings = 5, kHelp = 6,
              kMyLevels = 7;
constexpr int kClassicLevel = 38, kHarderLevel = 172, kFirstMission = 222;

}  // namespace

TEST_F(LayoutCheck, StartMenuAndItsMissionsPanel) {
    everywhere([&](const WindowShape& shape, int language) {
        open(kStart, shape, language);
        check("start menu");
        call("MissionsPanel", "MenuMissions", "Show");
        game->run(30);
        check("missions panel");
        open(kStart, shape, language);
        call("Main Camera", "QuitGame", "Ask");
        check("quit question");
    });
}

TEST_F(LayoutCheck, LevelMenus) {
    everywhere([&](const WindowShape& shape, int language) {
        open(kClassicMenu, shape, language);
        check("level menu");
        open(kHarderMenu, shape, language);
        check("harder menu");
        open(kMyLevels, shape, language);
        check("my levels");
    });
}

TEST_F(LayoutCheck, ShopPages) {
    everywhere([&](const WindowShape& shape, int language) {
        open(kShop, shape, language);
        check("shop page 1");
        call("Canvas/Pages", "ShopPages", "Next");
        check("shop page 2");
    });
}

TEST_F(LayoutCheck, SettingsAndTheResetQuestion) {
    everywhere([&](const WindowShape& shape, int language) {
        open(kSettings, shape, language);
        check("settings");
        call("Main Camera", "ResetProgress", "Ask");
        check("reset question");
    });
}

TEST_F(LayoutCheck, EveryHelpPage) {
    everywhere([&](const WindowShape& shape, int language) {
        open(kHelp, shape, language);
        for (const char* set : {"InfoClassic", "InfoFiol"}) {
            for (int page = 0; page < 8; ++page) {
                call("Canvas", "Info", "ShowWhole");
                check(std::string("help ") + set + " page " + std::to_string(page + 1));
                call("Canvas", "Info", std::string(set) == "InfoClassic" ? "Plus" : "PlusFiol");
            }
            call("Canvas", "Info", "ChangeGamemode");
        }
    });
}

TEST_F(LayoutCheck, LevelPanels) {
    everywhere([&](const WindowShape& shape, int language) {
        for (auto [scene, mode, name] : {std::tuple{kClassicLevel, 0, "classic level"}, {kHarderLevel, 1, "harder level"}}) {
            for (const char* op : {"", "PauseOn", "Win", "WinWin", "Lose"}) {
                open(scene, shape, language, mode);
                if (*op) call("Main Camera", "Pause_Menu", op);
                check(std::string(name) + (*op ? std::string(" ") + op : std::string()));
            }
        }
    });
}

TEST_F(LayoutCheck, MissionStageAndItsPanels) {
    everywhere([&](const WindowShape& shape, int language) {
        open(kFirstMission, shape, language, 999);
        check("mission stage");
        activate("MissionCanvas/StageClear");
        check("stage cleared");
        open(kFirstMission, shape, language, 999);
        activate("MissionCanvas/FullLose");
        check("time up");
    });
}

TEST_F(LayoutCheck, Training) {
    everywhere([&](const WindowShape& shape, int language) {
        open(kTraining, shape, language);
        check("training");
    });
}

// Every shipped level, its maze as the fit makes it at each shape: the HUD, the banner and the joystick
// stay off the widest and the tallest mazes too.
TEST_F(LayoutCheck, EveryLevelLeavesItsMazeClear) {
    struct Series {
        int first, count, mode;
    };
    for (const WindowShape& shape : kShapes)
        for (Series series : {Series{9, 160, 0}, Series{169, 81, 1}, Series{kFirstMission, 30, 999}})
            for (int scene = series.first; scene < series.first + series.count; ++scene) {
                open(scene, shape, 1, series.mode);
                check("scene " + std::to_string(scene));
            }
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " layout problems:\n" << all;
}
