/*
 * Gives field loaders their error location, asset references and templates, and queues references
 * to objects that may not exist yet. The location and scope must be set before a field loads,
 * because deferObject copies both into the queue. Once the objects are built, resolveAll finds
 * each target and hands it to the stored resolver, in the order they were queued.
 */
#include "platform/scene/BuildContext.h"

#include "platform/core/Assets.h"
#include "platform/core/SceneError.h"
#include "platform/scene/TemplateCache.h"

namespace tint {

void BuildContext::setWhere(std::string file, std::string objectPath, std::string component,
                           std::string field) {
    file_ = std::move(file);
    objectPath_ = std::move(objectPath);
    component_ = std::move(component);
    field_ = std::move(field);
}

std::string BuildContext::where() const {
    std::string w = file_;
    if (!objectPath_.empty()) w += ": object '" + objectPath_ + "'";
    if (!component_.empty()) w += ", component " + component_;
    if (!field_.empty()) w += ", field '" + field_ + "'";
    return w;
}

SpriteRef BuildContext::sprite(const std::string& name) const {
    if (name.empty()) return {};
    // The named reference is returned whether or not the sprite was found.
    if (!templates_.assetFound("sprites", name, [&] { return assets_.sprite(name).has_value(); }))
        templates_.missingAsset("sprites", name, where() + ": no sprite named '" + name + "' in sprites/; it is drawn as a placeholder");
    return {name};
}

SoundRef BuildContext::sound(const std::string& name) const {
    if (name.empty()) return {};
    if (!templates_.assetFound("sounds", name, [&] { return assets_.sound(name).has_value(); }))
        templates_.missingAsset("sounds", name, where() + ": no sound named '" + name + "' in sounds/; it stays silent");
    return {name};
}

TemplateRef BuildContext::templateRef(const std::string& name) {
    if (name.empty()) return {};
    TemplateRef ref{name, templates_.get(name, where())};
    // Sharing the description here keeps it alive as long as this context.
    named_.push_back(ref.desc);
    return ref;
}

void BuildContext::deferObject(const std::string& path, Resolver resolve) {
    // The location is turned into text now, because later fields will have overwritten it by the
    // time resolveAll reports a problem.
    pending_.push_back({path, std::move(resolve), self_, scope_, where()});
}

void BuildContext::resolveAll(const Finder& find) {
    // Resolvers may defer more (none do today), so walk by index.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending& p = pending_[i];
        SceneObject* target = nullptr;
        if (!p.path.empty()) {
            std::string problem;
            target = find(p.path, p.self, p.scope, problem);
            if (!target) throw SceneError(p.where + ": " + problem);
        }
        p.resolve(target);
    }
    pending_.clear();
}

}  // namespace tint
