#!/usr/bin/env python3
"""Synthesises the game's sound effects and its two music loops into assets/sounds/.

Standard library only. Output: 16-bit mono WAV at 22050 Hz. The noise generator has a
fixed seed, so every run writes the same files.

The music is rendered into a buffer exactly N bars long and every note's tail that runs
past the end is added back at the start, so the loops join without a click or a gap.

Run from anywhere: python3 tools/make_sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.environ.get("TINT_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"), "sounds")
rng = random.Random(20231223)

# ---------------------------------------------------------------- notes

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'A4' -> 440 Hz; accepts sharps ('F#5') and flats ('Bb4')."""
    letter, rest = name[0], name[1:]
    shift = 0
    if rest and rest[0] in "#b":
        shift = 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + NOTE_INDEX[letter] + shift
    return 440.0 * 2 ** ((midi - 69) / 12)


# ---------------------------------------------------------------- oscillators


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def sine(phase):
    return math.sin(2 * math.pi * phase)


def saw(phase):
    return 2 * (phase % 1.0) - 1


def envelope(i, n, attack, release, sustain_level=1.0, decay=0.0):
    """Linear attack, optional decay to a sustain level, linear release at the end."""
    t = i / RATE
    length = n / RATE
    if t < attack:
        level = t / attack if attack > 0 else 1.0
    elif decay > 0 and t < attack + decay:
        level = 1.0 - (1.0 - sustain_level) * (t - attack) / decay
    else:
        level = sustain_level
    if t > length - release:
        level *= max(0.0, (length - t) / release) if release > 0 else 1.0
    return level


