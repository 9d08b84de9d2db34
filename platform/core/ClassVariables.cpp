/*
 * Keeps a sorted list of named variables, each with one closure that reads it and one that puts
 * back its starting value. The typed add() calls build such an entry and hand it to add(Entry),
 * which keeps the order and replaces an entry of the same name.
 */
#include "platform/core/ClassVariables.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tint {

ClassVariables& ClassVariables::instance() {
    // Built on the first call, so registrations during static initialisation work in whatever
    // order the files run.
    static ClassVariables registry;
    return registry;
}

namespace {
template <class T>
ClassVariables::Entry entryFor(std::string name, T* variable) {
    // Copied at registration: a variable that holds 3 now goes back to 3. The closures keep its
    // address, so it must outlive their use.
    T initial = *variable;
    return {std::move(name), [variable] { return nlohmann::json(*variable); },
            [variable, initial] { *variable = initial; }};
}
}  // namespace

bool ClassVariables::add(std::string name, int* variable) {
    return add(entryFor(std::move(name), variable));
}
bool ClassVariables::add(std::string name, float* variable) {
    return add(entryFor(std::move(name), variable));
}
bool ClassVariables::add(std::string name, bool* variable) {
    return add(entryFor(std::move(name), variable));
}

bool ClassVariables::add(Entry entry) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.name,
                               [](const Entry& e, const std::string& n) { return e.name < n; });
    if (at != entries_.end() && at->name == entry.name)
        *at = std::move(entry);
    else
        entries_.insert(at, std::move(entry));
    return true;
}

void ClassVariables::resetAll() {
    for (auto& e : entries_) e.reset();
}

nlohmann::json ClassVariables::dump() const {
    nlohmann::json out = nlohmann::json::object();
    for (auto& e : entries_) out[e.name] = e.read();
    return out;
}

// The pointer holds until the next add(), which may move the entries.
const ClassVariables::Entry* ClassVariables::find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace tint
