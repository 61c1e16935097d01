// The page around the game: the Module the game's script reads (its canvas, the game's
// command-line options from the address, the loading text, what the page shows once the game
// is quit), the first tap that asks for the full screen and a landscape lock, and the service
// worker that keeps the game for offline play.
'use strict';

(function () {
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');

  // index.html?arg=--show-fps&arg=--scene&arg=armory passes the game those options.
  var options = new URLSearchParams(window.location.search).getAll('arg');

  window.Module = {
    canvas: canvas,
    arguments: options,
    setStatus: function (text) {
      // The packed content's download reports "Downloading data... (got/total)".
      var progress = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (progress) {
        var share = Math.round((100 * Number(progress[1])) / Number(progress[3]));
        status.innerHTML = 'LONGSHOT<br>Loading… ' + share + '%';
      }
    },
    // The game tells the page once its first frame is on the canvas.
    firstFrameShown: function () {
      status.style.display = 'none';
      if (window.performance && performance.mark) performance.mark('longshot-first-frame');
    },
    // The game was quit (the menu's close button): a tap starts it again.
    gameEnded: function () {
      status.style.display = 'flex';
      status.innerHTML = 'LONGSHOT<br>Tap to play again';
      canvas.style.visibility = 'hidden';
      window.addEventListener('pointerup', function () {
        window.location.reload();
      });
    },
    onAbort: function (what) {
      status.style.display = 'flex';
      status.textContent = 'The game stopped: ' + what;
    },
  };

  // The first tap asks for the full screen and, where the browser allows it, locks landscape;
  // the game gets the tap as well.
  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock)
      screen.orientation.lock('landscape').catch(function () {});
  }
  function enterFullScreen() {
    ['pointerup', 'touchend', 'keydown'].forEach(function (name) {
      window.removeEventListener(name, enterFullScreen, true);
    });
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (document.fullscreenElement || !request) return lockLandscape();
    Promise.resolve(request.call(root, {navigationUI: 'hide'})).then(lockLandscape, lockLandscape);
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, enterFullScreen, true);
  });

  // Offline after the first visit: the service worker keeps the page, the game and its content.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function (error) {
        console.warn('[warning] the game cannot be kept for offline play: ' + error);
      });
    });
  }
})();
