/*
 * Turns the text of a level into a JSON scene document. expand() first reads the whole text into
 * members, each line going to the reader of the section it stands in, and then builds one array of
 * objects: the base scene's, the grid's, the paths and the placed objects. Positions given in
 * cells stay raw until addGrid() knows the grid's size, so paths_ and objects_ may be appended
 * only after it has run. A problem found in a line goes through fail(), which throws, so the first
 * one ends the work. The members only ever accumulate, so an instance serves a single expand().
 */
#include "levels/LevelFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "levels/Tags.h"
#include "platform/compat/StdCompat.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/DataFile.h"
#include "platform/core/JsonReader.h"
#include "platform/core/SceneError.h"
#include "platform/scene/BuildContext.h"
#include "platform/scene/SceneFormats.h"
#include "platform/scene/TemplateCache.h"

using nlohmann::json;

// Only the side effect of this initialiser matters: it runs during static initialisation and ties
// the extension to the reader, while the variable itself is not read.
[[maybe_unused]] static const bool levelFilesRegistered = tint::SceneFormats::instance().add(
    ".level", [](const std::filesystem::path& file, const tint::Assets& assets) {
        // The static overload builds a fresh LevelFile per call, so nothing collected from one
        // level reaches the next.
        return LevelFile::expand(file, assets);
    });

namespace {

// Cells lie one unit apart around the origin, so 19 columns have their centres at x -9 to 9 and 10
// rows at y 4.5 to -4.5, which keeps a full grid inside the field below.
constexpr int kMaxColumns = 19;
constexpr int kMaxRows = 10;
// The playfield a level is drawn in; nothing placed in world units may lie outside it.
constexpr double kFieldHalfWidth = 9.5, kFieldHalfHeight = 5.4;
// A scale outside this makes a wall vanish, turn inside out or cover the whole field many times over.
constexpr double kLeastScale = 0.01, kGreatestScale = 100;
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxQuoted = 60;

struct GoalKind {
    const char* name;
    int kind;
    const char* counted;            // what the count is of, in messages
    std::vector<const char*> tags;  // the objects that count towards it
};
// Two names may share a kind, but goalKind() finds only the first row of it, so such rows must
// agree in their noun and tags. A row without tags has nothing to count, and checkGoal() passes it
// over.
const GoalKind kGoalKinds[] = {
    {"exit", 0, "", {}},
    {"candies", 1, "candies", {Tag::kSweet}},
    {"sweets", 1, "candies", {Tag::kSweet}},
    {"doors", 2, "doors", {Tag::kGreenDoor, Tag::kRedDoor}},
    {"minions", 3, "minions", {Tag::kBlueMinion, Tag::kRedMinion, Tag::kGreenMinion}},
    {"clones", 4, "clones", {Tag::kClone}},
    {"walls", 4, "clones", {Tag::kClone}},
};

// A null result also serves readGoal() as the range check for a kind given as a number.
const GoalKind* goalKind(int kind) {
    for (auto& g : kGoalKinds)
        if (g.kind == kind) return &g;
    return nullptr;
}

using Token = LevelFile::Token;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits at blanks, keeping quoted text and bracketed groups whole.
std::vector<Token> tokenize(const std::string& text, std::size_t from = 0) {
    std::vector<Token> tokens;
    // Scanning starts at `from`, but offsets are still counted from the start of the text, so a
    // token's column fits the line even when only the part after '=' is split.
    std::size_t i = from;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) break;
        Token t{{}, i};
        int depth = 0;
        bool quoted = false;
        for (; i < text.size(); ++i) {
            char c = text[i];
            if (quoted) {
                // Inside quotes a backslash takes the next character with it, so \" does not end
                // the quoted text. Both characters stay in the token for the JSON parser to decode
                // later.
                if (c == '\\' && i + 1 < text.size()) {
                    t.text += c;
                    c = text[++i];
                } else if (c == '"') {
                    quoted = false;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == '[' || c == '{' || c == '(') {
                ++depth;
            } else if (c == ']' || c == '}' || c == ')') {
                // The three bracket kinds share one depth. A stray closer takes it below zero, and
                // the test for `<= 0` still lets a blank end the token then.
                --depth;
            } else if (isBlank(c) && depth <= 0) {
                break;
            }
            t.text += c;
        }
        // Quotes and brackets remain part of the token: `name="a b" scale=(2, 3)` gives two
        // tokens, `name="a b"` and `scale=(2, 3)`. An unclosed quote or bracket runs on to the end
        // of the text as one token.
        tokens.push_back(t);
    }
    return tokens;
}

