// The functions the browser backend imports from the page (host.js keeps
// their state in Module.taloHost).
mergeInto(LibraryManager.library, {
  taloOpenCanvas: function () {
    return Module['taloHost'].openCanvas();
  },
  taloShow: function (rgb, width, height) {
    Module['taloHost'].show(HEAPU8.subarray(rgb, rgb + width * height * 3), width, height);
  },
  // Called again when the program resumes: the sleep ends there.
  taloWait: function (ms) {
    Asyncify.handleSleep(function (wakeUp) {
      Module['taloHost'].wait(ms, wakeUp);
    });
  },
  taloInputPending: function () {
    return Module['taloHost'].inputPending();
  },
  taloNextEvent: function (numbers, code, key, size) {
    const event = Module['taloHost'].nextEvent();
    if (!event) return 0;
    HEAP32.set([event.x | 0, event.y | 0, event.button | 0, event.down ? 1 : 0, event.held | 0], numbers >> 2);
    stringToUTF8(event.code || '', code, size);
    stringToUTF8(event.key || '', key, size);
    return event.kind;
  },
});
