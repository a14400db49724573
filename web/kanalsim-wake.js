// The program's waits sleep until their time is up or a key comes: the key
// queue and the sleep that a key cuts short, and the wish for a netlist,
// which the program answers at its next look for keys. Shared by the page
// and by the node check of the browser backend (tests/web).
'use strict';

function withKeyWake(host) {
  host.keys = [];
  host.wake = null;  // ends the program's sleep early
  host.pushKey = function (key) {
    this.keys.push(key);
    if (this.wake) this.wake();
  };
  host.emptyKeyPolls = 0;  // key polls that found no key waiting
  host.takeKey = function (keyPoll) {
    if (keyPoll && this.keys.length === 0) this.emptyKeyPolls++;
    return this.keys.shift();
  };
  host.netlistWished = false;
  host.wishNetlist = function () {
    this.netlistWished = true;
    if (this.wake) this.wake();
  };
  host.takeNetlistWish = function () {
    const wished = this.netlistWished;
    this.netlistWished = false;
    return wished;
  };
  host.sleep = function (ms) {
    return new Promise((resolve) => {
      const done = () => {
        clearTimeout(timer);
        if (this.wake === done) this.wake = null;
        resolve();
      };
      const timer = setTimeout(done, ms);
      this.wake = done;
    });
  };
  return host;
}