// A comment starts with '#' at the start of a line or after a blank, outside quotes.
std::string stripComment(const std::string& text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        // The blank before '#' is what makes it a comment: `candies 5 # easy` is cut after the 5
        // and its blank, while `a#b` stays whole.
        if (!quoted && text[i] == '#' && (i == 0 || isBlank(text[i - 1]))) return text.substr(0, i);
    }
    return text;
}

std::string trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && isBlank(s[a])) ++a;
    while (b > a && isBlank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// Finite and within the playfield's range: nan, inf and 1e300 would reach the physics.
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = tint::fromChars(text.data(), end, out);
    // The parse must use up the whole text, so "5x" and an empty text are refused. `out` may
    // already be written when this returns false; callers use it only on success.
    return ec == std::errc() && ptr == end && tint::DataFile::saneNumber(out);
}

bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    // A leading minus is accepted, a leading plus is not, and a value too large for int comes back
    // as an error instead of wrapping.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "x,y" or "(x,y)" with optional blanks after the comma.
bool parsePair(std::string text, double& x, double& y) {
    // The tokenizer splits at blanks outside brackets, so "(1, 2)" arrives here in one piece while
    // "1, 2" arrives as two tokens.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    // The split is at the first comma, so a second one lands in the y half and makes it fail:
    // "1,2,3" is no pair. When x fails, y is not set at all.
    return parseNumber(trim(text.substr(0, comma)), x) && parseNumber(trim(text.substr(comma + 1)), y);
}

// Offending text as a message shows it: bytes outside printable ASCII escaped (\x00), and cut
// after about sixty characters so a runaway line does not flood the message.
std::string shown(const std::string& text) {
    return tint::JsonReader::shown(text, kMaxQuoted);
}

std::string inQuotes(const std::string& text) {
    return "'" + shown(text) + "'";
}

// "FollowPath.MyPath", on the object itself or on a child ("Body/FollowPath.MyPath").
bool namesFollowerPath(const std::string& key) {
    const std::string field = LevelFile::kFollowerPath;
    // The suffix counts only after a '/', so "Body/FollowPath.MyPath" matches but
    // "MyFollowPath.MyPath", which names another component, does not.
    return key == field ||
           (key.size() > field.size() && key.compare(key.size() - field.size(), field.size(), field) == 0 &&
            key[key.size() - field.size() - 1] == '/');
}

// Whole values are stored as JSON integers, so 3.0 is written as 3 and 2.5 stays as it is. The
// bound of 1e9 keeps the cast well within range.
json number(double v) {
    double whole;
    if (std::modf(v, &whole) == 0.0 && std::abs(v) < 1e9) return json(static_cast<long long>(whole));
    return json(v);
}

}  // namespace

// The assets are held by reference, so they must outlive this object.
LevelFile::LevelFile(std::filesystem::path file, const tint::Assets& assets)
    : file_(std::move(file)), assets_(assets) {}

json LevelFile::expand(const std::filesystem::path& file, const tint::Assets& assets) {
    return LevelFile(file, assets).expand();
}

void LevelFile::fail(int line, std::size_t column, const std::string& problem) const {
    // Lines are counted from 1 already, columns from 0, so only the column is raised by one.
    throw tint::SceneError(file_.string() + ":" + std::to_string(line) + ":" + std::to_string(column + 1) +
                           ": " + problem);
}

json LevelFile::expand() {
    read();
    json objects = baseObjects();
    // Marks where the base scene's objects end. With 12 of them, checkGoal() gets the elements
    // from index 12 on, so only what the level itself adds counts towards its goal.
    std::size_t own = objects.size();
    addGrid(objects);
    // Runs after addGrid(), so a grid character without a legend entry is reported before a legend
    // entry that the grid does not use.
    checkLegendUsed();
    for (auto& p : paths_) objects.push_back(p);
    for (auto& o : objects_) objects.push_back(o);
    checkGoal(json(std::vector<json>(objects.begin() + static_cast<long>(own), objects.end())));
    return json{{"objects", objects}};
}

