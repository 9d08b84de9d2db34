/*
 * Runs the frame and manages the life of objects and components. Objects enter through
 * createObject() or, for spawns and scenes, as a batch through commit(), which lists their
 * components and then runs the activation hooks. Removal is deferred: remove() marks and queues,
 * processRemovals() runs the hooks late in the frame and retires the objects, and freeRetired()
 * releases them once the services have let go. Component hooks run through guard(), so one that
 * throws is logged and the rest of the frame goes on.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineFrames.h"
#include "platform/core/SceneLoading.h"
#include "platform/prefs/PrefStore.h"

namespace tint {

using nlohmann::json;

// SceneLoading::make() receives this World while it is still being constructed. services_ is
// declared after loading_ and does not exist yet, so make() must not ask for services.
World::World(Assets assets, PrefStore& prefs)
    : assets_(std::move(assets)), prefs_(prefs), loading_(SceneLoading::make(*this)) {
    RoutineFrames::prepare();
}

// Routines go first, while their components still exist, and services last, so they are still
// there as objects are destroyed. Clearing live_ makes isLive() false before anything in objects_
// is freed. Removal hooks do not run here.
World::~World() {
    scheduler_.clear();
    loading_->clearSpares();
    retired_.clear();
    for (auto& o : objects_) o->live_ = false;
    components_.clear();
    frameHooks_.clear();
    stepHooks_.clear();
    objects_.clear();
    serviceLookups_.clear();
    services_.clear();
}

void World::logFailure(Component& c, const char* what, const char* message) {
    Log::error(c.className() + " on '" + c.object().name() + "' failed in " + what + ": " + message);
}

// ---- the frame ----

void World::frame(double realSeconds) {
    time_.beginFrame(realSeconds);
    for (auto& s : services_) s->beginFrame(*this);
    runFirstFrames();
    physicsSteps();
    everyFrame();
    scheduler_.resumeDue();
    for (auto& s : services_) s->draw(*this);
    scheduler_.resumeEndOfFrame();
    // Must come before the load: unloading a scene empties the removal queue and spares kept
    // objects, so a kept object removed in this frame has to be destroyed first.
    processRemovals();
    applyPendingLoad();
    input_.endFrame();
    // The wall clock, not game time: a headless run races through frames but must not fsync
    // more than about once a second.
    if (prefs_.hasUnsavedChanges())
        prefs_.tick(
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// The flags change before the hook runs, so a hook that throws is not tried again and one that
// leads back here cannot start the component twice.
void World::runStart(Component& c) {
    c.wantsStart_ = false;
    c.started_ = true;
    guard(c, "its first frame", [&] { c.onFirstFrame(); });
}

void World::runFirstFrames() {
    if (!startsWanted_) return;
    // Lowered before the scan, so a hook that activates another component raises it again for
    // startLateComers(). A component passed over because it is off keeps wantsStart_, and
    // switching it on raises the flag anew.
    startsWanted_ = false;
    // Indexing with a fresh size() on each turn stays valid when a hook adds components, and
    // reaches the added ones in the same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.wantsStart_ && !c.started_ && c.enabled_ && c.object_->activeInTree()) runStart(c);
    }
}

void World::physicsSteps() {
    while (time_.takePhysicsStep()) {
        // The count is fixed for the step, so components listed by a hook wait for the next one.
        // Those not yet started are passed over, which keeps the first-frame hook ahead of the
        // first physics hook.
        std::size_t count = stepHooks_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& c = *stepHooks_[i];
            if (c.started_ && c.enabled_ && c.object_->activeInTree())
                guard(c, "a physics step", [&] { c.onPhysicsStep(); });
        }
        for (auto& s : services_) s->physicsStep(*this, time_.stepSeconds());
    }
}

void World::everyFrame() {
    // Components listed during this loop are left to startLateComers().
    std::size_t count = frameHooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *frameHooks_[i];
        if (!c.enabled_ || !c.object_->activeInTree()) continue;
        // An earlier hook in this loop may have activated this component; it is started now so
        // that its first frame is not put off.
        if (!c.started_) {
            if (!c.wantsStart_) continue;
            runStart(c);
        }
        guard(c, "a frame", [&] { c.onFrame(); });
    }
    startLateComers();
}

// Components activated during this frame get their first-frame hook before their first frame hook,
// and those without a frame hook of their own get it now rather than at the start of the next frame.
void World::startLateComers() {
    if (!startsWanted_) return;
    startsWanted_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.wantsStart_ || c.started_ || !c.enabled_ || !c.object_->activeInTree()) continue;
        runStart(c);
        // onFrame() runs here only straight after runStart(), and started components were skipped
        // above, so a component that had its turn in everyFrame() does not get a second one.
        if (!c.meta_ || c.meta_->frameHook) guard(c, "a frame", [&] { c.onFrame(); });
    }
}

// Listing order is hook order. Without meta_ the component goes into both hook lists. Nothing
// checks for duplicates, so list a component once or its hooks run twice.
void World::listComponent(Component& c) {
    components_.push_back(&c);
    if (!c.meta_ || c.meta_->frameHook) frameHooks_.push_back(&c);
    if (!c.meta_ || c.meta_->stepHook) stepHooks_.push_back(&c);
}

// The test reads live_ through object_, so this has to run before the dead objects are freed.
void World::dropDeadComponents() {
    auto dead = [](Component* c) { return !c->object_->live_; };
    std::erase_if(components_, dead);
    std::erase_if(frameHooks_, dead);
    std::erase_if(stepHooks_, dead);
}

// Disabled components are told too, as long as they were created and their object is active. The
// flush comes last so that preferences set by the hooks or services are written as well.
void World::appPause() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.created_ && c.object_->activeInTree()) guard(c, "the pause hook", [&] { c.onAppPause(); });
    }
    for (auto& s : services_) s->appPause(*this);
    prefs_.flush();
}

void World::appQuit() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.created_ && c.object_->activeInTree()) guard(c, "the quit hook", [&] { c.onAppQuit(); });
    }
    for (auto& s : services_) s->appQuit(*this);
    prefs_.flush();
}

// ---- activation ----

void World::componentAdded(Component& c) {
    listComponent(c);
    // On an inactive object the component is just listed; activated() creates it when the object
    // comes on.
    if (!c.object_->activeInTree()) return;
    c.created_ = true;
    guard(c, "its creation", [&] { c.onCreate(); });
    // Checked again because onCreate() may have switched off the component or its object.
    if (c.enabled_ && c.object_->activeInTree()) {
        guard(c, "its enabling", [&] { c.onSwitchOn(); });
        c.wantsStart_ = !c.started_;
        startsWanted_ = startsWanted_ || c.wantsStart_;
    }
}

void World::componentEnabledChanged(Component& c) {
    // Before creation, or on an inactive object, a change of enabled_ runs no hook; activated()
    // reads the flag later.
    if (!c.object_->live_ || !c.created_ || !c.object_->activeInTree()) return;
    if (c.enabled_) {
        guard(c, "its enabling", [&] { c.onSwitchOn(); });
        if (!c.started_) c.wantsStart_ = startsWanted_ = true;
    } else {
        guard(c, "its disabling", [&] { c.onSwitchOff(); });
    }
}

void World::activated(SceneObject& o) {
    if (!o.active_ || o.removalPending_) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!o.activeInTree()) return;  // a hook switched it off again
        // onCreate() runs once in a component's life, while onSwitchOn() runs at each activation
        // if the component is enabled.
        if (!c.created_) {
            c.created_ = true;
            guard(c, "its creation", [&] { c.onCreate(); });
        }
        if (c.enabled_ && o.activeInTree()) {
            guard(c, "its enabling", [&] { c.onSwitchOn(); });
            if (!c.started_) c.wantsStart_ = startsWanted_ = true;
        }
    }
    // Each child tests its own active_ flag on entry, so a subtree that was switched off itself
    // stays off. A parent's components get their hooks before those of its children.
    for (std::size_t i = 0; i < o.children_.size(); ++i) activated(*o.children_[i]);
}

void World::deactivated(SceneObject& o) {
    deactivateTree(o, true);
}

// changedHere lets the root through whatever its own flag says. Below it, a child with active_
// false has had its hooks already: switching off a parent with child A on and child B off notifies
// A and skips B's subtree.
void World::deactivateTree(SceneObject& o, bool changedHere) {
    if (!changedHere && !o.active_) return;  // was already off on its own
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.created_ && c.enabled_) guard(c, "its disabling", [&] { c.onSwitchOff(); });
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) deactivateTree(*o.children_[i], false);
}

// ---- objects ----

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    if (parent) object->setParent(parent, false);
    object->live_ = true;
    // The list holds shared pointers, so the returned reference stays valid when the vector grows.
    objects_.push_back(object);
    index_.invalidate();
    return *object;
}

SceneObject* World::spawn(const TemplateRef& templ, Vec3 position, Vec3 eulerDegrees, SceneObject* parent) {
    if (!templ) return nullptr;
    // The pointer that instance() returns may lead into built, so built has to live until commit()
    // is done.
    SceneLoading::Objects built;
    SceneLoading::Objects* instance = loading_->instance(templ, parent, built);
    if (!instance) return nullptr;
    SceneObject* root = instance->front().get();
    // Placed before commit(), so creation and enabling hooks already see the final position. Both
    // values are in world space, even under a parent. The root must be the first object of the
    // instance.
    root->transform().setPosition(position);
    root->transform().setAngles(eulerDegrees);
    commit(*instance);
    return root;
}

void World::expectSpawns(const TemplateRef& templ, std::size_t count) {
    loading_->expectSpawns(templ, count);
}

TemplateCache& World::templates() {
    return loading_->templates();
}

namespace {
bool isStaged(const std::vector<std::shared_ptr<SceneObject>>& staged, const SceneObject* o) {
    for (auto& s : staged)
        if (s.get() == o) return true;
    return false;
}
}  // namespace

void World::commit(std::vector<std::shared_ptr<SceneObject>>& staged) {
    index_.invalidate();
    // The whole batch goes live and is listed before the first activation, so a hook can find any
    // object spawned with its own. An object whose parent lies outside the batch counts as a root.
    for (auto& o : staged) {
        o->live_ = true;
        objects_.push_back(o);
        for (auto& c : o->components_) listComponent(*c);
    }
    // Parents come before their children in a batch; activating a batch root covers its subtree.
    for (auto& o : staged)
        if (!o->parent_ || !isStaged(staged, o->parent_))
            if (o->activeInTree()) activated(*o);
}

void World::remove(SceneObject& object) {
    // The mark covers the whole subtree, so removing an object twice, or a child after its parent,
    // queues nothing more. A child removed before its parent stands first in the queue and is
    // detached before the parent's turn.
    if (object.removalPending_) return;
    markRemovalPending(object);
    object.reportTreeChange();
    removals_.push_back(&object);
}

void World::markRemovalPending(SceneObject& o) {
    o.removalPending_ = true;
    for (auto* c : o.children_) markRemovalPending(*c);
}

void World::keepAcrossLoads(SceneObject& object) {
    // unloadScene() looks at keep_ on roots alone, so keeping a child means keeping its whole
    // tree.
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->keep_ = true;
}

void World::destroyObject(SceneObject& o, bool runHooks) {
    // Children go first, last to first, so they are no longer live when their parent's hooks run.
    for (std::size_t i = o.children_.size(); i-- > 0;) destroyObject(*o.children_[i], runHooks);
    bool active = o.activeInTree();
    for (auto& c : o.components_) {
        // Routines stop before the hooks, so none can resume on a removed component. A component
        // that was never created gets neither hook.
        scheduler_.stopAll(*c);
        if (!runHooks || !c->created_) continue;
        if (active && c->enabled_) guard(*c, "its disabling", [&] { c->onSwitchOff(); });
        guard(*c, "its removal", [&] { c->onRemove(); });
    }
    for (auto& s : services_) s->objectRemoved(o);
    // Cleared after the hooks and services have run, so they still see a live object. The memory
    // stays until the object is retired and freed.
    o.live_ = false;
    o.removed_ = true;
    componentsRemoved_ = true;
}

void World::processRemovals() {
    if (removals_.empty()) return;
    // Hooks below may call remove(); the swap sends those requests to the other list instead of
    // the one being walked.
    removing_.swap(removals_);
    for (SceneObject* root : removing_) {
        destroyObject(*root, true);
        // A surviving parent must not keep a pointer to an object that will be freed.
        if (root->parent_) root->parent_->detachChild(root);
        root->parent_ = nullptr;
        root->refreshActiveInTree();
    }
    // Has to be empty before the repeat below, where the swap turns it into the new removals_.
    removing_.clear();
    dropDeadComponents();
    retireDeadObjects();
    componentsRemoved_ = false;
    if (!removals_.empty()) processRemovals();  // removal hooks asked for more
}

// A removed object is freed with its scene, not in the frame that removed it: play frames stay
// clear of the heap. Handles read it as gone at once (it is no longer live).
void World::retireDeadObjects() {
    // Old objects are freed before new ones are added, so those removed just now outlive this call
    // even when the limit is passed.
    if (retired_.size() > kRetiredLimit) freeRetired();
    for (auto& o : objects_)
        if (!o->live_) retired_.push_back(std::move(o));
    // The moved-out pointers are null by now; dropping them closes the gaps and keeps the order of
    // the remaining objects.
    if (std::erase_if(objects_, [](const std::shared_ptr<SceneObject>& o) { return !o; })) index_.invalidate();
}

SceneObject* World::firstTagged(std::string_view tag) const {
    // The index covers tags and names; live and active are tested at each query, so switching an
    // object on or off needs no rebuild.
    for (SceneObject* o : index_.tagged(tag, objects_))
        if (o->live_ && o->activeInTree()) return o;
    return nullptr;
}

std::vector<SceneObject*> World::allTagged(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject* o : index_.tagged(tag, objects_))
        if (o->live_ && o->activeInTree()) found.push_back(o);
    return found;
}

SceneObject* World::findByName(std::string_view name) const {
    for (SceneObject* o : index_.named(name, objects_))
        if (o->live_ && o->activeInTree()) return o;
    return nullptr;
}

SceneObject* World::findByPath(const std::string& path) const {
    auto slash = path.find('/');
    // A name without a slash can match at any depth, while the first part of a path must name a
    // root. For "A/B/C", B is sought under a root A and C under B; if that fails, the next root
    // called A is tried.
    if (slash == std::string::npos) return findByName(path);
    std::string_view first = std::string_view(path).substr(0, slash);
    for (SceneObject* o : index_.named(first, objects_)) {
        if (o->parent_ || !o->live_) continue;
        SceneObject* at = o;
        std::size_t start = slash + 1;
        while (at && start <= path.size()) {
            auto next = path.find('/', start);
            if (next == std::string::npos) next = path.size();
            at = at->findChild(std::string_view(path).substr(start, next - start));
            start = next + 1;
        }
        if (at) return at;
    }
    return nullptr;
}

// ---- triggers ----

void World::dispatchMeetStart(SceneObject& self, SceneObject& other) {
    for (std::size_t i = 0; i < self.components_.size(); ++i) {
        Component& c = *self.components_[i];
        if (c.enabled_ && c.created_) guard(c, "a trigger entry", [&] { c.onMeetStart(other); });
    }
}

void World::dispatchMeeting(SceneObject& self, SceneObject& other) {
    // Entry and exit are offered to each component of the object; this one walks the separate
    // stayHooks_ list.
    for (std::size_t i = 0; i < self.stayHooks_.size(); ++i) {
        Component& c = *self.stayHooks_[i];
        if (c.enabled_ && c.created_) guard(c, "a while-in-trigger step", [&] { c.onMeeting(other); });
    }
}

void World::dispatchMeetEnd(SceneObject& self, SceneObject& other) {
    for (std::size_t i = 0; i < self.components_.size(); ++i) {
        Component& c = *self.components_[i];
        if (c.enabled_ && c.created_) guard(c, "a trigger exit", [&] { c.onMeetEnd(other); });
    }
}

// ---- scenes ----

bool World::applyPendingLoad() {
    auto request = scenes_.takeRequest();
    // False means nothing was loaded: no request, an entry that does not resolve, or a failed
    // build.
    if (!request) return false;
    auto entry = scenes_.resolve(*request);
    if (!entry) return false;
    return loadScene(*entry);
}

bool World::loadScene(const BuildList::Entry& entry) {
    SceneLoading::Objects staged;
    // The new scene is built before the old one is touched, so a failed build leaves the running
    // scene as it was.
    if (!loading_->build(entry, staged)) return false;
    unloadScene();
    // Set before commit(), so hooks of the new objects already read the new scene as active.
    scenes_.setActive(entry);
    commit(staged);
    loading_->prepareSpares();
    // Counts the spares, so it has to follow prepareSpares().
    reserveForPlay();
    return true;
}

void World::unloadScene() {
    // Destroying a root takes its children along, so only roots are picked; kept trees pass over
    // into the next scene.
    for (auto& o : objects_)
        if (!o->parent_ && !o->keep_ && o->live_) destroyObject(*o, true);
    for (auto& s : services_) s->sceneUnloaded(*this);
    removals_.clear();
    dropDeadComponents();
    freeRetired();  // while every dead object is still there to be forgotten
    std::erase_if(objects_, [](const std::shared_ptr<SceneObject>& o) { return !o->live_; });
    index_.invalidate();
    loading_->clearSpares();
}

void World::freeRetired() {
    // Services drop their pointers first; after the clear these would dangle.
    for (auto& s : services_) s->forgetDeadObjects(*this);
    retired_.clear();
}

// Room for what the scene can grow to in play, so that removals, spawns and hooks coming and
// going do not grow these lists in a play frame.
void World::reserveForPlay() {
    // For example, 300 objects and 100 spares reserve room for 656.
    std::size_t objects = objects_.size() + loading_->spareObjectCount() + kPlayHeadroom;
    objects_.reserve(objects);
    retired_.reserve(objects);
    removals_.reserve(objects);
    removing_.reserve(objects);
    std::size_t components = components_.size() + loading_->spareComponentCount() + kPlayHeadroom;
    components_.reserve(components);
    frameHooks_.reserve(components);
    stepHooks_.reserve(components);
    scheduler_.reserve(components);
    index_.prepare(objects_, loading_->spareObjects());
}

// ---- the dump ----

namespace {
json position(const SceneObject& o) {
    Vec3 p = o.transform().position();
    return json::array({p.x, p.y, p.z});
}
}  // namespace

json World::dump() const {
    json out;
    out["frames"] = time_.frameCount();
    out["scene"] = {{"index", scenes_.activeIndex()}, {"name", scenes_.activeName()}};
    out["globals"] = ClassVariables::instance().dump();
    json prefs = json::object();
    // A preference carries its kind as the key, so whole number 1 reads {"int": 1}; a kind other
    // than Int is written as a float.
    for (auto& e : prefs_.entries())
        prefs[e.key] = e.value.kind == PrefKind::Int ? json{{"int", e.value.intValue}}
                                                     : json{{"float", e.value.floatValue}};
    out["prefs"] = prefs;
    json objects = json::array();
    for (auto& o : objects_) {
        // Inactive objects are left out, so one missing from the dump may still exist.
        if (!o->live_ || !o->activeInTree()) continue;
        json item = {{"name", o->name()}, {"tag", o->tag()}, {"position", position(*o)}};
        for (auto& c : o->components_) c->dumpState(item);
        objects.push_back(std::move(item));
    }
    out["objects"] = std::move(objects);
    return out;
}

}  // namespace tint
