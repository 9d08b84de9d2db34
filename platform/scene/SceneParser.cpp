/*
 * Checks JSON scene and template documents and turns them into plain descriptions, without
 * creating a single live object. Parsing recurses through children, and a template reference goes
 * to the template cache, which may start another parser on the template's file. Keys, class names
 * and field names are checked against what is known, while the values of component fields are
 * carried along as raw JSON for a later step. The first problem throws, so a caller never gets a
 * half-read description.
 */
#include "platform/scene/SceneParser.h"

#include <optional>
#include <set>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/DataFile.h"
#include "platform/core/JsonText.h"
#include "platform/core/SceneError.h"
#include "platform/scene/TemplateCache.h"

namespace tint {

using nlohmann::json;

namespace {
const std::set<std::string> kObjectKeys = {"name",     "tag",      "active", "position",
                                           "rotation", "scale",    "keep",   "components",
                                           "children", "template", "set",    "comment"};

[[noreturn]] void fail(const std::string& file, const std::string& path, const std::string& problem) {
    std::string where = file;
    if (!path.empty()) where += ": object '" + path + "'";
    throw SceneError(where + ": " + problem);
}

std::string describe(const json& v) {
    return JsonText::brief(v);
}

// parseObject() calls itself for each level of children, so this also bounds the recursion. A root
// counts as level 1: level 24 is still read, level 25 fails.
constexpr int kMaxObjectDepth = 24;

// The range is checked on the double, before callers narrow it to float.
double readNumber(const json& n, const std::string& file, const std::string& path, const char* key) {
    double v = n.get<double>();
    if (!DataFile::saneNumber(v))
        fail(file, path,
             std::string("field '") + key + "' holds " + describe(n) + "; numbers must lie within " +
                 std::to_string(static_cast<long>(DataFile::kMaxMagnitude)) + " of 0");
    return v;
}

// Missing parts are filled from the defaults: a position [3, 4] becomes (3, 4, 0), a scale [3, 4]
// becomes (3, 4, 1). With numberMeansUniform a lone number goes to x and y only, so a scale of 2
// gives (2, 2, 1). The size check must stay ahead of the loop, which writes into an array of
// three.
Vec3 readVector(const json& v, float thirdDefault, bool numberMeansUniform, const std::string& file,
                const std::string& path, const char* key) {
    auto bad = [&] {
        fail(file, path,
             std::string("field '") + key + "' must be " + (numberMeansUniform ? "a number or " : "") +
                 "an array of 2 or 3 numbers, not " + describe(v));
    };
    if (v.is_number()) {
        if (!numberMeansUniform) bad();
        float s = static_cast<float>(readNumber(v, file, path, key));
        return {s, s, thirdDefault};
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) bad();
    float parts[3] = {0, 0, thirdDefault};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) bad();
        parts[i] = static_cast<float>(readNumber(v[i], file, path, key));
    }
    return {parts[0], parts[1], parts[2]};
}
}  // namespace

SceneDesc SceneParser::parseSceneFile(const std::filesystem::path& file) {
    return parseScene(DataFile::readJson(file), file.string());
}

SceneDesc SceneParser::parseScene(const json& doc, const std::string& file) {
    if (!doc.is_object()) fail(file, "", "a scene file must hold a JSON object");
    for (auto& [key, value] : doc.items())
        if (key != "objects" && key != "comment") fail(file, "", "unknown key '" + key + "'");
    // contains() has to come first: `doc` is const, and operator[] on a const JSON object must not
    // be asked for a key that is absent.
    if (!doc.contains("objects") || !doc["objects"].is_array()) fail(file, "", "'objects' must be an array");
    SceneDesc scene{file, {}};
    for (auto& o : doc["objects"]) scene.objects.push_back(parseObject(o, file, ""));
    return scene;
}