void LevelFile::read() {
    // Binary mode leaves line ends untouched; a carriage return before the newline is removed line
    // by line below.
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw tint::SceneError(file_.string() + ": cannot open the level file");
    // Read at most a byte past the limit, so that neither a huge file nor an endless stream (a device,
    // a pipe) is taken in whole.
    std::string content(kMaxFileBytes + 1, '\0');
    // A file shorter than the buffer ends this read with the stream in a failed state, which is
    // the normal case; gcount() tells how many bytes really came.
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (content.size() > kMaxFileBytes) {
        // The size is asked for only to word the message. The overload with an error code does not
        // throw when it cannot be told, and the limit is named instead.
        std::error_code error;
        std::uintmax_t bytes = std::filesystem::file_size(file_, error);
        throw tint::SceneError(
            file_.string() + ": the level file has " +
            (error ? "more than " + std::to_string(kMaxFileBytes) : std::to_string(bytes)) +
            " bytes; a level file may have at most 1 MB");
    }
    // With the mark left in place the first line would not start with '[' and its header would be
    // missed.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);  // a byte-order mark some editors write
    std::istringstream lines(content);
    std::string section, text;
    int number = 0;
    while (std::getline(lines, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // The untrimmed text is kept, as columns in messages and leading blanks in the grid both
        // depend on it.
        Line line{number, text};
        std::string bare = trim(text);
        // A header must have the line to itself, and "[]" is too short to be one. This test comes
        // before the section readers, so it applies to lines within [grid] as well.
        if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') {
            section = bare.substr(1, bare.size() - 2);
            // grid_.size() at this moment is the index of the first row this section will add,
            // which is how checkGridSections() later tells the sections' rows apart.
            if (section == "grid") gridSections_.push_back({number, grid_.size(), text.find('[')});
            if (section != "level" && section != "grid" && section != "legend" && section != "paths" &&
                section != "objects")
                fail(number, text.find('['),
                     "unknown section [" + shown(section) + "] (level, grid, legend, paths, objects)");
            continue;
        }
        readSection(section, line);
    }
    if (grid_.empty()) fail(std::max(number, 1), 0, "the level has no [grid]");
    // The default is chosen only now because [level] may stand anywhere in the file. For the same
    // reason path references wait until all lines are read: a follower may be written above the
    // path it names.
    if (base_.empty()) base_ = defaultBase();
    checkPathReferences();
}

void LevelFile::readSection(const std::string& section, const Line& line) {
    // Grid rows are handled before comments are stripped, since '#' may be a cell character.
    if (section == "grid") {
        // Trailing blanks go, so they cannot widen the grid; leading ones stay, because they push
        // the cells after them to the right.
        std::string row = line.text;
        while (!row.empty() && isBlank(row.back())) row.pop_back();
        // A blank line adds no row. An empty row in the middle of a level has to be written with
        // at least one '.'.
        if (!row.empty()) grid_.push_back({line.number, row});
        return;
    }
    std::string bare = trim(line.text);
    if (bare.empty()) return;
    // The legend also comes before the comment check, as its key may be '#'; readLegend() strips
    // comments itself.
    if (section == "legend") {
        readLegend(line);
        return;
    }
    if (trim(stripComment(line.text)).empty()) return;
    if (section == "level")
        readLevelKey(line);
    else if (section == "paths")
        readPath(line);
    else if (section == "objects")
        readObject(line);
    else
        fail(line.number, line.text.find_first_not_of(" \t"), "text before the first [section]");
}

void LevelFile::readLevelKey(const Line& line) {
    std::string text = stripComment(line.text);
    auto eq = text.find('=');
    std::size_t keyAt = text.find_first_not_of(" \t");
    if (eq == std::string::npos) fail(line.number, keyAt, "expected 'key = value'");
    std::string key = trim(text.substr(0, eq));
    std::vector<Token> values = tokenize(text, eq + 1);
    if (key != "goal" && key != "base")
        fail(line.number, keyAt, "unknown key " + inQuotes(key) + " (goal, base)");
    if (auto first = levelKeyLines_.find(key); first != levelKeyLines_.end())
        fail(line.number, keyAt,
             key + " is given twice (first on line " + std::to_string(first->second) + ")");
    // Remembered for both keys, so that a repeated one can name the line of the first.
    levelKeyLines_[key] = line.number;
    if (key == "goal") {
        readGoal(line, values, eq + 1);
    } else {
        if (values.size() != 1) fail(line.number, eq + 1, "base needs one scene name");
        base_ = values[0].text;
        baseLine_ = line.number;
    }
}

