// Stands in for the page when the backend runs under node (after
// web/kanalsim-wake.js).
globalThis.kanalsimHost = withKeyWake({
  show() {},
  tone() {},
  setKeyNames(names) { this.keyNames = names; },
  netlistAnswers: 0,
  netlistReady(designed, text, refusal) {
    this.netlistAnswers++;
    console.log(JSON.stringify({ designed, text, refusal }));
  },
});
