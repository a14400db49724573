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

// Stands in for the page's simulator (web/kanalsim-simulator.js): answers
// each run with the next result the check queued, after two progress texts.
globalThis.kanalsimSimulator = {
  answers: [],
  availabilityCode: 0,
  finished: null,
  text: '',
  wakes: [],
  availability() { return this.availabilityCode; },
  start(netlist, limitSeconds) {
    console.log(JSON.stringify({ started: netlist, limitSeconds }));
    const answer = this.answers.shift();
    this.finished = null;
    this.text = 'Simulator wird geladen … 35 %';
    const later = (ms, then) => setTimeout(() => {
      then();
      for (const wake of this.wakes.splice(0)) wake();
    }, ms);
    later(30, () => { this.text = 'Simulation läuft …'; });
    later(60, () => { this.text = ''; this.finished = answer; });
  },
  result() { return this.finished; },
  progress() { return this.text; },
  wait(ms) {
    return new Promise((resolve) => {
      setTimeout(resolve, ms);
      this.wakes.push(resolve);
    });
  },
  cancel() { this.finished = null; },
};