// "goal = candies 5", "goal = exit", or the kind's number and the count: "goal = 1 5".
void LevelFile::readGoal(const Line& line, const std::vector<Token>& values, std::size_t at) {
    const char* usage =
        "goal needs a kind and a count: exit, candies N, doors N, minions N, clones N (or the kind's number "
        "0-4 and the count)";
    if (values.empty() || values.size() > 2) fail(line.number, values.empty() ? at : values[2].column, usage);
    // Below zero means no name matched, and the word is then tried as a number. "1" gives the same
    // kind as "candies"; "7" parses, but goalKind() does not know it, so it is refused.
    int kind = -1;
    for (auto& g : kGoalKinds)
        if (values[0].text == g.name) kind = g.kind;
    if (kind < 0 && (!parseInt(values[0].text, kind) || !goalKind(kind)))
        fail(line.number, values[0].column, "unknown goal kind " + inQuotes(values[0].text) + "; " + usage);
    int count = 0;
    if (values.size() == 2 && (!parseInt(values[1].text, count) || count < 0))
        fail(line.number, values[1].column, "the goal's count must be a whole number, 0 or more");
    // A count may be left out only for the exit goal.
    if (values.size() == 1 && kind != 0) fail(line.number, values[0].column, usage);
    // A count other than 0 can only have come from a second word, so values[1] exists here. "exit
    // 0" passes.
    if (kind == 0 && count != 0)
        fail(line.number, values[1].column, "the exit goal takes no count (the level is won through its exit)");
    goalKind_ = kind;
    goalCount_ = count;
    goalLine_ = line.number;
    goalCountColumn_ = values.back().column;
    hasGoal_ = true;
}

void LevelFile::readLegend(const Line& line) {
    std::size_t at = line.text.find_first_not_of(" \t");
    // The key is a single byte and the next thing that is not blank must be '=', so `ab = wall` is
    // refused.
    char c = line.text[at];
    std::size_t eq = line.text.find_first_not_of(" \t", at + 1);
    if (eq == std::string::npos || line.text[eq] != '=') {
        // `# walls` is a comment, but `# = wall` has its '=' in the right place and defines '#'.
        if (c == '#') return;  // a comment line
        fail(line.number, at, "expected 'C = template [settings]'");
    }
    // '.' already means an empty cell. Bytes from 0x80 up belong to multi-byte characters in
    // UTF-8, while the grid is read one byte per cell; the cast is needed because char may be
    // signed.
    if (c == '.' || static_cast<unsigned char>(c) >= 0x80)
        fail(line.number, at, inQuotes(std::string(1, c)) + " cannot stand for an object");
    if (legend_.count(c))
        fail(line.number, at,
             inQuotes(std::string(1, c)) + " is already defined on line " + std::to_string(legendLine_[c]));
    // The key character may itself be '#', so comments are looked for only after the '='.
    std::string text = line.text.substr(0, eq + 1) + stripComment(line.text.substr(eq + 1));
    legend_[c] = readPlacement(Line{line.number, text}, eq + 1, "legend entry");
    legendLine_[c] = line.number;
    legendColumn_[c] = at;
}

LevelFile::Placement LevelFile::readPlacement(const Line& line, std::size_t from, const std::string& what) {
    std::vector<Token> tokens = tokenize(line.text, from);
    if (tokens.empty()) fail(line.number, from, what + " needs a template name");
    Placement p;
    p.templ = tokens[0].text;
    p.line = line.number;
    p.object = json::object();
    checkTemplate(p.templ, line, tokens[0].column);
    for (std::size_t i = 1; i < tokens.size(); ++i) applySetting(p, tokens[i].text, line, tokens[i].column);
    return p;
}

void LevelFile::checkTemplate(const std::string& name, const Line& line, std::size_t column) {
    if (!assets_.templateFile(name))
        fail(line.number, column, "no object template " + inQuotes(name) + " in templates/");
}

