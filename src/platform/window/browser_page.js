// The runtime's side of the page, joined to the front of longshot.js as it is built:
// - the player's data folder lives in the browser's IndexedDB storage: loaded before the game
//   starts, so the first scene already sees the saved progress, and copied back whenever the
//   store saved something (Module.keepDataFolder, called by platform/store/browser_storage.cpp);
// - sound starts on the player's first touch, click or key, since browsers keep it off until
//   the page is used (SDL's own listener waits for touchstart, which a phone's browser does not
//   count as use; touchend it does).

// Where the data folder's parent is mounted; XDG_DATA_HOME points the game's data folder there.
var longshotStorageFolder = '/persistent';
var longshotStorage = {saving: false, again: false, failureShown: false};

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir(longshotStorageFolder);
  FS.mount(IDBFS, {}, longshotStorageFolder);
  ENV['XDG_DATA_HOME'] = longshotStorageFolder;
  addRunDependency('longshot-storage');
  FS.syncfs(true, function (error) {
    // Without the browser's storage (a private window may refuse it) the game plays from
    // memory, as it does on a disk that refuses its files.
    if (error) err('[warning] the browser keeps no saved progress: ' + error);
    removeRunDependency('longshot-storage');
  });
});

Module['keepDataFolder'] = function () {
  if (longshotStorage.saving) {
    longshotStorage.again = true;
    return;
  }
  longshotStorage.saving = true;
  FS.syncfs(false, function (error) {
    longshotStorage.saving = false;
    if (error && !longshotStorage.failureShown) {
      longshotStorage.failureShown = true;
      err('[error] the progress cannot be saved in the browser: ' + error);
    }
    if (longshotStorage.again) {
      longshotStorage.again = false;
      Module['keepDataFolder']();
    }
  });
};

// Whether a copy of the data folder is on its way to the browser's storage.
Module['savingDataFolder'] = function () {
  return longshotStorage.saving || longshotStorage.again;
};

(function () {
  var gestures = ['pointerup', 'touchend', 'keydown'];
  function startSound() {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;  // the game has not opened its sound yet
    if (context.state === 'suspended') context.resume();
    gestures.forEach(function (name) {
      window.removeEventListener(name, startSound, true);
    });
  }
  gestures.forEach(function (name) {
    window.addEventListener(name, startSound, true);
  });
})();
