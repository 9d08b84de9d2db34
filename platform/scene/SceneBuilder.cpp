/*
 * Builds live objects from parsed descriptions in two phases. The build calls create each object,
 * set its common properties, add its components and load their fields, while references to other
 * objects are queued in ctx_. finish then resolves the queue and calls onBuilt on the components,
 * so it must run after the objects it should cover are built. A template instance starts as a
 * build of its template and then gets its own overrides and extra children.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace tint {

namespace {
// The result is never empty: "" gives one empty part, and "a/" gives "a" and "". find relies on
// that when it calls front().
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Parts before `first` are taken as already matched; a missing child ends the walk with null.
SceneObject* walk(SceneObject* from, const std::vector<std::string>& parts, std::size_t first) {
    for (std::size_t i = first; from && i < parts.size(); ++i) from = from->findChild(parts[i]);
    return from;
}

// Depth-first and counting `o` itself, so a parent's match comes before those below it.
void collectNamed(SceneObject& o, const std::string& name, std::vector<SceneObject*>& out) {
    if (o.name() == name) out.push_back(&o);
    for (auto* c : o.children()) collectNamed(*c, name, out);
}
}  // namespace

SceneBuilder::SceneBuilder(World& world, Lookup lookup)
    : world_(world), lookup_(lookup), ctx_(world.assets(), world.templates()) {}

SceneObject* SceneBuilder::build(const ObjectDesc& desc, SceneObject* parent) {
    return desc.templ ? buildInstance(desc, parent) : buildPlain(desc, parent, nullptr, false);
}

SceneObject* SceneBuilder::buildTemplate(const ObjectDesc& templ, SceneObject* parent) {
    return buildTemplateRoot(templ, parent);
}

// Only what the description sets is written, so an instance keeps its template's other values.
// keep can be switched on here but not off.
void SceneBuilder::applyCommon(SceneObject& o, const ObjectDesc& desc) {
    if (desc.name) o.setName(*desc.name);
    if (desc.tag) o.setTag(*desc.tag);
    if (desc.active) o.setActiveFlag(*desc.active);
    if (desc.keep) o.keep_ = true;
    if (desc.position) o.transform().setLocalPosition(*desc.position);
    if (desc.rotation) o.transform().setLocalAngles(*desc.rotation);
    if (desc.scale) o.transform().setOwnScale(*desc.scale);
}

SceneObject* SceneBuilder::buildPlain(const ObjectDesc& desc, SceneObject* parent, SceneObject* scope,
                                      bool scopeIsSelf) {
    auto object = std::make_shared<SceneObject>(world_, desc.name.value_or("object"));
    staged_.push_back(object);
    SceneObject& o = *object;
    // A template's root is its own scope, which can only be filled in once the object exists.
    if (scopeIsSelf) scope = &o;
    if (parent) o.setParent(parent, false);
    applyCommon(o, desc);
    for (auto& cd : desc.components) {
        Component& added = o.add(cd.meta->create());
        // applyOverride finds a component by this pointer.
        added.meta_ = cd.meta;
        added.enabled_ = cd.enabled;
        // Set before loading, because a field that defers a reference records the self and scope
        // of that moment.
        ctx_.setScope(&o, scope);
        loadFields(added, cd, desc.file, desc.path, cd.fields);
    }
    for (auto& child : desc.children) {
        if (child.templ)
            buildInstance(child, &o);
        else
            buildPlain(child, &o, scope, false);
    }
    return &o;
}

SceneObject* SceneBuilder::buildInstance(const ObjectDesc& desc, SceneObject* parent) {
    SceneObject* root = buildTemplateRoot(*desc.templ, parent);
    applyCommon(*root, desc);
    // Overrides run after the template's fields and before the extra children, so their paths
    // reach only objects the template made. A reference queued by an override also resolves after
    // the template's own.
    for (auto& o : desc.overrides) applyOverride(*root, desc, o);
    for (auto& child : desc.children) build(child, root);
    return root;
}

// References inside a template resolve within the instance first, so its root is their scope.
SceneObject* SceneBuilder::buildTemplateRoot(const ObjectDesc& templ, SceneObject* parent) {
    if (templ.templ) return buildInstance(templ, parent);
    return buildPlain(templ, parent, nullptr, true);
}

void SceneBuilder::applyOverride(SceneObject& root, const ObjectDesc& desc, const ObjectDesc::Override& o) {
    SceneObject* target = o.childPath.empty() ? &root : walk(&root, splitPath(o.childPath), 0);
    std::string key = (o.childPath.empty() ? "" : o.childPath + "/") + o.meta->name + "." + o.field;
    if (!target)
        throw SceneError(desc.file + ": object '" + desc.path + "': 'set' key '" + key + "': template '" +
                         desc.templateName + "' has no child '" + o.childPath + "'");
    Component* c = nullptr;
    // With several components of the class on the object, the last one is taken.
    for (auto& each : target->components())
        if (each->meta() == o.meta) c = each.get();
    if (!c)
        throw SceneError(desc.file + ": object '" + desc.path + "': 'set' key '" + key + "': no " +
                         o.meta->name + " on that object of template '" + desc.templateName + "'");
    // This flag belongs to the component base, so it is set directly and never reaches the class's
    // field lookup.
    if (o.field == "enabled") {
        if (!o.value.is_boolean())
            throw SceneError(desc.file + ": object '" + desc.path + "': '" + key + "' must be true or false");
        c->enabled_ = o.value.get<bool>();
        return;
    }
    ctx_.setScope(target, &root);
    ctx_.setWhere(desc.file, desc.path, o.meta->name, o.field);
    o.meta->field(o.field)->load(*c, o.value, ctx_);
}

void SceneBuilder::loadFields(Component& c, const ComponentDesc& cd, const std::string& file,
                              const std::string& path, const nlohmann::json& fields) {
    for (auto& [name, value] : fields.items()) {
        ctx_.setWhere(file, path, cd.meta->name, name);
        cd.meta->field(name)->load(c, value, ctx_);
    }
}

void SceneBuilder::finish() {
    ctx_.resolveAll([this](const std::string& path, SceneObject* self, SceneObject* scope,
                           std::string& problem) { return find(path, self, scope, problem); });
    ctx_.setWhere("", "", "", "");
    // Runs after the references are resolved, so onBuilt finds them set. staged_ holds parents
    // before their children.
    for (auto& o : staged_)
        for (auto& c : o->components_) c->onBuilt();
}

SceneObject* SceneBuilder::find(const std::string& path, SceneObject* self, SceneObject* scope,
                                std::string& problem) const {
    if (path == ".") return self;
    std::vector<std::string> parts = splitPath(path);
    // "./Icon" starts below the owner and skips the searches by name.
    if (parts.front() == ".") {
        SceneObject* found = walk(self, parts, 1);
        if (!found) problem = "no object at '" + path + "' below '" + self->name() + "'";
        return found;
    }
    // The instance the field belongs to, then the batch being built, then what is already live.
    std::vector<SceneObject*> matches;
    if (scope) collectNamed(*scope, parts.front(), matches);
    // Beyond this point the search leaves the instance, which InstanceOnly forbids even when there
    // is no scope.
    if (matches.empty() && lookup_ == Lookup::InstanceOnly) {
        problem = "'" + path + "' is outside the instance";
        return nullptr;
    }
    // From here on a longer path must start at an object with no parent, while a single name may
    // match at any depth: "Pause" can find Canvas/Pause, but "Pause/Icon" cannot start there.
    if (matches.empty())
        for (auto& o : staged_)
            if (o->name() == parts.front() && (parts.size() == 1 || !o->parent())) matches.push_back(o.get());
    if (matches.empty())
        for (auto& o : world_.objects())
            if (o->name() == parts.front() && (parts.size() == 1 || !o->parent())) matches.push_back(o.get());
    if (matches.empty()) {
        problem = "no object named '" + parts.front() + "'";
        return nullptr;
    }
    // A single name must be unique within the first group that has a match. A longer path follows
    // the first match and does not try the others.
    if (matches.size() > 1 && parts.size() == 1) {
        problem = std::to_string(matches.size()) + " objects are named '" + path + "'; give a path";
        return nullptr;
    }
    SceneObject* found = walk(matches.front(), parts, 1);
    if (!found) problem = "no object at '" + path + "'";
    return found;
}

}  // namespace tint