void LevelFile::applySetting(Placement& p, const std::string& token, const Line& line, std::size_t column) {
    // A bare word without a value. addGrid() reads the flag to merge equal neighbours in a row.
    if (token == "runs") {
        p.runs = true;
        return;
    }
    // The first '=' splits, so the value may contain more of them.
    auto eq = token.find('=');
    if (eq == std::string::npos || eq == 0)
        fail(line.number, column, "expected 'setting=value', not " + inQuotes(token));
    std::string key = token.substr(0, eq), value = token.substr(eq + 1);
    std::size_t valueColumn = column + eq + 1;
    // Settings with a dot are kept under "set", the others directly in the object, so a repeat has
    // to be looked for in both places.
    if (p.object.contains(key) || (p.object.contains("set") && p.object["set"].contains(key)))
        fail(line.number, column, inQuotes(key) + " is given twice");
    if (key == "rotation") {
        double deg;
        if (!parseNumber(value, deg)) fail(line.number, valueColumn, "rotation must be a number of degrees");
        p.object["rotation"] = number(deg);
    } else if (key == "scale") {
        double x, y;
        bool pair = parsePair(value, x, y);
        // A single number counts for both axes, so the range check below covers it too. `scale=2`
        // is stored as 2, `scale=2,3` as [2,3].
        if (!pair && parseNumber(value, x)) y = x;
        else if (!pair) fail(line.number, valueColumn, "scale must be a number or X,Y");
        for (double s : {x, y})
            if (s < kLeastScale || s > kGreatestScale)
                fail(line.number, valueColumn,
                     "scale " + inQuotes(value) + " must lie from 0.01 to 100 (no zero or negative scale)");
        p.object["scale"] = pair ? json{number(x), number(y)} : number(x);
    } else if (key == "name" || key == "tag") {
        // Only a value that starts with a quote goes through the JSON parser, which removes the
        // quotes and decodes escapes; a bare word is taken as it stands.
        if (!value.empty() && value.front() == '"') {
            json text = readValue(key, value, line, valueColumn);
            if (!text.is_string()) fail(line.number, valueColumn, key + " must be text, in quotes or not");
            value = text.get<std::string>();
        }
        if (value.empty()) fail(line.number, valueColumn, key + " must not be empty");
        p.object[key] = value;
    } else if (key == "active") {
        if (value != "true" && value != "false")
            fail(line.number, valueColumn, "active must be true or false");
        p.object["active"] = value == "true";
    } else if (key.find('.') != std::string::npos) {
        json v = readValue(key, value, line, valueColumn);
        checkField(key, v, line, column, valueColumn);
        p.object["set"][key] = v;
        // Only noted here, as [paths] may come later in the file; checkPathReferences() looks the
        // name up after reading.
        if (namesFollowerPath(key) && v.is_string())
            pathReferences_.push_back({v.get<std::string>(), line.number, valueColumn});
    } else {
        fail(line.number, column,
             "unknown setting " + inQuotes(key) +
                 " (rotation, scale, name, tag, active, runs, Component.field)");
    }
}

// A setting's value in JSON, its problems told at their own column of the line.
json LevelFile::readValue(const std::string& key, const std::string& value, const Line& line,
                          std::size_t valueColumn) const {
    tint::JsonReader::Problem bad;
    std::optional<json> v = tint::JsonReader::parse(value, bad);
    if (v) return std::move(*v);
    // The parser counts columns from 1 within the value. A value at offset 10 with a problem in
    // its column 3 gives offset 12 of the line.
    std::size_t column = valueColumn + (bad.line == 1 ? bad.column - 1 : 0);
    // A value that starts like none of JSON's strings, arrays, objects or numbers is most likely
    // text without quotes, as in `Door.colour=red`, so the message says that instead of the
    // parser's wording.
    const bool word = !value.empty() && value.front() != '"' && value.front() != '[' && value.front() != '{' &&
                      value.front() != '-' && (value.front() < '0' || value.front() > '9');
    fail(line.number, column,
         "the value of " + key + " is not a JSON value" + (word ? " (put text in quotes)" : ": " + bad.what));
}

// Checked here rather than only when the scene is built, so that the message can point at the setting.
void LevelFile::checkField(const std::string& key, const json& value, const Line& line, std::size_t column,
                           std::size_t valueColumn) {
    // What stands before the last '/' names a child and is dropped: "Body/FollowPath.MyPath"
    // becomes the type "FollowPath" and the field "MyPath".
    std::string target = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
    auto dot = target.find('.');
    // The caller has seen a dot somewhere in the key, but in "a.b/c" it is in the child part, so
    // it must be looked for again.
    if (dot == std::string::npos) fail(line.number, column, "expected Component.field, not " + inQuotes(key));
    std::string type = target.substr(0, dot), field = target.substr(dot + 1);
    const tint::ComponentMeta* meta = tint::ComponentRegistry::instance().find(type);
    if (!meta) fail(line.number, column, "unknown component class " + inQuotes(type));
    // Accepted for each registered component before its own fields are searched, so it needs no
    // entry among them.
    if (field == "enabled") {
        if (!value.is_boolean()) fail(line.number, valueColumn, key + " must be true or false");
        return;
    }
    const tint::FieldMeta* fieldMeta = meta->field(field);
    if (!fieldMeta) fail(line.number, column, "component " + type + " has no field " + inQuotes(field));
    // A scratch component takes the value the way the scene will; references are never resolved here.
    tint::TemplateCache templates(assets_);
    templates.silenceMissingAssets();
    tint::BuildContext context(assets_, templates);
    std::unique_ptr<tint::Component> scratch = meta->create();
    try {
        fieldMeta->load(*scratch, value, context);
    } catch (const tint::SceneError& e) {
        std::string problem = e.what();
        // The message may start with ": ", which would appear doubled after the key's own colon.
        if (problem.rfind(": ", 0) == 0) problem.erase(0, 2);
        fail(line.number, valueColumn, key + ": " + problem);
    }
}

