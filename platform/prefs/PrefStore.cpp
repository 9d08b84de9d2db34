#include "platform/prefs/PrefStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefWriter.h"
#include "platform/prefs/PrefsCodec.h"

namespace tint {

namespace fs = std::filesystem;

namespace {

constexpr double kFlushInterval = 1.0;

void logToStderr(const std::string& line) {
    std::cerr << "tintmaze: " << line << '\n';
}

// A store is a small file; a bigger one is not ours to hold in memory.
constexpr std::size_t kMaxFileBytes = 4u << 20;

// Returns 0 or the errno of the failure; ENOENT means there is no file yet.
int readFile(const fs::path& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        return EFBIG;
    }
    char buffer[8192];
    int error = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxFileBytes) {
            error = EFBIG;
            break;
        }
    }
    ::close(fd);
    return error;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

const char* kindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool isInside(const fs::path& file, const fs::path& folder) {
    auto [f, _] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return f == folder.end();
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

}  // namespace

PrefStore::PrefStore(fs::path path, Logger logger) : path_(std::move(path)), log_(std::move(logger)) {
    if (!log_) log_ = logToStderr;
    forgetRecentWrites();
    keepRoomForNewKeys();
}

// Map nodes made ahead, each with room for a key of kSpareKeyChars: the first write of a key
// during play takes one instead of allocating.
void PrefStore::keepRoomForNewKeys() {
    spareNodes_.reserve(kSpareNodes);
    PrefMap scratch;
    while (spareNodes_.size() < kSpareNodes) {
        std::string key;
        key.reserve(kSpareKeyChars);
        spareNodes_.push_back(scratch.extract(scratch.emplace(std::move(key), PrefValue{}).first));
    }
}

// The keys written last are kept at hand: the play clock writes two keys every frame, and a map
// node stays where it is until its key is removed.
PrefMap::iterator PrefStore::findForWrite(const std::string& key) {
    for (PrefMap::iterator it : recentWrites_)
        if (it != values_.end() && it->first == key) return it;
    auto it = values_.find(key);
    if (it != values_.end()) recentWrites_[nextRecent_++ % recentWrites_.size()] = it;
    return it;
}

void PrefStore::forgetRecentWrites() {
    recentWrites_.fill(values_.end());
}

void PrefStore::insertNew(const std::string& key, PrefValue value) {
    if (spareNodes_.empty() || key.size() > spareNodes_.back().key().capacity()) {
        values_.emplace(key, value);
        return;
    }
    PrefMap::node_type node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node.key().assign(key);
    node.mapped() = value;
    values_.insert(std::move(node));
}

PrefStore::~PrefStore() {
    flush();
}

std::unique_ptr<PrefStore> PrefStore::open(const fs::path& file, Logger logger) {
    std::unique_ptr<PrefStore> store(new PrefStore(file, std::move(logger)));
    try {
        if (std::string refused = store->adoptPath(); !refused.empty()) {
            store->log_("preferences " + file.string() + " " + refused +
                        "; it is left untouched and this run does not save preferences");
            return store;
        }
        store->takeLock();
        store->load();
    } catch (const std::exception& e) {
        store->log_("preferences " + file.string() + ": " + e.what() + "; starting with empty preferences");
        store->values_.clear();
        store->forgetRecentWrites();
    }
    return store;
}

std::unique_ptr<PrefStore> PrefStore::inMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore({}, [](const std::string&) {}));
}

fs::path PrefStore::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (dataHome && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "tintmaze" / "prefs.json";
}

bool PrefStore::hasKey(const std::string& key) const {
    return values_.find(key) != values_.end();
}

int PrefStore::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (it->second.kind == PrefKind::Int) return it->second.intValue;
    // A hand-edited "level": 5.0 is the player's level 5, not a reason to start again.
    float f = it->second.floatValue;
    if (std::isfinite(f) && std::trunc(f) == f && f >= -2147483648.f && f < 2147483648.f)
        return static_cast<int>(f);
    reportMismatch(key, "holds " + PrefsCodec::formatFloat(f) + " where a whole number is expected");
    return def;
}

// Every int of the file's range reads as a float.
float PrefStore::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    return it->second.kind == PrefKind::Float ? it->second.floatValue
                                              : static_cast<float>(it->second.intValue);
}

