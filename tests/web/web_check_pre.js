// Stands in for the page when the backend runs under node.
globalThis.kanalsimHost = {
  keys: [],
  show() {},
  tone() {},
  setKeyNames(names) { this.keyNames = names; },
  takeKey() { return this.keys.shift(); },
};