void LevelFile::readPath(const Line& line) {
    std::string text = stripComment(line.text);
    auto eq = text.find('=');
    std::size_t nameAt = text.find_first_not_of(" \t");
    if (eq == std::string::npos) fail(line.number, nameAt, "expected 'name = (x,y) (x,y) ...'");
    std::string name = trim(text.substr(0, eq));
    if (name.empty() || name.find_first_of(" \t/\"") != std::string::npos)
        fail(line.number, nameAt, "a path needs a name without blanks or '/'");
    if (auto known = pathLines_.find(name); known != pathLines_.end())
        fail(line.number, nameAt,
             "path " + inQuotes(name) + " is defined twice (first on line " + std::to_string(known->second) +
                 ")");
    json component = {{"type", kPathComponent}};
    json points = json::array();
    // The word works from where it stands to the end of the line: in "(1,2) cells (3,4)" the first
    // point is in world units and the second is a cell.
    bool cells = false;
    for (const Token& t : tokenize(text, eq + 1)) {
        double x, y;
        // Both words write the same field, so the later one on the line wins.
        if (t.text == "loop" || t.text == "linear")
            component[kPathType] = t.text;
        else if (t.text == "cells")
            cells = true;
        else if (parsePair(t.text, x, y)) {
            if (cells) checkWholeCell(x, y, line, t.column);
            else checkInField(x, y, line, t.column);
            // Until addGrid() runs, a point has five elements: x, y, whether it is a cell, and the
            // line and column for a message if the cell lies outside the grid. addGrid() relies on
            // this order and cuts each point down to two.
            points.push_back({x, y, cells, line.number, t.column});
        }
        else
            fail(line.number, t.column,
                 "expected a point (x,y), 'cells', 'loop' or 'linear', not " + inQuotes(t.text));
    }
    if (points.empty()) fail(line.number, eq + 1, "path " + inQuotes(name) + " has no points");
    component[kPathPoints] = points;  // cells are turned into world points once the grid is known
    pathLines_[name] = line.number;
    paths_.push_back({{"name", name}, {"components", json::array({component})}});
}

// "template at x,y [settings]" in world units, or "template at cell C,R [settings]" in grid cells.
void LevelFile::readObject(const Line& line) {
    std::string text = stripComment(line.text);
    std::vector<Token> tokens = tokenize(text);
    const char* usage = "expected 'template at x,y [settings]' or 'template at cell C,R [settings]'";
    if (tokens.size() < 3 || tokens[1].text != "at")
        fail(line.number, tokens.empty() ? 0 : tokens[0].column, usage);
    // With the word "cell" the position is the fourth token instead of the third, and the settings
    // begin one token later.
    bool cell = tokens[2].text == "cell";
    std::size_t where = cell ? 3 : 2;
    if (where >= tokens.size()) fail(line.number, tokens[2].column, usage);
    double x, y;
    if (!parsePair(tokens[where].text, x, y))
        fail(line.number, tokens[where].column, cell ? "expected a cell C,R" : "expected a position x,y");
    if (cell) checkWholeCell(x, y, line, tokens[where].column);
    else checkInField(x, y, line, tokens[where].column);
    checkTemplate(tokens[0].text, line, tokens[0].column);
    Placement p;
    p.templ = tokens[0].text;
    p.object = json::object();
    for (std::size_t i = where + 1; i < tokens.size(); ++i)
        applySetting(p, tokens[i].text, line, tokens[i].column);
    json o = p.object;
    o["template"] = p.templ;
    // For "at cell" these are still column and row; addGrid() replaces them with world units.
    o["position"] = {number(x), number(y)};
    // Must come before the push below: objects_.size() is then exactly the index the new object
    // will get.
    if (cell) objectCells_.push_back({objects_.size(), line.number, tokens[where].column});
    objects_.push_back(o);
}

// Rows of a repeated [grid] add up, but only as rows of one width: a narrower or wider second grid
// would shift every cell of the first.
void LevelFile::checkGridSections() const {
    auto widthOf = [&](std::size_t from, std::size_t to) {
        std::size_t width = 0;
        for (std::size_t r = from; r < to; ++r) width = std::max(width, grid_[r].text.size());
        return width;
    };
    for (std::size_t i = 1; i < gridSections_.size(); ++i) {
        const GridSection& first = gridSections_[0];
        // Index 1 is valid because the loop body runs only when there are at least two sections.
        // With sections starting at rows 0 and 4 of a 7-row grid, rows 0-3 are compared with rows
        // 4-6.
        std::size_t firstWidth = widthOf(first.firstRow, gridSections_[1].firstRow);
        std::size_t end = i + 1 < gridSections_.size() ? gridSections_[i + 1].firstRow : grid_.size();
        std::size_t width = widthOf(gridSections_[i].firstRow, end);
        // A section's width is that of its widest row, so shorter rows within it are fine. A
        // section without rows has width 0 and is left out of the comparison.
        if (width != 0 && firstWidth != 0 && width != firstWidth)
            fail(gridSections_[i].line, gridSections_[i].column,
                 "this [grid] is " + std::to_string(width) + " cells wide but the [grid] on line " +
                     std::to_string(first.line) + " is " + std::to_string(firstWidth));
    }
}