// Logged once a key; the file as it was read is copied aside, since the default will soon be
// saved over the value.
void PrefStore::reportMismatch(const std::string& key, const std::string& problem) const {
    if (!mismatched_.insert(key).second) return;
    std::string line =
        "preferences " + path_.string() + ": key \"" + key + "\" " + problem + "; the game uses its default";
    if (canSave_ && !loadedText_.empty()) {
        fs::path copy = asideName();
        std::string error = AtomicFile::replace(copy, loadedText_);
        line += error.empty() ? "; the original is kept as " + copy.string()
                              : "; could not keep a copy: " + error;
    }
    log_(line);
}

void PrefStore::setInt(const std::string& key, int value) {
    set(key, PrefValue::ofInt(value));
}

void PrefStore::setFloat(const std::string& key, float value) {
    set(key, PrefValue::ofFloat(value));
}

// An existing key is updated in place: the per-frame writers allocate nothing.
void PrefStore::set(const std::string& key, PrefValue value) {
    auto it = findForWrite(key);
    if (it == values_.end()) {
        insertNew(key, value);
        dirty_ = true;
    } else if (!it->second.sameAs(value)) {
        it->second = value;
        dirty_ = true;
    }
}

void PrefStore::remove(const std::string& key) {
    forgetRecentWrites();
    PrefMap::node_type node = values_.extract(key);
    if (!node) return;
    dirty_ = true;
    if (spareNodes_.size() < kSpareNodes) spareNodes_.push_back(std::move(node));
}

std::vector<PrefEntry> PrefStore::entries() const {
    std::vector<PrefEntry> list;
    list.reserve(values_.size());
    for (const auto& [key, value] : values_) list.push_back({key, value});
    return list;
}

void PrefStore::writeInBackground() {
    if (canSave_ && !writer_) writer_ = std::make_unique<PrefWriter>(path_);
}

bool PrefStore::hasUnsavedChanges() const {
    return canSave_ && (dirty_ || (writer_ && writer_->busy()));
}

void PrefStore::tick(double realSeconds) {
    lastTick_ = realSeconds;
    if (!canSave_) return;
    if (writer_) takeBackgroundOutcome();
    if (!dirty_) return;
    if (lastFlush_ && realSeconds - *lastFlush_ < kFlushInterval) return;
    if (!writer_) {
        flush();
        return;
    }
    lastFlush_ = realSeconds;
    writer_->post(values_);  // the copy is the only work left in the frame
    dirty_ = false;
    keepRoomForNewKeys();
}

// A background write that failed leaves the store dirty, so the next tick or flush tries again.
void PrefStore::takeBackgroundOutcome() {
    std::optional<PrefWriter::Outcome> done = writer_->take();
    if (!done) return;
    reportSkipped(done->skipped);
    noteWrite(done->error);
}

void PrefStore::flush() {
    if (writer_) {
        writer_->drain();  // never two writes at once: they share the temporary's name
        takeBackgroundOutcome();
    }
    if (!dirty_ || !canSave_) return;
    lastFlush_ = lastTick_;
    try {
        write();
    } catch (const std::exception& e) {
        log_("cannot save preferences to " + path_.string() + ": " + e.what());
    }
    keepRoomForNewKeys();  // writing allocates anyway
}

void PrefStore::write() {
    std::vector<std::string> skipped;
    const std::string text = PrefsCodec::encode(values_, &skipped);
    reportSkipped(skipped);
    std::error_code ignored;  // a missing folder shows up as the write's own error
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ignored);
    dirty_ = false;
    noteWrite(AtomicFile::replace(path_, text));
}

void PrefStore::noteWrite(const std::string& error) {
    if (!error.empty()) {
        if (error != lastWriteError_)
            log_("cannot save preferences to " + path_.string() + ": " + error +
                 "; the values stay in memory and saving is retried");
        lastWriteError_ = error;
        dirty_ = true;
        return;
    }
    if (!lastWriteError_.empty()) log_("preferences saved to " + path_.string() + " again");
    lastWriteError_.clear();
}

