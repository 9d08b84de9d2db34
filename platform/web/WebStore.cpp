/*
 * Copies the preference file into browser storage when its inode, size or modification time
 * changes. The constructor restores the file before taking its stamp, so the restored copy does
 * not count as a change.
 */
#include "platform/web/WebStore.h"

#include <sys/stat.h>

#include "platform/prefs/PrefStore.h"
#include "platform/web/WebBridge.h"

namespace tint {

namespace {
constexpr double kRetrySeconds = 5;
}

WebStore::WebStore(std::filesystem::path file) : file_(std::move(file)) {
    tint_web_store_restore(file_.c_str());
    saved_ = stamp();
}

std::optional<WebStore::Stamp> WebStore::stamp() const {
    struct stat st {};
    if (::stat(file_.c_str(), &st) != 0) return std::nullopt;
    return Stamp{static_cast<unsigned long long>(st.st_ino), static_cast<unsigned long long>(st.st_size),
                 static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec)};
}

void WebStore::afterFrame(double realSeconds) {
    auto now = stamp();
    // Two missing stamps compare equal, so an absent file starts no save. A save refused at 10 s
    // is retried from 15 s on, but a new stamp saves at once.
    if (now == saved_ && !(retry_ && realSeconds - lastTry_ >= kRetrySeconds)) return;
    lastTry_ = realSeconds;
    saved_ = now;
    save();
}

void WebStore::saveNow(PrefStore& prefs) {
    prefs.flush();
    saved_ = stamp();
    save();
}

void WebStore::save() {
    retry_ = tint_web_store_save(file_.c_str()) != 0;
}

}  // namespace tint
