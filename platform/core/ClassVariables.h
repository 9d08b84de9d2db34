#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tint {

// Every class-level variable of the game, by "Class.field": the headless dump lists them, and
// resetAll() puts each back to the default it had when it was registered (tests, a fresh run).
class ClassVariables {
  public:
    struct Entry {
        std::string name;
        std::function<nlohmann::json()> read;
        std::function<void()> reset;
    };

    static ClassVariables& instance();
    bool add(std::string name, int* variable);
    bool add(std::string name, float* variable);
    bool add(std::string name, bool* variable);
    bool add(Entry entry);
    void resetAll();
    // Sorted by name.
    nlohmann::json dump() const;
    const Entry* find(const std::string& name) const;

  private:
    std::vector<Entry> entries_;
};

}  // namespace tint

#define TINT_CONCAT_INNER(a, b) a##b
#define TINT_CONCAT(a, b) TINT_CONCAT_INNER(a, b)
// TINT_CLASS_VARIABLE(Levels, level) registers Levels::level as "Levels.level".
#define TINT_CLASS_VARIABLE(Class, field)                                     \
    [[maybe_unused]] static const bool TINT_CONCAT(tintClassVar_, __LINE__) = \
        ::tint::ClassVariables::instance().add(#Class "." #field, &Class::field)
