#pragma once

#include <string_view>

#include "platform/prefs/StateChanges.h"

// The one writer of the preference store besides the full saves: told what a rule changed, it
// stores the values that are kept at the moment they change, under their keys. Anything it does not
// know is a mistake in the code, and it says which.
class StoreKeeper : public tint::StateChanges::Keeper {
  public:
    void changed(tint::World& world, const void* variable) override;
    void changed(tint::World& world, std::string_view name, int value) override;
    void changed(tint::World& world, std::string_view name, float value) override;
};