ObjectDesc SceneParser::parseObject(const json& v, const std::string& file, const std::string& parentPath) {
    ObjectDesc d;
    d.file = file;
    if (!v.is_object()) fail(file, parentPath, "an object must be a JSON object, not " + describe(v));
    if (depth_ >= kMaxObjectDepth)
        fail(file, parentPath, "children nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
    ++depth_;
    // Restores the depth on a throw as well as on a return. Without it, siblings would add up as
    // if they were nested, and a parser used again after an error would start too deep.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    // Read before the name, because only an instance may leave its name out. The get() may parse
    // further files, each with a parser and a depth count of its own.
    if (v.contains("template")) {
        if (!v["template"].is_string()) fail(file, parentPath, "'template' must be a template name");
        d.templateName = v["template"].get<std::string>();
        d.templ = templates_.get(d.templateName, file);
    }
    if (v.contains("name")) {
        if (!v["name"].is_string() || v["name"].get<std::string>().empty())
            fail(file, parentPath, "'name' must be a non-empty string");
        d.name = v["name"].get<std::string>();
    } else if (!d.templ) {
        fail(file, parentPath, "an object needs a 'name'");
    }
    std::string ownName = d.name ? *d.name : *d.templ->name;
    // Paths join names with slashes: "Hand" inside "Arm" becomes "Arm/Hand". Problems found before
    // this point can only be reported under the parent's path.
    d.path = parentPath.empty() ? ownName : parentPath + "/" + ownName;
    for (auto& [key, value] : v.items())
        if (!kObjectKeys.count(key)) fail(file, d.path, "unknown key '" + key + "'");
    if (v.contains("tag")) {
        if (!v["tag"].is_string()) fail(file, d.path, "field 'tag' must be a string");
        d.tag = v["tag"].get<std::string>();
    }
    if (v.contains("active")) {
        if (!v["active"].is_boolean()) fail(file, d.path, "field 'active' must be true or false");
        d.active = v["active"].get<bool>();
    }
    if (v.contains("keep")) {
        if (!v["keep"].is_boolean()) fail(file, d.path, "field 'keep' must be true or false");
        d.keep = v["keep"].get<bool>();
    }
    parseTransform(d, v);
    if (v.contains("components")) {
        // An instance's components come from its template, so a list here is refused and single
        // values are changed through 'set'. Children are different: an instance may list its own
        // below.
        if (d.templ) fail(file, d.path, "a template instance changes its components through 'set'");
        parseComponents(d, v["components"]);
    }
    if (v.contains("set")) {
        if (!d.templ) fail(file, d.path, "'set' is only for template instances");
        parseOverrides(d, v["set"]);
    }
    if (v.contains("children")) {
        if (!v["children"].is_array()) fail(file, d.path, "'children' must be an array");
        for (auto& c : v["children"]) d.children.push_back(parseObject(c, file, d.path));
    }
    return d;
}

// A key that is absent leaves its member of `d` unassigned. A lone number for the rotation turns
// about z only, so 90 becomes (0, 0, 90), unlike a scale, where it goes to x and y.
void SceneParser::parseTransform(ObjectDesc& d, const json& v) {
    if (v.contains("position")) d.position = readVector(v["position"], 0, false, d.file, d.path, "position");
    if (v.contains("scale")) d.scale = readVector(v["scale"], 1, true, d.file, d.path, "scale");
    if (v.contains("rotation")) {
        const json& r = v["rotation"];
        if (r.is_number())
            d.rotation = Vec3{0, 0, static_cast<float>(readNumber(r, d.file, d.path, "rotation"))};
        else
            d.rotation = readVector(r, 0, false, d.file, d.path, "rotation");
    }
}

void SceneParser::parseComponents(ObjectDesc& d, const json& list) {
    if (!list.is_array()) fail(d.file, d.path, "'components' must be an array");
    for (auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            fail(d.file, d.path, "each component needs a 'type' naming its class");
        std::string type = c["type"].get<std::string>();
        ComponentDesc cd;
        cd.meta = ComponentRegistry::instance().find(type);
        if (!cd.meta) fail(d.file, d.path, "unknown component class '" + type + "'");
        // Starts as an object so that a component without fields holds {} and not null.
        cd.fields = json::object();
        for (auto& [key, value] : c.items()) {
            if (key == "type" || key == "comment") continue;
            // Taken out before the field lookup, so "enabled" works for every class without being
            // declared, and never lands in `fields`.
            if (key == "enabled") {
                if (!value.is_boolean()) fail(d.file, d.path, type + ".enabled must be true or false");
                cd.enabled = value.get<bool>();
                continue;
            }
            if (!cd.meta->field(key))
                fail(d.file, d.path, "component " + type + " has no field '" + key + "'");
            cd.fields[key] = value;
        }
        d.components.push_back(std::move(cd));
    }
}

// A key is an optional child path, a class and a field: "Arm/Hand/Light.size" gives childPath
// "Arm/Hand", class "Light" and field "size". nlohmann::json keeps object keys sorted, so the
// overrides come out in key order and not in the order of the file. Whether the child exists is
// not checked here.
void SceneParser::parseOverrides(ObjectDesc& d, const json& set) {
    if (!set.is_object()) fail(d.file, d.path, "'set' must map \"Component.field\" to values");
    for (auto& [key, value] : set.items()) {
        ObjectDesc::Override o;
        std::string target = key;
        // Splitting at the last slash comes before the search for the dot, so child names may hold
        // dots: "lamp.1/Light.size" still yields class "Light".
        if (auto slash = target.rfind('/'); slash != std::string::npos) {
            o.childPath = target.substr(0, slash);
            target = target.substr(slash + 1);
        }
        auto dot = target.find('.');
        if (dot == std::string::npos)
            fail(d.file, d.path, "'set' key '" + key + "' must read Component.field");
        std::string type = target.substr(0, dot);
        o.field = target.substr(dot + 1);
        o.meta = ComponentRegistry::instance().find(type);
        if (!o.meta) fail(d.file, d.path, "'set' key '" + key + "': unknown component class '" + type + "'");
        // "enabled" is a switch that each component has, not a declared field, so it skips the
        // lookup.
        if (o.field != "enabled" && !o.meta->field(o.field))
            fail(d.file, d.path,
                 "'set' key '" + key + "': component " + type + " has no field '" + o.field + "'");
        o.value = value;
        d.overrides.push_back(std::move(o));
    }
}

}  // namespace tint
