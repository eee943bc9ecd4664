// The live desktop's page: the screen as a picture kept up to date, the
// browser's mouse and keyboard sent as the desktop's input, the recording,
// the window tree and a box for session commands.
"use strict";

const token = new URLSearchParams(location.search).get("token") || "";
const $ = (id) => document.getElementById(id);
const screen = $("screen"), frame = $("screen-frame"), outline = $("outline");

// Requests to the desktop go one after another, in the order they were made.
let chain = Promise.resolve();
function post(path, params) {
  const body = new URLSearchParams(params || {});
  const sent = chain.then(() =>
    fetch(path + "?token=" + encodeURIComponent(token), { method: "POST", body }).then((r) => r.json()));
  chain = sent.catch(() => {});
  return sent;
}
function command(line) { return post("/command", { line }); }

// What a command printed; a command that printed nothing says it is done.
function show(result) {
  const printed = (result.out || "") + (result.err || "");
  $("output").textContent = printed || (result.status === 0 ? "(done)" : `(exit status ${result.status})`);
}

// ---- Mouse ----
const buttons = ["left", "middle", "right"];
function point(e) {
  const r = screen.getBoundingClientRect();
  return [Math.max(0, Math.min(639, Math.floor(e.clientX - r.left))), Math.max(0, Math.min(479, Math.floor(e.clientY - r.top)))];
}
let pendingMove = null, moving = false;
function sendMove() {
  if (moving || !pendingMove) return;
  const [x, y] = pendingMove;
  pendingMove = null;
  moving = true;
  command(`move ${x} ${y}`).finally(() => { moving = false; sendMove(); });
}
screen.addEventListener("mousemove", (e) => { pendingMove = point(e); sendMove(); hover(point(e)); });
screen.addEventListener("mousedown", (e) => {
  e.preventDefault();
  frame.focus();
  const [x, y] = point(e);
  pendingMove = null;
  command(`move ${x} ${y}`);
  command(`press ${buttons[e.button] || "left"}`);
});
screen.addEventListener("mouseup", (e) => {
  const [x, y] = point(e);
  pendingMove = null;
  command(`move ${x} ${y}`);
  command(`release ${buttons[e.button] || "left"}`);
});
screen.addEventListener("contextmenu", (e) => e.preventDefault());

// ---- Keyboard: physical keys by their place on the keyboard ----
const named = {
  ShiftLeft: "shift", ShiftRight: "shift", ControlLeft: "control", ControlRight: "control", AltLeft: "alt",
  AltRight: "alt", Enter: "return", NumpadEnter: "return", Escape: "escape", Tab: "tab", Space: "space",
  Backspace: "back", Delete: "delete", Insert: "insert", Home: "home", End: "end", PageUp: "pageup",
  PageDown: "pagedown", ArrowLeft: "left", ArrowRight: "right", ArrowUp: "up", ArrowDown: "down",
  CapsLock: "capital", Minus: "-", Equal: "=", BracketLeft: "[", BracketRight: "]", Backslash: "\\",
  Semicolon: ";", Quote: "'", Comma: ",", Period: ".", Slash: "/", Backquote: "`",
};
function keyName(e) {
  if (named[e.code]) return named[e.code];
  let m = /^Key([A-Z])$/.exec(e.code);
  if (m) return m[1].toLowerCase();
  m = /^Digit([0-9])$/.exec(e.code);
  if (m) return m[1];
  m = /^(F[0-9]+)$/.exec(e.code);
  if (m) return m[1].toLowerCase();
  return null;
}
for (const [event, verb] of [["keydown", "keydown"], ["keyup", "keyup"]]) {
  frame.addEventListener(event, (e) => {
    const name = keyName(e);
    if (!name) return;
    e.preventDefault();
    if (e.repeat) return;
    command(`${verb} ${name}`);
  });
}

// ---- Recording ----
$("record").addEventListener("click", () => post("/record").then(show).then(refresh));
$("stop").addEventListener("click", () => post("/stop").then(show).then(refresh));
$("play").addEventListener("click", () => post("/play", { file: $("playfile").value }).then(show).then(refresh));
$("commands").addEventListener("submit", (e) => {
  e.preventDefault();
  const line = $("command").value;
  command(line).then(show).then(refresh);
});

// ---- The window tree ----
let tree = [];
function parseWindows(text) {
  const roots = [], stack = [];
  for (const line of text.split("\n")) {
    const m = /^( *)(.*?) 0x([0-9A-F]{4}) .*\((-?\d+),(-?\d+)\)-\((-?\d+),(-?\d+)\)(.*)$/.exec(line);
    if (!m) continue;
    const node = { depth: m[1].length / 2, designator: m[2], line: line.trim(), rect: [+m[4], +m[5], +m[6], +m[7]],
      hidden: / hidden/.test(m[8]), children: [] };
    while (stack.length && stack[stack.length - 1].depth >= node.depth) stack.pop();
    (stack.length ? stack[stack.length - 1].children : roots).push(node);
    stack.push(node);
  }
  return roots;
}
function windowAt(nodes, [x, y]) {
  for (const n of nodes) {
    const [l, t, r, b] = n.rect;
    if (!n.hidden && x >= l && x < r && y >= t && y < b) return windowAt(n.children, [x, y]) || n;
  }
  return null;
}
function showOutline(node) {
  if (!node) { outline.style.display = "none"; $("designator").textContent = ""; return; }
  const [l, t, r, b] = node.rect;
  Object.assign(outline.style, { display: "block", left: l + "px", top: t + "px", width: (r - l) + "px", height: (b - t) + "px" });
  $("designator").textContent = node.designator;
}
function hover(p) { showOutline(windowAt(tree, p)); }
screen.addEventListener("mouseleave", () => showOutline(null));
function listWindows(nodes, into) {
  for (const n of nodes) {
    const li = document.createElement("li");
    li.textContent = n.line;
    if (n.hidden) li.className = "hidden";
    li.addEventListener("mouseenter", () => showOutline(n));
    li.addEventListener("mouseleave", () => showOutline(null));
    into.appendChild(li);
    if (n.children.length) {
      const ul = document.createElement("ul");
      listWindows(n.children, ul);
      li.appendChild(ul);
    }
  }
}

// ---- Keeping up with the desktop ----
let version = "", windowsText = null;
function refresh() {
  return fetch("/state?token=" + encodeURIComponent(token)).then((r) => r.json()).then((state) => {
    if (state.version !== version) {
      version = state.version;
      screen.src = "/screen.png?token=" + encodeURIComponent(token) + "&v=" + version;
    }
    if ($("script").textContent !== state.script) $("script").textContent = state.script;
    $("record").disabled = state.recording;
    $("stop").disabled = !state.recording;
    $("status").textContent = state.recording ? "recording" : "";
    $("status").className = state.recording ? "recording" : "";
    if (state.windows !== windowsText) {
      windowsText = state.windows;
      tree = parseWindows(state.windows);
      $("windows").replaceChildren();
      listWindows(tree, $("windows"));
    }
  });
}
(function poll() { refresh().catch(() => {}).finally(() => setTimeout(poll, 250)); })();
