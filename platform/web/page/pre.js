// Before main: the stored settings folder /data is mounted on IndexedDB and read back, so the
// game starts with what the last visit saved (a browser without IndexedDB plays without it).
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir("/data");
  try {
    FS.mount(IDBFS, {}, "/data");
  } catch (e) {
    console.warn("morbelix: no IndexedDB, settings last until the page closes", e);
    return;
  }
  addRunDependency("mx-settings");
  FS.syncfs(true, function(err) {
    if (err) console.warn("morbelix: stored settings not read", err);
    removeRunDependency("mx-settings");
  });
});
// What the page and its test read: when the first frame ran and how many have run since.
Module.framesRun = 0;
Module.firstFrameAt = null;
Module.preRun.push(function() {
  var count = function() {
    if (Module.framesRun === 0) {
      Module.firstFrameAt = performance.now();
      Module.setStatus("");
    }
    Module.framesRun++;
  };
  Module.countFrame = count;
});
