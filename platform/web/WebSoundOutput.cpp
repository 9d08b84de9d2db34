/*
 * Carries out the sound interface by passing each call to the tint_web_sound functions, with
 * channels and clips named by plain integers. A successful load wraps the id it got in a WebClip,
 * and the calls that take a clip unwrap it again, so no audio data is held on this side.
 */
#include "platform/web/WebSoundOutput.h"

#include "platform/web/WebBridge.h"

namespace tint {

namespace {
struct WebClip : SoundClip {
    explicit WebClip(int id) : id(id) {}
    int id;
};

// The cast is unchecked, so the clip must be one that this class's load returned.
int idOf(const SoundClip& clip) {
    return static_cast<const WebClip&>(clip).id;
}
}  // namespace

std::unique_ptr<SoundClip> WebSoundOutput::load(const std::filesystem::path& file, std::string& problem) {
    int id = tint_web_sound_load(file.c_str());
    if (id < 0) {
        problem = "the browser has no sound or cannot read the file";
        return nullptr;
    }
    return std::make_unique<WebClip>(id);
}

double WebSoundOutput::seconds(const SoundClip& clip) const {
    return tint_web_sound_seconds(idOf(clip));
}

int WebSoundOutput::play(int channel, const SoundClip& clip, bool loop) {
    return tint_web_sound_play(channel, idOf(clip), loop ? 1 : 0);
}

void WebSoundOutput::halt(int channel) {
    tint_web_sound_halt(channel);
}

void WebSoundOutput::pause(int channel) {
    tint_web_sound_pause(channel);
}

void WebSoundOutput::resumeAll() {
    tint_web_sound_resume_all();
}

void WebSoundOutput::setVolume(int channel, float volume) {
    tint_web_sound_volume(channel, volume);
}

bool WebSoundOutput::playing(int channel) const {
    return tint_web_sound_playing(channel) != 0;
}

int WebSoundOutput::playingCount() const {
    // The argument picks the group: 0 counts playing channels, 1 paused ones.
    return tint_web_sound_count(0);
}

int WebSoundOutput::pausedCount() const {
    return tint_web_sound_count(1);
}

}  // namespace tint
