// The browser's side of platform/web: pictures and labels on a 2D canvas, sound through Web Audio,
// and the preference store in localStorage. Only WebBridge.h declares these; nothing else in the
// game calls the browser.

mergeInto(LibraryManager.library, {
  $tintWeb__deps: ['$FS'],
  $tintWeb: {
    canvas: null,
    ctx: null,
    pictures: [],      // sprite id -> {name, image, raster, bucket, tints}
    labels: null,      // label id -> canvas
    nextLabel: 1,
    fontsReady: false,
    reported: null,
    images: null,      // file -> {image, failed}

    report: function (key, text) {
      if (!tintWeb.reported) tintWeb.reported = new Set();
      if (tintWeb.reported.has(key)) return;
      tintWeb.reported.add(key);
      console.warn('tintmaze: ' + text);
      if (Module['onStoreProblem'] && key.startsWith('store')) Module['onStoreProblem'](text);
    },

    setUp: function () {
      if (tintWeb.canvas) return;
      tintWeb.labels = new Map();
      tintWeb.reported = new Set();
      tintWeb.images = new Map();
      tintWeb.canvas = Module['canvas'] || document.getElementById('canvas');
      tintWeb.ctx = tintWeb.canvas.getContext('2d', {alpha: false, desynchronized: true});
      tintWeb.loadFonts();
      tintWeb.loadPictures();
    },

    // The fonts packed beside the assets become the page's own font faces, named as the game names them.
    loadFonts: function () {
      var folder = '/fonts';
      var names = [];
      try { names = FS.readdir(folder).filter(function (n) { return n.endsWith('.ttf'); }); } catch (e) {}
      var loads = names.map(function (file) {
        var face = new FontFace(file.slice(0, -4), FS.readFile(folder + '/' + file));
        document.fonts.add(face);
        return face.load().catch(function (e) { tintWeb.report('font:' + file, 'cannot load font ' + file + ': ' + e); });
      });
      Promise.all(loads).then(function () { tintWeb.fontsReady = true; });
    },

    // Sprites are decoded when first drawn; the rest follow a few at a time once the first whole
    // frame is on screen, so a later scene rarely waits for one.
    loadPictures: function () {
      var folder = '/assets/sprites';
      try {
        tintWeb.laterPictures = FS.readdir(folder).filter(function (n) { return /\.(svg|png)$/.test(n); })
          .map(function (n) { return folder + '/' + n; });
      } catch (e) {
        tintWeb.laterPictures = [];
      }
    },

    loadLaterPictures: function () {
      var next = tintWeb.laterPictures.splice(0, 8);
      if (!next.length) return;
      next.forEach(function (path) { tintWeb.imageFor(path); });
      setTimeout(tintWeb.loadLaterPictures, 50);
    },

    imageFor: function (path) {
      var found = tintWeb.images.get(path);
      if (found) return found;
      var entry = {image: null, failed: false};
      tintWeb.images.set(path, entry);
      var bytes;
      try { bytes = FS.readFile(path); } catch (e) { entry.failed = true; return entry; }
      var type = path.endsWith('.svg') ? 'image/svg+xml' : 'image/png';
      var url = URL.createObjectURL(new Blob([bytes], {type: type}));
      var image = new Image();
      image.onload = function () { entry.image = image; };
      image.onerror = function () {
        entry.failed = true;
        tintWeb.report('picture:' + path, 'cannot decode ' + path);
      };
      image.src = url;
      return entry;
    },

    bucketFor: function (pixels) {
      var b = 32;
      while (b < pixels && b < 2048) b *= 2;
      return b;
    },

    // The sprite drawn at least `pixels` on its longest side: rasterised at a power of two, raised
    // when drawn bigger, never lowered.
    rasterOf: function (picture, pixels) {
      var entry = picture.entry;
      if (!entry.image) return null;
      var bucket = tintWeb.bucketFor(pixels);
      if (picture.raster && picture.bucket >= bucket) return picture.raster;
      var image = entry.image;
      var w = image.naturalWidth || 1, h = image.naturalHeight || 1;
      var scale = bucket / Math.max(w, h);
      var raster = document.createElement('canvas');
      raster.width = Math.max(1, Math.round(w * scale));
      raster.height = Math.max(1, Math.round(h * scale));
      raster.getContext('2d').drawImage(image, 0, 0, raster.width, raster.height);
      picture.raster = raster;
      picture.bucket = bucket;
      picture.tints = new Map();
      return raster;
    },

    // A tinted copy: the colour multiplies the picture, whose own alpha stays.
    tinted: function (picture, raster, r, g, b) {
      if (r >= 255 && g >= 255 && b >= 255) return raster;
      var key = (r << 16) | (g << 8) | b;
      var found = picture.tints.get(key);
      if (found) return found;
      var copy = document.createElement('canvas');
      copy.width = raster.width;
      copy.height = raster.height;
      var c = copy.getContext('2d');
      c.drawImage(raster, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      c.fillRect(0, 0, copy.width, copy.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(raster, 0, 0);
      // Colour tweens pass through many tints: keep the latest few.
      if (picture.tints.size >= 24) picture.tints.delete(picture.tints.keys().next().value);
      picture.tints.set(key, copy);
      return copy;
    },

    wrapLines: function (ctx, text, wrap) {
      var lines = [];
      text.split('\n').forEach(function (paragraph) {
        if (wrap <= 0) { lines.push(paragraph); return; }
        var line = '';
        paragraph.split(' ').forEach(function (word) {
          var tryLine = line ? line + ' ' + word : word;
          if (!line || ctx.measureText(tryLine).width <= wrap) { line = tryLine; return; }
          lines.push(line);
          line = word;
        });
        lines.push(line);
      });
      return lines;
    },

    sounds: null,      // {context, clips, channels, kept}, made by tint_web_set_up
  },

  tint_web_set_up__deps: ['$tintWeb'],
  tint_web_set_up: function (channels, kept) {
    tintWeb.setUp();
    var s = tintWeb.sounds = {context: null, clips: [], channels: [], kept: kept};
    for (var i = 0; i < channels; i++) s.channels.push(null);
  },

  // Touches on the canvas, each changed finger as (kind 0 start, 1 move, 2 end, identifier, x, y in
  // CSS pixels). The page neither scrolls nor zooms nor makes mouse clicks of them.
  tint_web_listen_touches__deps: ['$tintWeb'],
  tint_web_listen_touches: function () {
    var canvas = tintWeb.canvas;
    function handler(kind) {
      return function (e) {
        var rect = canvas.getBoundingClientRect();
        for (var i = 0; i < e.changedTouches.length; i++) {
          var t = e.changedTouches[i];
          Module['_tint_web_touch'](kind, t.identifier, t.clientX - rect.left, t.clientY - rect.top);
        }
        if (e.cancelable) e.preventDefault();
      };
    }
    var options = {passive: false};
    canvas.addEventListener('touchstart', handler(0), options);
    canvas.addEventListener('touchmove', handler(1), options);
    canvas.addEventListener('touchend', handler(2), options);
    canvas.addEventListener('touchcancel', handler(2), options);
  },

  tint_web_ready__deps: ['$tintWeb'],
  tint_web_ready: function () {
    return tintWeb.fontsReady ? 1 : 0;
  },

  // The canvas's size in device pixels, kept equal to its size on the page times the pixel ratio.
  tint_web_canvas_size__deps: ['$tintWeb'],
  tint_web_canvas_size: function (out) {
    var canvas = tintWeb.canvas;
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    HEAPF32[(out >> 2) + 2] = w / Math.max(1, canvas.clientWidth);
  },

  tint_web_sprite__deps: ['$tintWeb'],
  tint_web_sprite: function (path) {
    var entry = tintWeb.imageFor(UTF8ToString(path));
    tintWeb.pictures.push({entry: entry, raster: null, bucket: 0, tints: null});
    return tintWeb.pictures.length - 1;
  },

  tint_web_sprite_failed__deps: ['$tintWeb'],
  tint_web_sprite_failed: function (id) {
    var p = tintWeb.pictures[id];
    return !p || p.entry.failed ? 1 : 0;
  },

  // Renders a label once; its size in pixels goes to out[0], out[1].
  tint_web_label__deps: ['$tintWeb'],
  tint_web_label: function (textPtr, fontPtr, pixelSize, r, g, b, wrap, align, out) {
    var text = UTF8ToString(textPtr), font = UTF8ToString(fontPtr);
    var canvas = document.createElement('canvas');
    var ctx = canvas.getContext('2d');
    var css = pixelSize + 'px "' + font + '", "DejaVuSans-Bold", sans-serif';
    ctx.font = css;
    var lines = tintWeb.wrapLines(ctx, text, wrap);
    var widths = lines.map(function (l) { return ctx.measureText(l).width; });
    var width = Math.max(1, Math.ceil(Math.max.apply(null, widths.concat([0]))));
    var lineHeight = Math.ceil(pixelSize * 1.164);
    canvas.width = width;
    canvas.height = Math.max(1, lineHeight * lines.length);
    ctx.font = css;
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.textBaseline = 'alphabetic';
    lines.forEach(function (line, i) {
      var x = align === 0 ? 0 : align === 2 ? width - widths[i] : (width - widths[i]) / 2;
      ctx.fillText(line, x, i * lineHeight + Math.round(pixelSize * 0.928));
    });
    var id = tintWeb.nextLabel++;
    tintWeb.labels.set(id, canvas);
    HEAP32[out >> 2] = canvas.width;
    HEAP32[(out >> 2) + 1] = canvas.height;
    return id;
  },

  tint_web_label_free__deps: ['$tintWeb'],
  tint_web_label_free: function (id) {
    tintWeb.labels.delete(id);
  },

  // One frame: the background, then each command of 17 floats (kind, picture, pixels wanted, the
  // affine map of the unit square, the picture's part u0 v0 u1 v1, colour r g b a).
  tint_web_draw__deps: ['$tintWeb'],
  tint_web_draw: function (commands, count, r, g, b) {
    var ctx = tintWeb.ctx, canvas = tintWeb.canvas;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    var f = HEAPF32, base = commands >> 2, waiting = false;
    for (var i = 0; i < count; i++, base += 17) {
      var kind = f[base], alpha = f[base + 16];
      if (alpha <= 0) continue;
      var source = null, sw = 1, sh = 1;
      if (kind === 0) {
        var picture = tintWeb.pictures[f[base + 1]];
        var raster = picture && tintWeb.rasterOf(picture, f[base + 2]);
        if (!raster) {
          if (picture && !picture.entry.failed) waiting = true;
          continue;
        }
        source = tintWeb.tinted(picture, raster, Math.round(f[base + 13] * 255), Math.round(f[base + 14] * 255),
                                Math.round(f[base + 15] * 255));
      } else if (kind === 1) {
        source = tintWeb.labels.get(f[base + 1]);
        if (!source) continue;
      }
      ctx.setTransform(f[base + 3], f[base + 4], f[base + 5], f[base + 6], f[base + 7], f[base + 8]);
      ctx.globalAlpha = Math.min(1, alpha);
      if (!source) {
        ctx.fillStyle = 'rgb(' + Math.round(f[base + 13] * 255) + ',' + Math.round(f[base + 14] * 255) + ',' +
                        Math.round(f[base + 15] * 255) + ')';
        ctx.fillRect(0, 0, 1, 1);
        continue;
      }
      sw = source.width;
      sh = source.height;
      var u0 = f[base + 9] * sw, v0 = f[base + 10] * sh, u1 = f[base + 11] * sw, v1 = f[base + 12] * sh;
      if (u1 - u0 < 0.01 || v1 - v0 < 0.01) continue;
      ctx.drawImage(source, u0, v0, u1 - u0, v1 - v0, 0, 0, 1, 1);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    // The page shows the game from its first frame with every picture in place.
    if (!waiting && !tintWeb.wholeFrameShown) {
      tintWeb.wholeFrameShown = true;
      if (Module['onFirstFrame']) Module['onFirstFrame']();
      setTimeout(tintWeb.loadLaterPictures, 200);
    }
  },

  tint_web_screenshot__deps: ['$tintWeb'],
  tint_web_screenshot: function () {
    tintWeb.canvas.toBlob(function (blob) {
      if (!blob) return;
      var link = document.createElement('a');
      var stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
      link.download = 'tintmaze-' + stamp + '.png';
      link.href = URL.createObjectURL(blob);
      link.click();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    }, 'image/png');
  },

  tint_web_fullscreen__deps: ['$tintWeb'],
  tint_web_fullscreen: function (on) {
    if (Module['setFullscreen']) Module['setFullscreen'](!!on);
  },

  tint_web_is_fullscreen: function () {
    return document.fullscreenElement ? 1 : 0;
  },

  // Sound: clips decoded by Web Audio, numbered channels as the game's audio system drives them.
  // The context starts suspended; the page resumes it at the first touch, click or key.
  $tintSound__deps: ['$tintWeb'],
  $tintSound: {
    context: function () {
      var s = tintWeb.sounds;
      if (!s.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        s.context = new Context();
        Module['audioContext'] = s.context;
      }
      return s.context;
    },
    start: function (ch) {
      var s = tintWeb.sounds, c = s.channels[ch], clip = s.clips[c.clip];
      if (!clip.buffer || c.paused || c.source) return;
      var context = tintSound.context();
      var source = context.createBufferSource();
      source.buffer = clip.buffer;
      source.loop = c.loop;
      source.connect(c.gain);
      var offset = c.offset % clip.buffer.duration;
      source.start(0, offset);
      c.startedAt = context.currentTime - offset;
      c.source = source;
      source.onended = function () {
        if (s.channels[ch] === c && c.source === source && !c.loop && !c.paused) s.channels[ch] = null;
      };
    },
    stop: function (ch) {
      var c = tintWeb.sounds.channels[ch];
      if (!c) return;
      if (c.source) {
        c.source.onended = null;
        try { c.source.stop(); } catch (e) {}
        c.source.disconnect();
      }
      c.gain.disconnect();
      tintWeb.sounds.channels[ch] = null;
    },
    each: function (ch, f) {
      var n = tintWeb.sounds.channels.length;
      if (ch >= 0) { if (ch < n) f(ch); return; }
      for (var i = 0; i < n; i++) f(i);
    },
  },

  tint_web_sound_load__deps: ['$tintSound'],
  tint_web_sound_load: function (path) {
    var context = tintSound.context();
    if (!context) return -1;
    var name = UTF8ToString(path), bytes;
    try { bytes = FS.readFile(name); } catch (e) { return -1; }
    var s = tintWeb.sounds, id = s.clips.length, clip = {buffer: null, failed: false};
    s.clips.push(clip);
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    context.decodeAudioData(copy).then(function (buffer) {
      clip.buffer = buffer;
      s.channels.forEach(function (c, ch) { if (c && c.clip === id) tintSound.start(ch); });
    }, function (e) {
      clip.failed = true;
      tintWeb.report('sound:' + name, 'cannot decode sound ' + name + ': ' + e);
    });
    return id;
  },

  tint_web_sound_seconds__deps: ['$tintSound'],
  tint_web_sound_seconds: function (id) {
    var clip = tintWeb.sounds.clips[id];
    return clip && clip.buffer ? clip.buffer.duration : 0;
  },

  tint_web_sound_play__deps: ['$tintSound'],
  tint_web_sound_play: function (channel, id, loop) {
    var s = tintWeb.sounds, context = tintSound.context();
    if (!context || !s.clips[id] || s.clips[id].failed) return -1;
    if (channel < 0) {
      for (var i = s.kept; i < s.channels.length; i++) if (!s.channels[i]) { channel = i; break; }
      if (channel < 0) return -1;
    }
    tintSound.stop(channel);
    var gain = context.createGain();
    gain.connect(context.destination);
    s.channels[channel] = {clip: id, loop: !!loop, gain: gain, source: null, paused: false, offset: 0, startedAt: 0};
    tintSound.start(channel);
    return channel;
  },

  tint_web_sound_halt__deps: ['$tintSound'],
  tint_web_sound_halt: function (channel) {
    tintSound.each(channel, tintSound.stop);
  },

  tint_web_sound_pause__deps: ['$tintSound'],
  tint_web_sound_pause: function (channel) {
    var context = tintSound.context();
    tintSound.each(channel, function (ch) {
      var c = tintWeb.sounds.channels[ch];
      if (!c || c.paused) return;
      c.paused = true;
      if (c.source) {
        c.offset = context.currentTime - c.startedAt;
        c.source.onended = null;
        try { c.source.stop(); } catch (e) {}
        c.source.disconnect();
        c.source = null;
      }
    });
  },

  tint_web_sound_resume_all__deps: ['$tintSound'],
  tint_web_sound_resume_all: function () {
    tintWeb.sounds.channels.forEach(function (c, ch) {
      if (!c || !c.paused) return;
      c.paused = false;
      var clip = tintWeb.sounds.clips[c.clip];
      if (clip.buffer && !c.loop && c.offset >= clip.buffer.duration) { tintSound.stop(ch); return; }
      tintSound.start(ch);
    });
  },

  tint_web_sound_volume__deps: ['$tintSound'],
  tint_web_sound_volume: function (channel, volume) {
    var c = tintWeb.sounds.channels[channel];
    if (c && c.gain.gain.value !== volume) c.gain.gain.value = volume;
  },

  // Sounding, paused, or waiting for its clip to be decoded.
  tint_web_sound_playing__deps: ['$tintSound'],
  tint_web_sound_playing: function (channel) {
    var c = tintWeb.sounds.channels[channel];
    if (!c) return 0;
    var clip = tintWeb.sounds.clips[c.clip];
    if (!c.loop && !c.paused && c.source && clip.buffer &&
        tintSound.context().currentTime - c.startedAt >= clip.buffer.duration + 0.05) {
      tintSound.stop(channel);
      return 0;
    }
    return 1;
  },

  tint_web_sound_count__deps: ['$tintSound'],
  tint_web_sound_count: function (paused) {
    var n = 0;
    tintWeb.sounds.channels.forEach(function (c) { if (c && c.paused === !!paused) n++; });
    return n;
  },

  // The preference store lives in localStorage as two slots, each the whole store in one value
  // with a generation number. A write goes to the slot that does not hold the newest good copy, so
  // that copy stays until the new one is complete; a reload takes the newest slot that reads back
  // whole (a slot that does not is ignored and written over next).
  $tintStore__deps: ['$tintWeb', '$FS'],
  $tintStore: {
    prefix: 'tintmaze.store.',
    generation: 0,
    slot: 1,           // the slot of the newest good copy; the first write goes to slot 0
    lastText: null,
    storage: function () {
      try { return window.localStorage; } catch (e) {
        tintWeb.report('store-refused', 'browser storage is refused (' + e.name + '): progress is kept only until the page closes');
        return null;
      }
    },
    read: function (storage, slot) {
      try {
        var value = JSON.parse(storage.getItem(tintStore.prefix + slot));
        if (!value || typeof value.generation !== 'number' || typeof value.text !== 'string') return null;
        var store = JSON.parse(value.text);
        if (!store || typeof store !== 'object' || Array.isArray(store)) return null;
        return value;
      } catch (e) {
        return null;
      }
    },
  },

  tint_web_store_restore__deps: ['$tintStore'],
  tint_web_store_restore: function (path) {
    var file = UTF8ToString(path);
    var storage = tintStore.storage();
    if (!storage) return 0;
    var best = null;
    [0, 1].forEach(function (slot) {
      var value = tintStore.read(storage, slot);
      if (value && (!best || value.generation > best.generation)) {
        best = value;
        tintStore.slot = slot;
      }
    });
    if (!best) return 0;
    tintStore.generation = best.generation;
    tintStore.lastText = best.text;
    FS.mkdirTree(file.substring(0, file.lastIndexOf('/')) || '/');
    FS.writeFile(file, best.text);
    return 1;
  },

  // Copies the store file into the older slot; 0 when saved (or unchanged), 1 when the browser refused.
  tint_web_store_save__deps: ['$tintStore'],
  tint_web_store_save: function (path) {
    var text;
    try { text = FS.readFile(UTF8ToString(path), {encoding: 'utf8'}); } catch (e) { return 0; }
    if (text === tintStore.lastText) return 0;
    if (Module['storeHeldElsewhere']) {
      tintWeb.report('store-other-tab', 'tintmaze is open in another tab, which keeps the progress: this tab plays without saving');
      return 0;
    }
    var storage = tintStore.storage();
    if (!storage) return 1;
    var generation = tintStore.generation + 1, slot = 1 - tintStore.slot;
    try {
      storage.setItem(tintStore.prefix + slot, JSON.stringify({generation: generation, text: text}));
    } catch (e) {
      tintWeb.report('store-full', 'browser storage refused to save progress (' + e.name +
                     '); play goes on and saving is tried again');
      return 1;
    }
    tintStore.generation = generation;
    tintStore.slot = slot;
    tintStore.lastText = text;
    return 0;
  },
});
