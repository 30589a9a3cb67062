// The page's side of the browser backend (declared for C++ in WebScript.h): Canvas 2D drawing,
// Web Audio, local storage, in-page dialogs, new tabs and the console. Linked with --js-library.

mergeInto(LibraryManager.library, {
  $owWeb: {
    canvas2d: null,
    textures: {},   // id -> {canvas, tints: Map}
    audio: null,    // made on first use
    soundsReady: false,  // the sound pack's bytes are in the file system
    wakeLock: null,      // the screen's wake lock while a battle runs, or its request
    wantAwake: false,
  },

  // The sound pack (orbit-warden.sound: a 4-byte length, a JSON index of {path, size}, the
  // bytes), fetched after the first frame: its bytes replace the empty files that hold the
  // sounds' places in the data, then whatever was asked for meanwhile is decoded.
  $owLoadSounds__deps: ['$owWeb', '$owAudio', '$FS'],
  $owLoadSounds: function () {
    var arrived = function () {
      owWeb.soundsReady = true;
      document.body.dataset.sound = 'ready';
      var a = owWeb.audio;
      if (a && a.soundsArrived) a.soundsArrived();
      if (window.owSoundsArrived) window.owSoundsArrived();
    };
    fetch('orbit-warden.sound').then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (buffer) {
      var length = new DataView(buffer).getUint32(0, true);
      var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
      var offset = 4 + length;
      index.forEach(function (entry) {
        FS.writeFile('/assets/sound/' + entry.path, new Uint8Array(buffer, offset, entry.size));
        offset += entry.size;
      });
      arrived();
    }).catch(function (e) {
      // The game plays on silent; a reload may bring them.
      console.log('orbit-warden: no sounds (' + e + ')');
      document.body.dataset.sound = 'missing';
      if (window.owSoundsArrived) window.owSoundsArrived();
    });
  },

  // ---- The page ----------------------------------------------------------------------------

  ow_js_renderer_forced_canvas2d: function () {
    try {
      return new URLSearchParams(window.location.search).get('renderer') === 'canvas2d' ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  ow_js_developer_mode: function () {
    try {
      return new URLSearchParams(window.location.search).get('dev') === '1' ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  ow_js_set_renderer: function (name) {
    window.owRenderer = UTF8ToString(name);
  },

  ow_js_first_frame__deps: ['$owLoadSounds'],
  ow_js_first_frame: function () {
    window.owFirstFrameMs = performance.now();
    document.body.dataset.state = 'running';
    owLoadSounds();
  },

  // The screen kept on while a battle runs (where the browser offers a wake lock); let go in
  // menus and while away. The browser lets go by itself when the page is hidden.
  ow_js_keep_awake__deps: ['$owWeb'],
  ow_js_keep_awake: function (on) {
    owWeb.wantAwake = !!on;
    document.body.dataset.wake = on ? 'wanted' : 'off';
    if (!on) {
      var held = owWeb.wakeLock;
      owWeb.wakeLock = null;
      if (held && held.release) held.release().catch(function () {});
      return;
    }
    if (owWeb.wakeLock || !navigator.wakeLock) return;
    var request = navigator.wakeLock.request('screen');
    owWeb.wakeLock = request;
    request.then(function (lock) {
      if (owWeb.wakeLock !== request) {
        lock.release().catch(function () {});
        return;
      }
      owWeb.wakeLock = lock;
      document.body.dataset.wake = 'on';
      lock.addEventListener('release', function () {
        if (owWeb.wakeLock === lock) owWeb.wakeLock = null;
        if (document.body.dataset.wake === 'on') document.body.dataset.wake = 'wanted';
      });
    }).catch(function () {
      if (owWeb.wakeLock === request) owWeb.wakeLock = null;  // refused: asked again later
    });
  },

  ow_js_element_corner: function (selector, left, top) {
    var element = document.querySelector(UTF8ToString(selector));
    var box = element ? element.getBoundingClientRect() : { left: 0, top: 0 };
    HEAPF32[left >> 2] = box.left;
    HEAPF32[top >> 2] = box.top;
  },

  // The rotate notice covers the page (index.html shows it for a phone held upright).
  ow_js_turn_notice_shown: function () {
    var notice = document.getElementById('turn');
    return notice && getComputedStyle(notice).display !== 'none' ? 1 : 0;
  },

  // The store could not be kept (storage off or full, or a newer store of another tab): the page
  // says so once.
  ow_js_storage_notice: function (kind) {
    if (window.owStorageNotice) window.owStorageNotice(UTF8ToString(kind));
  },

  ow_js_show_error: function (message) {
    if (window.owShowError) {
      window.owShowError(UTF8ToString(message));
    }
  },

  ow_js_set_graphics_state: function (state) {
    var name = UTF8ToString(state);
    if (name) document.body.dataset.webgl = name;
    else delete document.body.dataset.webgl;
  },

  ow_js_watch_page_hide: function () {
    window.addEventListener('pagehide', function () { Module['_ow_web_page_hidden'](); });
    window.addEventListener('pageshow', function (e) {
      if (e.persisted) Module['_ow_web_page_shown']();
    });
  },

  // ---- Canvas 2D ---------------------------------------------------------------------------

  ow_js_c2d_init__deps: ['$owWeb'],
  ow_js_c2d_init: function (selector) {
    var canvas = document.querySelector(UTF8ToString(selector));
    var context = null;
    try {
      context = canvas && canvas.getContext('2d', { alpha: false });
    } catch (e) {
      context = null;
    }
    if (!context) return 0;
    context.imageSmoothingEnabled = false;
    owWeb.canvas2d = context;
    return 1;
  },

  ow_js_c2d_resized__deps: ['$owWeb'],
  ow_js_c2d_resized: function () {
    // A resized canvas has its context's state reset, smoothing included.
    if (owWeb.canvas2d) owWeb.canvas2d.imageSmoothingEnabled = false;
  },

  ow_js_c2d_create_texture__deps: ['$owWeb'],
  ow_js_c2d_create_texture: function (id, width, height, rgba) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    if (!context) return 0;
    var image = context.createImageData(width, height);
    image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    context.putImageData(image, 0, 0);
    owWeb.textures[id] = { canvas: canvas, tints: new Map() };
    return 1;
  },

  ow_js_c2d_destroy_texture__deps: ['$owWeb'],
  ow_js_c2d_destroy_texture: function (id) {
    delete owWeb.textures[id];
  },

  ow_js_c2d_draw__deps: ['$owWeb'],
  ow_js_c2d_draw: function (ops, count, r, g, b, width, height) {
    var ctx = owWeb.canvas2d;
    if (!ctx) return;
    var OP = 16;  // Canvas2dRenderer::kOpSize
    var MAX_TINTS = 64;  // tinted copies kept for one texture
    // A copy of the texture multiplied by the colour, its alpha kept.
    function tinted(texture, r, g, b) {
      var key = (r << 16) | (g << 8) | b;
      var copy = texture.tints.get(key);
      if (copy) return copy;
      if (texture.tints.size >= MAX_TINTS) texture.tints.clear();
      copy = document.createElement('canvas');
      copy.width = texture.canvas.width;
      copy.height = texture.canvas.height;
      var c = copy.getContext('2d');
      c.drawImage(texture.canvas, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      c.fillRect(0, 0, copy.width, copy.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(texture.canvas, 0, 0);
      texture.tints.set(key, copy);
      return copy;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(0, 0, width, height);
    var f = HEAPF32.subarray(ops >> 2, (ops >> 2) + count * OP);
    for (var i = 0; i < count * OP; i += OP) {
      var id = f[i];
      ctx.globalCompositeOperation = f[i + 1] ? 'lighter' : 'source-over';
      ctx.globalAlpha = f[i + 5] / 255;
      ctx.setTransform(f[i + 10], f[i + 11], f[i + 12], f[i + 13], f[i + 14], f[i + 15]);
      if (id === 0) {
        ctx.fillStyle = 'rgb(' + f[i + 2] + ',' + f[i + 3] + ',' + f[i + 4] + ')';
        ctx.fillRect(0, 0, 1, 1);
        continue;
      }
      var texture = owWeb.textures[id];
      if (!texture) continue;
      var white = f[i + 2] === 255 && f[i + 3] === 255 && f[i + 4] === 255;
      var image = white ? texture.canvas : tinted(texture, f[i + 2], f[i + 3], f[i + 4]);
      ctx.drawImage(image, f[i + 6], f[i + 7], f[i + 8], f[i + 9], f[i + 6], f[i + 7], f[i + 8],
                    f[i + 9]);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
  },

  // ---- Web Audio ---------------------------------------------------------------------------

  $owAudio__deps: ['$owWeb', '$FS'],
  $owAudio: function () {
    if (owWeb.audio) return owWeb.audio;
    var Context = window.AudioContext || window.webkitAudioContext;
    var a = {
      context: null,
      output: null,        // the limiter every sound goes through
      buffers: new Map(),  // path -> AudioBuffer, or null while decoding or when it cannot be
      effects: new Set(),
      voices: new Map(),   // path -> its sources playing, oldest first
      music: null,         // {path, loop, source}
      musicWanted: false,
    };
    owWeb.audio = a;
    // Asked for before the sound pack arrived: decoded, and the music started, once it has.
    a.waiting = new Set();
    a.soundsArrived = function () {
      var waiting = Array.from(a.waiting);
      a.waiting.clear();
      waiting.forEach(function (path) { owDecode(path, null); });
      if (a.music && !a.music.source) owStartMusic(a.music);
    };
    try {
      a.context = Context ? new Context() : null;
    } catch (e) {
      a.context = null;
    }
    if (!a.context) return a;
    // The desktop mixer's limiter: the sum held under -1 dBFS, quick to catch, slow to let go.
    a.output = a.context.createDynamicsCompressor();
    a.output.threshold.value = -1;
    a.output.knee.value = 0;
    a.output.ratio.value = 20;
    a.output.attack.value = 0.001;
    a.output.release.value = 0.12;
    a.output.connect(a.context.destination);
    // Browsers start sound only from a gesture of the player's.
    var unlock = function () {
      if (a.context.state === 'suspended' && !document.hidden) a.context.resume();
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function (name) {
      window.addEventListener(name, unlock, true);
    });
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) a.context.suspend(); else unlock();
    });
    return a;
  },

  // Decodes a packed file; where the browser cannot decode Ogg Vorbis, the wasm decoder does.
  $owDecode__deps: ['$owWeb', '$owAudio', '$FS', 'malloc', 'free'],
  $owDecode: function (path, done) {
    var a = owAudio();
    if (!a.context) return;
    if (!owWeb.soundsReady) {
      a.waiting.add(path);  // only an empty file holds its place yet
      return;
    }
    if (a.buffers.has(path)) {
      var known = a.buffers.get(path);
      if (known && done) done(known);
      return;
    }
    a.buffers.set(path, null);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return;  // no such file: never heard
    }
    var decodeHere = function () {
      var input = _malloc(bytes.length);
      var out = _malloc(12);
      HEAPU8.set(bytes, input);
      var samples = Module['_ow_web_decode_vorbis'](input, bytes.length, out, out + 4, out + 8);
      var channels = HEAP32[out >> 2], rate = HEAP32[(out + 4) >> 2];
      var frames = HEAP32[(out + 8) >> 2];
      _free(input);
      _free(out);
      if (!samples) return;
      var buffer = a.context.createBuffer(channels, frames, rate);
      for (var c = 0; c < channels; ++c) {
        var data = buffer.getChannelData(c);
        for (var i = 0; i < frames; ++i) data[i] = HEAP16[(samples >> 1) + i * channels + c] / 32768;
      }
      _free(samples);
      a.buffers.set(path, buffer);
      if (done) done(buffer);
    };
    var copy = bytes.slice().buffer;
    var decoded = function (buffer) {
      a.buffers.set(path, buffer);
      if (done) done(buffer);
    };
    try {
      var promise = a.context.decodeAudioData(copy, decoded, function () { decodeHere(); });
      if (promise && promise.catch) promise.catch(function () {});
    } catch (e) {
      decodeHere();
    }
  },

  ow_js_audio_preload__deps: ['$owDecode'],
  ow_js_audio_preload: function (path) {
    owDecode(UTF8ToString(path), null);
  },

  ow_js_audio_play__deps: ['$owAudio', '$owDecode'],
  ow_js_audio_play: function (path, pitch, pan, gain, voices) {
    var a = owAudio();
    var name = UTF8ToString(path);
    // Not heard: no sound yet (before the first gesture), or not decoded (yet, or ever).
    if (!a.context || a.context.state !== 'running') return;
    var buffer = a.buffers.get(name);
    if (!buffer) {
      if (!a.buffers.has(name)) owDecode(name, null);
      return;
    }
    var source = a.context.createBufferSource();
    source.buffer = buffer;
    source.playbackRate.value = pitch > 0 ? pitch : 1;
    var node = source;
    var volume = a.context.createGain();
    volume.gain.value = gain;
    node.connect(volume);
    node = volume;
    if (a.context.createStereoPanner) {
      // Always panned, so the centre sounds as loud as anywhere else; the panner's centre is
      // -3 dB a side and the desktop's is unity, hence the sqrt 2.
      volume.gain.value = gain * Math.SQRT2;
      var panner = a.context.createStereoPanner();
      panner.pan.value = Math.max(-1, Math.min(1, pan));
      node.connect(panner);
      node = panner;
    }
    node.connect(a.output);
    // The oldest copies of this file give way.
    var playing = a.voices.get(name) || [];
    while (playing.length >= voices) {
      var oldest = playing.shift();
      try { oldest.stop(); } catch (e) {}
    }
    playing.push(source);
    a.voices.set(name, playing);
    a.effects.add(source);
    source.onended = function () {
      a.effects.delete(source);
      var i = playing.indexOf(source);
      if (i >= 0) playing.splice(i, 1);
    };
    source.start();
  },

  ow_js_audio_stop_all__deps: ['$owAudio'],
  ow_js_audio_stop_all: function () {
    var a = owAudio();
    a.effects.forEach(function (source) {
      try { source.stop(); } catch (e) {}
    });
    a.effects.clear();
    a.voices.clear();
  },

  ow_js_music_stop__deps: ['$owAudio'],
  ow_js_music_stop: function () {
    var a = owAudio();
    a.musicWanted = false;
    if (a.music && a.music.source) {
      try { a.music.source.stop(); } catch (e) {}
    }
    a.music = null;
  },

  // Starts a track once decoded, unless another track (or none) was asked for meanwhile.
  $owStartMusic__deps: ['$owAudio', '$owDecode', 'malloc', 'free'],
  $owStartMusic: function (track) {
    var a = owAudio();
    owDecode(track.path, function (buffer) {
      if (a.music !== track) return;
      if (!(track.loopStart > 0)) {
        // Asked for before the sound pack arrived: the loop start is read now that it is here.
        var size = lengthBytesUTF8(track.path) + 1;
        var name = _malloc(size);
        stringToUTF8(track.path, name, size);
        track.loopStart = Module['_ow_web_loop_start'](name);
        _free(name);
      }
      var source = a.context.createBufferSource();
      source.buffer = buffer;
      source.loop = track.loop;
      // What comes before the loop start (an intro) plays once.
      if (track.loopStart > 0 && track.loopStart < buffer.duration) {
        source.loopStart = track.loopStart;
        source.loopEnd = buffer.duration;
      }
      var volume = a.context.createGain();
      volume.gain.value = track.gain;
      source.connect(volume);
      volume.connect(a.output);
      source.onended = function () {
        if (a.music === track && !track.loop) a.musicWanted = false;
      };
      track.source = source;
      source.start();
    });
  },

  ow_js_music_play__deps: ['$owAudio', '$owStartMusic', 'ow_js_music_stop'],
  ow_js_music_play: function (path, loop, gain, loopStart) {
    var a = owAudio();
    _ow_js_music_stop();
    if (!a.context) return;
    var track = {
      path: UTF8ToString(path), loop: !!loop, gain: gain, loopStart: loopStart, source: null
    };
    a.music = track;
    a.musicWanted = true;
    owStartMusic(track);
  },

  ow_js_music_playing__deps: ['$owAudio'],
  ow_js_music_playing: function () {
    return owAudio().musicWanted ? 1 : 0;
  },

  // ---- Local storage -----------------------------------------------------------------------

  ow_js_storage_get__deps: ['malloc'],
  ow_js_storage_get: function (key, state) {
    var text;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      HEAP32[state >> 2] = -1;
      return 0;
    }
    if (text === null) {
      HEAP32[state >> 2] = 0;
      return 0;
    }
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    HEAP32[state >> 2] = 1;
    return out;
  },

  ow_js_storage_set: function (key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (e) {
      var full = e && (e.name === 'QuotaExceededError' || e.code === 22);
      return full ? -1 : 0;
    }
  },

  ow_js_storage_has: function (key) {
    try {
      return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  ow_js_storage_remove: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {}
  },

  // ---- Dialogs, tabs, console --------------------------------------------------------------

  ow_js_dialog_show: function (id, title, message, buttons) {
    var captions = UTF8ToString(buttons).split('\x1f');
    var overlay = document.createElement('div');
    overlay.className = 'ow-dialog';
    overlay.dataset.dialog = id;
    var box = document.createElement('div');
    box.className = 'ow-dialog-box';
    box.setAttribute('role', 'dialog');
    var heading = document.createElement('h2');
    heading.textContent = UTF8ToString(title);
    var text = document.createElement('p');
    text.textContent = UTF8ToString(message);
    var row = document.createElement('div');
    row.className = 'ow-dialog-buttons';
    var shown = 0;
    captions.forEach(function (caption, index) {
      if (!caption) return;  // an empty caption is no button
      var button = document.createElement('button');
      button.textContent = caption;
      button.addEventListener('click', function () {
        overlay.remove();
        Module['_ow_web_dialog_answer'](id, index);
      });
      row.appendChild(button);
      ++shown;
    });
    if (!shown) {
      var ok = document.createElement('button');
      ok.textContent = 'OK';
      ok.addEventListener('click', function () {
        overlay.remove();
        Module['_ow_web_dialog_answer'](id, 0);
      });
      row.appendChild(ok);
    }
    if (heading.textContent) box.appendChild(heading);
    box.appendChild(text);
    box.appendChild(row);
    overlay.appendChild(box);
    document.body.appendChild(overlay);
  },

  ow_js_open_tab: function (url) {
    var address = UTF8ToString(url);
    try {
      window.open(address, '_blank', 'noopener');
    } catch (e) {
      console.log('orbit-warden: cannot open ' + address);
    }
  },

  ow_js_console: function (text) {
    console.log(UTF8ToString(text));
  },
});
