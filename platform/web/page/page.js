// The page around the game: loading progress, the address's settings, full screen and landscape
// after the first touch, the screen kept awake, pausing while hidden, sound after the first
// gesture, the offline cache, and window.tintmaze for tests.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var notice = document.getElementById('notice');
  var params = new URLSearchParams(location.search);
  var ready = false;
  var noticeTimer = 0;

  function showNotice(text, seconds) {
    notice.textContent = text;
    notice.classList.add('shown');
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice.classList.remove('shown'); }, seconds * 1000);
  }

  // ?scene=N and ?seed=N are whole numbers; ?input=URL is an input script on this site.
  function gameArguments() {
    var args = [];
    ['scene', 'seed'].forEach(function (name) {
      var value = params.get(name);
      if (value !== null && /^-?\d{1,10}$/.test(value)) args.push('--' + name, value);
      else if (value !== null) console.warn('tintmaze: ignoring ?' + name + '=' + value + ': not a whole number');
    });
    if (scriptUrl()) args.push('--input', '/scripted/input.txt');
    return args;
  }

  function scriptUrl() {
    var value = params.get('input');
    if (!value) return null;
    var url;
    try { url = new URL(value, location.href); } catch (e) { url = null; }
    if (!url || url.origin !== location.origin) {
      console.warn('tintmaze: ignoring ?input=' + value + ': input scripts come only from this site');
      return null;
    }
    return url.href;
  }

  var Module = window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    preRun: [holdStore, function () {
      var url = scriptUrl();
      if (!url) return;
      Module.addRunDependency('input-script');
      fetch(url).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.text();
      }).then(function (text) {
        Module.FS.mkdirTree('/scripted');
        Module.FS.writeFile('/scripted/input.txt', text);
      }).catch(function (e) {
        console.error('tintmaze: cannot read the input script ' + url + ': ' + e.message);
      }).finally(function () { Module.removeRunDependency('input-script'); });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '…');
    },
    onRuntimeInitialized: function () { performance.mark('tintmaze-runtime'); },
    monitorRunDependencies: function (left) {
      if (left === 0) {
        performance.mark('tintmaze-data');
        fill.style.width = '100%';
        status.textContent = 'Preparing pictures…';
      }
    },
    onFirstFrame: function () {
      ready = true;
      window.tintmaze.firstFrameAt = performance.now();
      loading.classList.add('done');
      keepAwake();
      if (portrait()) showNotice('Turn your phone sideways for a bigger maze', 4);
    },
    onStoreProblem: function (text) { showNotice(text, 8); },
    onScriptEnd: function () { window.tintmaze.scriptEnded = true; },
    setFullscreen: function (on) { on ? enterFullscreen() : exitFullscreen(); },
    onAbort: function (what) { status.textContent = 'The game stopped: ' + what; },
  };

  // One tab at a time keeps the progress, as one copy of the desktop game does: a second tab plays
  // without saving, so its older state never overwrites what the first tab saved.
  function holdStore() {
    if (!navigator.locks || scriptUrl()) return;
    Module.addRunDependency('store-lock');
    navigator.locks.request('tintmaze-store', {ifAvailable: true}, function (lock) {
      Module.storeHeldElsewhere = !lock;
      Module.removeRunDependency('store-lock');
      if (!lock) return null;
      return new Promise(function () {});  // held while the page lives
    }).catch(function () { Module.removeRunDependency('store-lock'); });
  }

  function portrait() { return window.innerHeight > window.innerWidth; }

  window.tintmaze = {
    firstFrameAt: null,
    scriptEnded: false,  // an ?input= script has run its quit
    ready: function () { return ready; },
    // The same JSON as the desktop's --dump.
    dump: function () { return JSON.parse(Module.UTF8ToString(Module._tint_web_dump())); },
    dumpText: function () { return Module.UTF8ToString(Module._tint_web_dump()); },
    // Where a UI object (by path or name) is on the page, in CSS pixels; null when it is not shown.
    boxOf: function (path) {
      var bytes = new TextEncoder().encode(path + '\0');
      var text = Module._malloc(bytes.length), out = Module._malloc(16);
      Module.HEAPU8.set(bytes, text);
      var found = Module._tint_web_box(text, out);
      var f = Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4);
      var box = found ? {x: f[0], y: f[1], width: f[2], height: f[3]} : null;
      Module._free(text);
      Module._free(out);
      return box;
    },
  };

  // Full screen and landscape need a gesture; phones get them at the first touch.
  function enterFullscreen() {
    var root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({navigationUI: 'hide'}).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  }
  function exitFullscreen() {
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function () {});
  }

  var wakeLock = null;
  function keepAwake() {
    if (wakeLock || document.hidden || !navigator.wakeLock) return;
    navigator.wakeLock.request('screen').then(function (lock) {
      wakeLock = lock;
      lock.addEventListener('release', function () { wakeLock = null; });
    }).catch(function () {});
  }

  function resumeSound() {
    var context = Module.audioContext;
    if (context && context.state === 'suspended') context.resume().catch(function () {});
  }

  var firstTouch = true;
  function gesture(event) {
    resumeSound();
    keepAwake();
    if (firstTouch && event.pointerType === 'touch' && !matchMedia('(display-mode: fullscreen)').matches) {
      firstTouch = false;
      enterFullscreen();
    }
  }
  ['pointerup', 'keydown'].forEach(function (type) { window.addEventListener(type, gesture, true); });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // Hidden pages pause the game (its pause hooks save progress); a closing page saves at once.
  document.addEventListener('visibilitychange', function () {
    if (Module._tint_web_visibility) Module._tint_web_visibility(document.hidden ? 1 : 0);
    if (!document.hidden) keepAwake();
  });
  window.addEventListener('pagehide', function () {
    if (Module._tint_web_page_hide) Module._tint_web_page_hide();
  });
  window.addEventListener('resize', function () {
    if (ready && portrait()) showNotice('Turn your phone sideways for a bigger maze', 3);
  });

  if ('serviceWorker' in navigator && window.isSecureContext && params.get('offline') !== '0') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('tintmaze: no offline copy: ' + e.message);
      });
    });
  }
})();
