// Timer1's clock in the page: platform/web/WebPlatform.cpp starts and stops it through Module.uhr.

export class Uhr {
  // `tick` delivers one tick to the form.
  constructor(tick) {
    this.tick = tick;
    this.intervalle = new Map(); // timer id -> its interval in ms
    this.faellig = new Map(); // timer id -> when its next tick is due (performance.now())
    this.generation = 0;
    // Set by the tests only: starting fails as on a platform with no timer left.
    this.keinTimerFrei = false;
  }

  // Returns the timer's id, or 0 when no timer is free.
  start(intervalMs) {
    if (this.keinTimerFrei) {
      return 0;
    }
    const id = setInterval(() => {
      this.faellig.set(id, performance.now() + intervalMs);
      this.tick();
    }, intervalMs);
    this.faellig.set(id, performance.now() + intervalMs);
    this.intervalle.set(id, intervalMs);
    return id;
  }

  stop(id) {
    clearInterval(id);
    const faellig = this.faellig.get(id);
    this.faellig.delete(id);
    this.intervalle.delete(id);
    // The browser runs input that was queued before a due tick ahead of the tick's task, as the
    // desktop's tick lets waiting events run before its step. But when that input stops the
    // timer, the browser drops the due tick, where the desktop's tick still takes its step.
    // So a tick that is due when the timer stops arrives right after the input that stopped
    // it, unless the program has ended or started afresh in between.
    if (faellig !== undefined && performance.now() >= faellig) {
      const generation = this.generation;
      setTimeout(() => {
        if (generation === this.generation) {
          this.tick();
        }
      }, 0);
    }
  }

  // A tick still due from a program that has ended is not delivered.
  neueGeneration() {
    ++this.generation;
  }
}