void LevelFile::checkWholeCell(double c, double r, const Line& line, std::size_t column) const {
    // Negative whole numbers pass here; whether the cell lies in the grid can be told only in
    // addGrid().
    if (c != std::floor(c) || r != std::floor(r))
        fail(line.number, column, "a cell's column and row are whole numbers");
}

void LevelFile::checkInField(double x, double y, const Line& line, std::size_t column) const {
    if (std::abs(x) > kFieldHalfWidth || std::abs(y) > kFieldHalfHeight)
        fail(line.number, column,
             "position " + shown(number(x).dump()) + "," + shown(number(y).dump()) +
                 " is outside the playfield (x from -9.5 to 9.5, y from -5.4 to 5.4)");
}

void LevelFile::checkPathReferences() const {
    for (auto& ref : pathReferences_)
        if (!pathLines_.count(ref.name))
            fail(ref.line, ref.column,
                 std::string(kFollowerPath) + " names " + inQuotes(ref.name) +
                     ", which is not a path in [paths]");
}

// A goal that asks for more than the level holds can never be met.
void LevelFile::checkGoal(const json& objects) const {
    const GoalKind* goal = goalKind(goalKind_);
    // The exit goal has no tags, so it ends here along with a level that sets no goal.
    if (!hasGoal_ || !goal || goal->tags.empty()) return;
    int held = 0;
    // Paths carry no "template" and are skipped, as are objects set inactive. This runs on
    // finished objects, so a merged run counts once, not once per cell.
    for (auto& o : objects)
        if (o.is_object() && o.contains("template") && o.value("active", true)) {
            std::string tag = templateTag(o["template"].get<std::string>());
            // A tag set in the level takes the place of the template's own.
            if (o.contains("tag")) tag = o["tag"].get<std::string>();
            for (const char* t : goal->tags) held += tag == t;
        }
    if (goalCount_ > held)
        fail(goalLine_, goalCountColumn_,
             "the goal asks for " + std::to_string(goalCount_) + " " + goal->counted + " but the level has " +
                 std::to_string(held));
}

std::string LevelFile::templateTag(const std::string& name) const {
    auto known = templateTags_.find(name);
    if (known != templateTags_.end()) return known->second;
    std::string tag;
    if (auto file = assets_.templateFile(name)) {
        json doc = tint::DataFile::readJson(*file);
        if (doc.is_object()) tag = doc.value("tag", "");
    }
    // An empty tag is remembered too, so each template's file is read at most once per level.
    return templateTags_[name] = tag;
}

void LevelFile::checkLegendUsed() const {
    for (auto& [c, line] : legendLine_) {
        bool used = false;
        for (auto& row : grid_) used = used || row.text.find(c) != std::string::npos;
        if (!used)
            fail(line, legendColumn_.at(c),
                 inQuotes(std::string(1, c)) + " is in the [legend] but not in the [grid]");
    }
}

std::string LevelFile::defaultBase() const {
    std::string folder = file_.parent_path().filename().string();
    // A prefix test on the folder that directly holds the file, so "harder2" also gets this base;
    // the other folder names must match exactly.
    if (folder.rfind("harder", 0) == 0) return "level_harder";
    if (folder == "missions") return "level_missions";
    if (folder == "training") return "level_training";
    return "level_base";
}

json LevelFile::baseObjects() {
    std::filesystem::path scene = assets_.file("scenes/" + base_ + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(scene, ec))
        fail(baseLine_ ? baseLine_ : 1, 0,
             "no level template scene " + inQuotes(base_) + " (scenes/" + shown(base_) + ".json)");
    json doc = tint::DataFile::readJson(scene);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw tint::SceneError(scene.string() + ": 'objects' must be an array");
    json objects = doc["objects"];
    // Without a goal in the level, the values stored in the base scene stay in force.
    if (!hasGoal_) return objects;
    for (auto& o : objects) {
        if (!o.is_object() || o.value("tag", "") != Tag::kMainCamera || !o.contains("components")) continue;
        for (auto& c : o["components"])
            if (c.is_object() && c.value("type", "") == "Aim") {
                // Only the first main camera with this component is changed. If there is none, the
                // loop ends in the throw below, so a goal is not lost silently.
                c["WhatModeStart"] = goalKind_;
                c["CollectStart"] = goalCount_;
                return objects;
            }
    }
    throw tint::SceneError(scene.string() + ": the main camera carries no Aim for the goal of " +
                           file_.string());
}