void PrefStore::reportSkipped(const std::vector<std::string>& skipped) {
    std::string text = joined(skipped, ", ");
    if (!text.empty() && text != lastSkipped_)
        log_("preferences " + path_.string() + ": not saving " + text +
             ": not a finite number, which the file cannot hold");
    lastSkipped_ = text;
}

void PrefStore::takeLock() {
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    if (ec)
        log_("cannot create the preferences folder " + path_.parent_path().string() + ": " + ec.message());
    fs::path lockFile = path_;
    lockFile += ".lock";
    std::string reason;
    switch (lock_.tryTake(lockFile, reason)) {
        case FileLock::Outcome::Taken:
            canSave_ = true;
            break;
        case FileLock::Outcome::Busy:
            anotherCopy_ = true;
            log_("another copy of tintmaze is running (it holds " + lockFile.string() +
                 "); this copy will not save preferences");
            break;
        case FileLock::Outcome::Failed:
            // Writes stay atomic without the lock; refusing to save would lose the player's progress.
            log_("cannot lock preferences: " + reason + "; saving without the lock");
            canSave_ = true;
            break;
    }
}

void PrefStore::load() {
    std::string text;
    int error = readFile(path_, text);
    if (error == ENOENT) return;
    if (error != 0) return setAside(std::string("cannot be read: ") + std::strerror(error));
    loadText(text);
    loadedText_ = std::move(text);
    if (canSave_) AtomicFile::removeStale(AtomicFile::temporaryFor(path_));  // left by a killed write
}

// The store only ever reads, renames and replaces a regular file of its own. A link is followed
// when it leads to a regular file in its own folder (or below): the target is then the store,
// written in place, and the link stays. Anything else is refused. Returns why, or empty.
std::string PrefStore::adoptPath() {
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0)
        return errno == ENOENT ? std::string() : std::string("cannot be examined: ") + std::strerror(errno);
    if (S_ISREG(st.st_mode)) return {};
    if (!S_ISLNK(st.st_mode)) return std::string("is ") + kindName(st.st_mode) + ", not a regular file";
    std::error_code ec;
    fs::path target = fs::canonical(path_, ec);
    if (ec) return "is a link to a file that does not exist";
    fs::path folder = fs::canonical(path_.has_parent_path() ? path_.parent_path() : fs::path("."), ec);
    if (ec || !isInside(target, folder))
        return "is a link to " + target.string() + ", outside its folder " + folder.string();
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return "is a link to " + target.string() + ", which is not a regular file";
    path_ = target;
    return {};
}

void PrefStore::loadText(const std::string& text) {
    PrefsDecoded decoded = PrefsCodec::decode(text);
    if (!decoded.fileError.empty()) return setAside("are corrupt (" + decoded.fileError + ")");
    values_ = std::move(decoded.values);
    forgetRecentWrites();
    if (!decoded.badKeys.empty()) keepCopy(text, joined(decoded.badKeys, "; "));
}

// The whole file is unusable: move it out of the way so the next save starts clean.
void PrefStore::setAside(const std::string& problem) {
    std::string line = "preferences " + path_.string() + " " + problem;
    if (canSave_) {
        fs::path aside = asideName();
        std::error_code ec;
        fs::rename(path_, aside, ec);
        line += ec ? "; could not move them aside: " + ec.message() : "; moved to " + aside.string();
    }
    log_(line + "; starting with empty preferences");
}

// Only some keys are bad: keep the good ones, and a copy of the original for whoever wants the rest.
void PrefStore::keepCopy(const std::string& text, const std::string& problems) {
    std::string line = "preferences " + path_.string() + ": " + problems;
    if (canSave_) {
        fs::path copy = asideName();
        std::string error = AtomicFile::replace(copy, text);
        line += error.empty() ? "; the original is kept as " + copy.string()
                              : "; could not keep a copy: " + error;
        dirty_ = true;  // rewrite the file without the bad keys
    }
    log_(line + "; the other keys are kept");
}

fs::path PrefStore::asideName() const {
    // Appended piece by piece: g++ 12 at -O3 warns falsely on "literal" + std::string here.
    fs::path base = path_;
    base += ".corrupt-";
    base += timestamp();
    fs::path name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) {
        name = base;
        name += "-";
        name += std::to_string(n);
    }
    return name;
}

}  // namespace tint
