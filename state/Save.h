#pragma once

#include <string>

#include "platform/core/Component.h"

namespace tint {
class PrefStore;
}

// Where the savers write: the preference store, or a recorder that keeps the order of the writes.
class PrefWriter {
  public:
    virtual ~PrefWriter() = default;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
};

// The writer that goes straight to the store.
class StoreWriter : public PrefWriter {
  public:
    explicit StoreWriter(tint::PrefStore& prefs) : prefs_(prefs) {}
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;

  private:
    tint::PrefStore& prefs_;
};

// Writes the game state back to the store: three small savers for the values other classes change,
// and the whole persistent state when the application pauses or quits.
class Save : public tint::Component {
  public:
    static void saveLevels(tint::PrefStore& prefs);
    static void saveSettings(tint::PrefStore& prefs);
    static void saveReklama(tint::PrefStore& prefs);

    static void saveLevels(PrefWriter& out);
    static void saveSettings(PrefWriter& out);
    static void saveReklama(PrefWriter& out);
    // A skin card's state: "skin", "time", "mins", "adsWatched", every unlock flag, "indicator".
    static void saveSkins(tint::PrefStore& prefs);
    static void saveSkins(PrefWriter& out);
    // Takes every key but the player's settings out of the store, and writes it at once.
    static void clearProgress(tint::PrefStore& prefs);
    // The pause save also writes "adLoad" first; the quit save leaves it alone.
    // `languageChosen`: the store holds the player's choice of language, which only then is written.
    static void fullSave(PrefWriter& out, bool pausing, bool languageChosen = true);

    void onAppPause() override;
    void onAppQuit() override;
};
