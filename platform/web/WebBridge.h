#pragma once

// The browser's side of platform/web (web_library.js). Only platform/web includes this.
extern "C" {
void tint_web_set_up(int channels, int keptChannels);
int tint_web_ready();
// Calls tint_web_touch (WebGame.cpp) for every finger that starts, moves or ends on the canvas.
void tint_web_listen_touches();
// out: width, height (device pixels, ints), device pixels per CSS pixel (float).
void tint_web_canvas_size(void* out);

int tint_web_sprite(const char* path);
int tint_web_sprite_failed(int id);
// out: the label's width and height in pixels.
int tint_web_label(const char* text, const char* font, int pixelSize, int r, int g, int b, int wrapWidth,
                   int align, int* out);
void tint_web_label_free(int id);
void tint_web_draw(const float* commands, int count, int r, int g, int b);
void tint_web_screenshot();
void tint_web_fullscreen(int on);
int tint_web_is_fullscreen();

int tint_web_sound_load(const char* path);
double tint_web_sound_seconds(int id);
int tint_web_sound_play(int channel, int id, int loop);
void tint_web_sound_halt(int channel);
void tint_web_sound_pause(int channel);
void tint_web_sound_resume_all();
void tint_web_sound_volume(int channel, float volume);
int tint_web_sound_playing(int channel);
int tint_web_sound_count(int paused);

int tint_web_store_restore(const char* path);
int tint_web_store_save(const char* path);
}
