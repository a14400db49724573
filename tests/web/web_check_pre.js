// Stands in for the page when the backend runs under node.
globalThis.kanalsimHost = {
  keys: [],
  wake: null,
  show() {},
  tone() {},
  setKeyNames(names) { this.keyNames = names; },
  pushKey(key) {
    this.keys.push(key);
    if (this.wake) this.wake();
  },
  takeKey() { return this.keys.shift(); },
  sleep(ms) {
    return new Promise((resolve) => {
      const done = () => {
        clearTimeout(timer);
        if (this.wake === done) this.wake = null;
        resolve();
      };
      const timer = setTimeout(done, ms);
      this.wake = done;
    });
  },
};
