// The preference store's reader. Whatever it keeps of a file must survive a save and a new read
// unchanged, and opening a store on the file must never throw.
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzFiles.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefsCodec.h"

namespace {
bool same(const tint::PrefMap& a, const tint::PrefMap& b) {
    if (a.size() != b.size()) return false;
    for (auto& [key, value] : a) {
        auto it = b.find(key);
        if (it == b.end() || it->second.kind != value.kind) return false;
        bool equal = value.kind == tint::PrefKind::Int
                         ? it->second.intValue == value.intValue
                         : std::memcmp(&it->second.floatValue, &value.floatValue, sizeof(float)) == 0;
        if (!equal) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tint::PrefsDecoded first = tint::PrefsCodec::decode(text);
    tint::PrefsDecoded again = tint::PrefsCodec::decode(tint::PrefsCodec::encode(first.values));
    if (!again.fileError.empty() || !same(first.values, again.values)) std::abort();

    std::filesystem::path folder = tint::fuzz::scratch() / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::path file = tint::fuzz::writeInput("store/prefs.json", data, size);
    auto store = tint::PrefStore::open(file, [](const std::string&) {});
    for (auto& e : store->entries()) store->getInt(e.key, 0);
    store->setInt("fuzzed", 1);
    store->flush();
    return 0;
}
