/*
 * Turns a scene entry or a template into built objects, and either hands back the whole batch or
 * logs why it could not. Scene files are parsed through a template cache that outlives each load,
 * and the templates a scene names are held until prepareSpares() stocks ready copies of them. A
 * spawn takes such a copy first and builds a fresh batch only when none is to be had.
 */
#include "platform/scene/SceneLoader.h"

#include <exception>
#include <string>

#include "platform/core/AssetRefs.h"
#include "platform/core/DataFile.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/World.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneFormats.h"
#include "platform/scene/SceneParser.h"

namespace tint {

std::unique_ptr<SceneLoading> SceneLoading::make(World& world) {
    return std::make_unique<SceneLoader>(world);
}

SceneLoader::SceneLoader(World& world) : world_(world), templates_(world.assets()) {}

// `staged` and named_ are replaced only once everything has succeeded; on failure both keep what
// they held before the call.
bool SceneLoader::build(const BuildList::Entry& entry, Objects& staged) {
    const Assets& assets = world_.assets();
    std::filesystem::path file = entry.file.is_absolute() ? entry.file : assets.file(entry.file.string());
    SceneBuilder builder(world_);
    try {
        SceneParser parser(templates_);
        SceneDesc scene;
        // Level files are read by their own expander; a folder or a device never reaches it.
        if (std::string problem = DataFile::problem(file); !problem.empty())
            throw SceneError(file.string() + ": " + problem);
        if (auto* expand = SceneFormats::instance().find(file.extension().string()))
            scene = parser.parseScene((*expand)(file, assets), file.string());
        else
            scene = parser.parseSceneFile(file);
        // References wait for finish(), so an object may name one that comes later in the list.
        for (auto& o : scene.objects) builder.build(o, nullptr);
        builder.finish();
    } catch (const SceneError& e) {
        Log::error(std::string("cannot load scene '") + entry.name + "': " + e.what());
        return false;
    } catch (const std::exception& e) {  // whatever a broken file provokes, the game stays where it was
        Log::error(std::string("cannot load scene '") + entry.name + "': " + file.string() + ": " +
                   JsonReader::describe(e));
        return false;
    }
    staged = std::move(builder.staged());
    named_ = builder.templatesNamed();
    return true;
}

// named_ is used up here: a second call without a new build() in between drops the stock and makes
// only what was expected meanwhile.
void SceneLoader::prepareSpares() {
    spares_.prepare(world_, named_);
    named_.clear();
}

void SceneLoader::expectSpawns(const TemplateRef& templ, std::size_t count) {
    spares_.expect(templ.desc, count);
}

// The result points into the spare stock or at the caller's `built`, which stays untouched when a
// spare is used; it is null on failure.
SceneLoading::Objects* SceneLoader::instance(const TemplateRef& templ, SceneObject* parent, Objects& built) {
    if (auto* spare = spares_.take(*templ.desc)) {
        if (parent) spare->front()->setParent(parent, false);
        return spare;
    }
    SceneBuilder builder(world_);
    try {
        builder.buildTemplate(*templ.desc, parent);
        builder.finish();
    } catch (const std::exception& e) {
        Log::error(std::string("cannot spawn '") + templ.name + "': " + JsonReader::describe(e));
        return nullptr;
    }
    built = std::move(builder.staged());
    return &built;
}

}  // namespace tint