def tone(f0, seconds, wave_fn, volume=0.5, f1=None, attack=0.005, release=0.04, sustain=1.0, decay=0.0,
         vibrato=0.0, vib_rate=6.0, duty=None):
    """One note; the pitch glides exponentially from f0 to f1 when f1 is given."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        k = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** k if f1 else f0
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * vib_rate * i / RATE)
        phase += f / RATE
        v = wave_fn(phase, duty) if duty is not None else wave_fn(phase)
        out[i] = v * volume * envelope(i, n, attack, release, sustain, decay)
    return out


def noise(seconds, volume=0.5, attack=0.002, release=0.05, smooth=0.0, sustain=1.0, decay=0.0):
    """White noise; smooth (0..1) low-passes it for a softer hiss."""
    n = int(seconds * RATE)
    out = [0.0] * n
    last = 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        last = last * smooth + x * (1 - smooth)
        out[i] = last * volume * envelope(i, n, attack, release, sustain, decay)
    return out


def lowpass(samples, cutoff):
    a = math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def loop_lowpass(samples, cutoff):
    """Low-pass a loop as a circle: the filter starts from the state it ends in, so the seam stays smooth."""
    a = math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    for x in samples:
        y = (1 - a) * x + a * y
    out = []
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def mix_into(buf, samples, start, wrap=False):
    n = len(buf)
    for i, s in enumerate(samples):
        j = start + i
        if wrap:
            buf[j % n] += s
        elif j < n:
            buf[j] += s


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def normalise(samples, peak, rms_cap=None):
    """Scale to the given peak, or lower so square-wave effects are not louder than the rest."""
    top = max(1e-9, max(abs(s) for s in samples))
    gain = peak / top
    if rms_cap:
        rms = math.sqrt(sum(s * s for s in samples) / len(samples))
        gain = min(gain, rms_cap / max(1e-9, rms))
    return [s * gain for s in samples]


def fade_edges(samples, seconds=0.004):
    """Short fades so an effect never starts or stops on a click."""
    n = min(len(samples) // 2, int(seconds * RATE))
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def write_wav(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for s in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
        w.writeframes(bytes(frames))
    return path


# ---------------------------------------------------------------- effects


def fx_pickup():
    a = tone(freq("E6"), 0.06, square, 0.35, duty=0.25, release=0.02)
    b = tone(freq("B6"), 0.11, square, 0.35, duty=0.25, release=0.08)
    return seq(a, b)


def fx_key():
    out = silence(0.5)
    for k, note in enumerate(("C6", "E6", "G6", "C7")):
        mix_into(out, tone(freq(note), 0.22, triangle, 0.45, release=0.18), int(k * 0.06 * RATE))
        mix_into(out, tone(freq(note) * 2, 0.12, sine, 0.12, release=0.1), int(k * 0.06 * RATE))
    return out


def fx_door():
    whoosh = lowpass(noise(0.38, 0.8, attack=0.08, release=0.25, smooth=0.6), 2500)
    glide = tone(180, 0.38, sine, 0.35, f1=520, attack=0.03, release=0.2)
    out = silence(0.4)
    mix_into(out, whoosh, 0)
    mix_into(out, glide, 0)
    return out


def fx_portal():
    out = silence(0.7)
    mix_into(out, tone(300, 0.65, sine, 0.4, f1=1200, attack=0.05, release=0.25, vibrato=0.06, vib_rate=14), 0)
    mix_into(out, tone(450, 0.65, triangle, 0.2, f1=1800, attack=0.08, release=0.3, vibrato=0.04, vib_rate=9), 0)
    return out


def fx_win():
    out = silence(1.3)
    melody = (("C5", 0.0, 0.12), ("E5", 0.12, 0.12), ("G5", 0.24, 0.12), ("C6", 0.36, 0.5))
    for note, at, length in melody:
        mix_into(out, tone(freq(note), length, square, 0.28, duty=0.25, release=0.08), int(at * RATE))
        mix_into(out, tone(freq(note) / 2, length, triangle, 0.3, release=0.08), int(at * RATE))
    for note in ("E5", "G5", "C6"):
        mix_into(out, tone(freq(note), 0.55, triangle, 0.16, attack=0.02, release=0.4), int(0.86 * RATE))
    return out


def fx_lose():
    out = silence(1.1)
    for k, note in enumerate(("G4", "F#4", "F4")):
        mix_into(out, tone(freq(note), 0.22, square, 0.25, duty=0.5, release=0.06), int(k * 0.24 * RATE))
    mix_into(out, tone(freq("E4"), 0.4, square, 0.25, f1=freq("C4"), duty=0.5, release=0.2, vibrato=0.02),
             int(0.72 * RATE))
    return lowpass(out, 3500)


def fx_click():
    return seq(tone(1400, 0.025, square, 0.25, duty=0.5, attack=0.001, release=0.015),
               tone(900, 0.02, triangle, 0.2, attack=0.001, release=0.015))


def fx_lock_open():
    out = silence(0.4)
    mix_into(out, noise(0.03, 0.5, attack=0.001, release=0.02), 0)
    mix_into(out, noise(0.025, 0.4, attack=0.001, release=0.02), int(0.07 * RATE))
    mix_into(out, tone(freq("G5"), 0.12, triangle, 0.4, release=0.06), int(0.1 * RATE))
    mix_into(out, tone(freq("D6"), 0.2, triangle, 0.4, release=0.15), int(0.18 * RATE))
    return out


def fx_clone_drop():
    out = silence(0.4)
    mix_into(out, tone(700, 0.22, sine, 0.5, f1=120, attack=0.003, release=0.08), 0)
    mix_into(out, lowpass(noise(0.08, 0.35, smooth=0.5), 900), int(0.2 * RATE))
    mix_into(out, tone(160, 0.12, sine, 0.35, f1=90, release=0.08), int(0.2 * RATE))
    return out


def fx_minion_catch():
    out = silence(0.35)
    mix_into(out, tone(260, 0.3, square, 0.28, f1=780, duty=0.25, release=0.15, vibrato=0.08, vib_rate=22), 0)
    mix_into(out, tone(freq("A6"), 0.08, triangle, 0.25, release=0.05), int(0.22 * RATE))
    return lowpass(out, 5000)


def fx_monster_defeat():
    out = silence(1.0)
    mix_into(out, tone(520, 0.45, square, 0.3, f1=70, duty=0.5, release=0.1, vibrato=0.05, vib_rate=18), 0)
    mix_into(out, lowpass(noise(0.35, 0.5, attack=0.005, release=0.3, smooth=0.3), 1800), 0)
    for k, note in enumerate(("C5", "G5", "C6")):
        mix_into(out, tone(freq(note), 0.18, triangle, 0.35, release=0.12), int((0.5 + k * 0.1) * RATE))
    return lowpass(out, 4500)


EFFECTS = {
    "pickup.wav": (fx_pickup, "short rising blip: key, candy or pill picked up"),
    "key.wav": (fx_key, "sparkling four-note arpeggio: a key taken"),
    "door.wav": (fx_door, "whoosh with a rising glide: passing a coloured door"),
    "portal.wav": (fx_portal, "warbling upward sweep: a portal jump"),
    "win.wav": (fx_win, "little fanfare ending on a chord: level won"),
    "lose.wav": (fx_lose, "falling sad notes with a slide down: level lost"),
    "click.wav": (fx_click, "tiny click: any button"),
    "lock_open.wav": (fx_lock_open, "mechanical clack and a rising ding: an exit lock opens"),
    "clone_drop.wav": (fx_clone_drop, "falling bloop and plop: a clone dropped into a hole"),
    "minion_catch.wav": (fx_minion_catch, "bouncy rising boing: a minion caught"),
    "monster_defeat.wav": (fx_monster_defeat, "falling crunchy sweep, then a short triumph: pink monster defeated"),
}

# ---------------------------------------------------------------- music

CHORDS = {
    "C": ("C", "E", "G"),
    "Am": ("A", "C", "E"),
    "F": ("F", "A", "C"),
    "G": ("G", "B", "D"),
    "Em": ("E", "G", "B"),
    "Dm": ("D", "F", "A"),
    "Bb": ("Bb", "D", "F"),
    "Gm": ("G", "Bb", "D"),
}


def parse_bar(text):
    """'E5 1, G5 2, R 1' -> [(note or None, length in eighths), ...]"""
    out = []
    for item in text.split(","):
        note, length = item.split()
        out.append((None if note == "R" else note, float(length)))
    return out


class Song:
    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.length = int(round(bars * beats_per_bar * self.beat * RATE))
        self.buf = [0.0] * self.length

    def at(self, beats):
        return int(round(beats * self.beat * RATE))

    def put(self, samples, beats):
        mix_into(self.buf, samples, self.at(beats), wrap=True)


def drum_kick(volume):
    return tone(150, 0.16, sine, volume, f1=45, attack=0.001, release=0.1)


def drum_snare(volume):
    return lowpass(noise(0.12, volume, attack=0.001, release=0.1, smooth=0.2), 4000)


def drum_hat(volume):
    n = noise(0.035, volume, attack=0.001, release=0.03)
    hp, prev = [], 0.0
    for x in n:  # crude high-pass: keep only the fizz
        hp.append(x - prev)
        prev = x
    return hp


def game_music():
    """Bright loop for the levels: C major, 120 BPM, 12 bars (24 s)."""
    song = Song(120, 12)
    chords = ["C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Am", "G"]
    melody = [
        "E5 1, G5 1, C6 2, B5 1, G5 1, E5 2",
        "A5 2, G5 1, E5 1, C5 2, E5 2",
        "F5 1, A5 1, C6 2, A5 1, F5 1, A5 2",
        "G5 3, F5 1, E5 2, D5 2",
        "E5 1, G5 1, C6 2, D6 1, C6 1, G5 2",
        "A5 1, C6 1, E6 2, D6 1, C6 1, A5 2",
        "F5 2, A5 1, G5 1, F5 2, E5 1, D5 1",
        "D5 2, G5 2, B5 2, R 2",
        "C6 2, A5 2, F5 2, A5 2",
        "B5 2, G5 2, D5 2, G5 2",
        "C6 1, B5 1, A5 2, E5 2, A5 2",
        "G5 2, F5 1, E5 1, D5 2, B4 2",
    ]
    for bar, text in enumerate(melody):
        pos = bar * 8.0
        for note, length in parse_bar(text):
            if note:
                seconds = length * song.beat / 2 * 0.92
                lead = tone(freq(note), seconds, square, 0.16, duty=0.25, attack=0.004, release=0.05,
                            sustain=0.7, decay=0.08, vibrato=0.004, vib_rate=5.5)
                song.put(lowpass(lead, 6000), pos / 2)
            pos += length
    for bar, name in enumerate(chords):
        root, third, fifth = CHORDS[name]
        start = bar * 4
        for beat, note in enumerate((root + "2", root + "3", fifth + "2", root + "3")):
            song.put(tone(freq(note), song.beat * 0.85, triangle, 0.32, release=0.05), start + beat)
        for beat in (0.5, 1.5, 2.5, 3.5):
            for note in (third + "4", fifth + "4"):
                song.put(tone(freq(note), song.beat * 0.3, square, 0.035, duty=0.5, release=0.04), start + beat)
        for beat in (0, 2):
            song.put(drum_kick(0.45), start + beat)
        for beat in (1, 3):
            song.put(drum_snare(0.16), start + beat)
        for eighth in range(8):
            song.put(drum_hat(0.07 if eighth % 2 else 0.04), start + eighth / 2)
    return normalise(loop_lowpass(song.buf, 7000), 0.5)


def menu_music():
    """Calm loop for the menus: F major, 90 BPM, 8 bars (about 21 s)."""
    song = Song(90, 8)
    chords = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C"]
    melody = [
        "A5 3, C6 1, A5 2, F5 2",
        "D5 2, F5 2, A5 3, G5 1",
        "F5 2, D5 2, Bb4 2, D5 2",
        "C5 2, E5 2, G5 3, R 1",
        "A5 2, C6 2, F6 3, E6 1",
        "D6 2, C6 1, A5 1, F5 2, A5 2",
        "G5 3, A5 1, Bb5 2, D6 2",
        "C6 2, Bb5 1, A5 1, G5 2, E5 2",
    ]
    for bar, text in enumerate(melody):
        pos = bar * 8.0
        for note, length in parse_bar(text):
            if note:
                seconds = length * song.beat / 2 * 0.95
                lead = tone(freq(note), seconds, triangle, 0.3, attack=0.01, release=0.12, sustain=0.75,
                            decay=0.15, vibrato=0.006, vib_rate=5)
                echo = tone(freq(note), seconds, square, 0.05, duty=0.125, attack=0.01, release=0.1)
                song.put(lead, pos / 2)
                song.put(lowpass(echo, 3000), pos / 2 + 0.75)
            pos += length
    for bar, name in enumerate(chords):
        root, third, fifth = CHORDS[name]
        start = bar * 4
        song.put(tone(freq(root + "2"), song.beat * 1.9, triangle, 0.3, release=0.1), start)
        song.put(tone(freq(fifth + "2"), song.beat * 1.9, triangle, 0.26, release=0.1), start + 2)
        arp = (root + "4", third + "4", fifth + "4", root + "5")
        for k in range(16):
            note = arp[(k if k < 8 else 15 - k) % 4]
            song.put(lowpass(tone(freq(note), song.beat * 0.22, square, 0.05, duty=0.25, release=0.05), 3500),
                     start + k / 4)
        song.put(drum_kick(0.3), start)
        song.put(drum_kick(0.2), start + 2.5)
        for beat in (0.5, 1.5, 2.5, 3.5):
            song.put(drum_hat(0.035), start + beat)
    return normalise(song.buf, 0.45)


MUSIC = {
    "game_music.wav": (game_music, "level music loop: bright C-major square-wave tune, triangle bass, light drums, 120 BPM, 24 s"),
    "menu_music.wav": (menu_music, "menu music loop: calm F-major triangle tune with arpeggios and an echo, 90 BPM, about 21 s"),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (fn, _) in EFFECTS.items():
        # Clicks come often and sit under the music, so they stay quieter than the rest.
        write_wav(name, normalise(fade_edges(fn()), 0.45 if name == "click.wav" else 0.7, rms_cap=0.2))
    for name, (fn, _) in MUSIC.items():
        write_wav(name, fn())
    print(f"wrote {len(EFFECTS) + len(MUSIC)} sounds to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
