// The browser's events in the form's own words (form/Eingabe.h): a key with its modifiers, a
// wheel turn in eighths of a degree, the kind of pointer. Nothing here decides what they do.

// The key of a key event as the engine's description names keys (Motor.aufbau.tasten: the
// web's KeyboardEvent.key, a letter in lower case, whatever Shift made of it), with the
// modifiers held.
export function tastendruck(ereignis) {
  const taste = ereignis.key.length === 1 ? ereignis.key.toLowerCase() : ereignis.key;
  return { taste, strg: ereignis.ctrlKey, alt: ereignis.altKey, umschalt: ereignis.shiftKey, meta: ereignis.metaKey };
}

// A wheel's turn in eighths of a degree, away from the user positive, as a desktop reports it:
// a notch is 120. A line is a third of a notch, as browsers scroll three lines a notch; a page a
// notch; 100 pixels a notch, as Chromium scrolls a notch.
const kAchtelJe = { [WheelEvent.DOM_DELTA_PIXEL]: 120 / 100, [WheelEvent.DOM_DELTA_LINE]: 40, [WheelEvent.DOM_DELTA_PAGE]: 120 };

export function achtelGrad(ereignis) {
  return Math.round(-ereignis.deltaY * kAchtelJe[ereignis.deltaMode]);
}

// The kind of pointer (Motor.aufbau.zeigerArten) of a PointerEvent's pointerType.
export function zeigerArt(pointerType) {
  return { touch: 'Finger', pen: 'Stift' }[pointerType] ?? 'Maus';
}