void LevelFile::addGrid(json& objects) {
    // Index kMaxRows is the first row too many, so the message points at it.
    if (static_cast<int>(grid_.size()) > kMaxRows)
        fail(grid_[kMaxRows].number, 0, "the grid has more than " + std::to_string(kMaxRows) + " rows");
    std::size_t width = 0;
    for (auto& row : grid_) {
        if (row.text.size() > static_cast<std::size_t>(kMaxColumns))
            fail(row.number, kMaxColumns,
                 "the grid has more than " + std::to_string(kMaxColumns) + " columns");
        // The widest row sets the width; shorter rows start at the same left edge and their
        // missing cells are empty.
        width = std::max(width, row.text.size());
    }
    checkGridSections();
    // Centres the grid on the origin, with left and top being the centre of the first cell. A grid
    // of 4 columns and 3 rows gives left -1.5 and top 1.
    const double left = -(static_cast<double>(width) - 1) / 2;
    const double top = (static_cast<double>(grid_.size()) - 1) / 2;
    auto checkCell = [&](double c, double r, int line, std::size_t column) {
        if (c < 0 || r < 0 || c >= static_cast<double>(width) || r >= static_cast<double>(grid_.size()))
            fail(line, column,
                 "cell " + shown(number(c).dump()) + "," + shown(number(r).dump()) + " is outside the " +
                     std::to_string(width) + " x " + std::to_string(grid_.size()) + " grid (columns from 0, rows from 0)");
    };
    // Path points given in cells become world points now that the grid's size is known.
    for (auto& path : paths_) {
        // readPath() gives each path exactly one component, so index 0 is the one with the points.
        json& points = path["components"][0][kPathPoints];
        for (auto& p : points) {
            double x = p[0], y = p[1];
            if (p[2].get<bool>()) {
                checkCell(x, y, p[3].get<int>(), p[4].get<std::size_t>());
                x = left + x;
                // Rows count downwards while y grows upwards, hence the subtraction: with top 4.5,
                // row 2 lies at y 2.5.
                y = top - y;
            }
            // Written for world points too, so that the scene receives plain x,y pairs without the
            // extra elements.
            p = json::array({number(x), number(y)});
        }
    }
    for (auto& at : objectCells_) {
        json& position = objects_[at.index]["position"];
        // The check must come before the position is overwritten, as it needs the raw column and
        // row.
        checkCell(position[0].get<double>(), position[1].get<double>(), at.line, at.column);
        position =
            json::array({number(left + position[0].get<double>()), number(top - position[1].get<double>())});
    }
    for (std::size_t r = 0; r < grid_.size(); ++r) {
        const std::string& row = grid_[r].text;
        const double y = top - static_cast<double>(r);
        for (std::size_t c = 0; c < row.size(); ++c) {
            char ch = row[c];
            if (ch == '.' || isBlank(ch)) continue;
            auto it = legend_.find(ch);
            if (it == legend_.end())
                fail(grid_[r].number, c, inQuotes(std::string(1, ch)) + " is not in the [legend]");
            const Placement& p = it->second;
            int length = 1;
            if (p.runs)
                while (c + length < row.size() && row[c + length] == ch) ++length;
            addRun(objects, p, left + static_cast<double>(c), y, length);
            // Skips the rest of the run; the loop's own ++c takes the last step. A run of 3 from
            // column 2 leaves c at 4, and scanning goes on at 5.
            c += length - 1;
        }
    }
}

void LevelFile::addRun(json& objects, const Placement& p, double x, double y, int length) {
    // Works on a copy, since the same legend entry is used again for other cells.
    json o = p.object;
    o["template"] = p.templ;
    // x is the centre of the first cell, so the middle of the run lies half its remaining length
    // further on: 3 cells from x -9 give -8, 2 cells give -8.5.
    o["position"] = {number(x + (length - 1) / 2.0), number(y)};
    // A merged run is stretched to its length in cells and one row in height; a lone cell keeps
    // the scale its entry gives.
    if (length > 1) o["scale"] = {length, 1};
    objects.push_back(o);
}
