// The live desktop's page in a real browser: Debian's chromium, headless,
// driven by playwright-core. Opens the page of a `tolvex serve` with KERDANE,
// records a click and typing in the view, sees the typetext statement appear
// in the script pane, and plays the recording back while recording it again:
// the replay writes the same script.
//   node live_desktop_browser.mjs TOLVEX [CHROMIUM]
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

const [tolvex, browserPath = "/usr/bin/chromium"] = process.argv.slice(2);
const folder = mkdtempSync(join(tmpdir(), "tolvex-browser-"));
const session = join(folder, "kerdane.tolvex");
writeFileSync(session, "start KERDANE\n");

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

const server = spawn(tolvex, ["serve", "--port", "0", session], { stdio: ["ignore", "pipe", "inherit"] });
const url = await new Promise((resolve, reject) => {
  let text = "";
  server.stdout.on("data", (chunk) => {
    text += chunk;
    if (text.includes("\n")) resolve(text.split("\n")[0]);
  });
  server.on("exit", () => reject(new Error("tolvex serve ended before it printed its address")));
});
const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ["--no-sandbox"] });
try {
  const page = await browser.newPage();
  page.on("pageerror", (e) => console.log("page error: " + e.message));
  page.on("console", (m) => { if (m.type() === "error") failures.push("the page says: " + m.text()); });
  const text = (id) => page.locator("#" + id).textContent();
  const until = (condition, arg) => page.waitForFunction(condition, arg, { timeout: 10000 }).then(() => true, () => false);

  await page.goto(url);
  check(await until(() => document.getElementById("screen").naturalWidth === 640), "the screen shows");
  check(await until(() => document.getElementById("windows").textContent.includes("$my_sample_window")),
    "the window tree lists KERDANE's view");
  const box = await page.locator("#screen").boundingBox();
  const view = { x: box.x + 200, y: box.y + 200 };
  await page.mouse.move(view.x, view.y);
  check(await until(() => document.getElementById("designator").textContent.includes("$my_sample_window")),
    "hovering the view shows its designator");

  await page.click("#record");
  check(await until(() => document.getElementById("status").textContent === "recording"), "Record starts recording");
  await page.mouse.click(view.x, view.y);
  await page.keyboard.type("hi");
  await page.mouse.click(view.x, view.y + 20);
  check(await until(() => document.getElementById("script").textContent.includes('typetext')),
    "the typetext statement appears in the script pane");
  await page.click("#stop");
  check(await until(() => document.getElementById("status").textContent === ""), "Stop ends the recording");
  const recorded = await text("script");
  check(/lclick\{.*\}/.test(recorded) && /typetext\{.*"hi"\}/.test(recorded), "the script has the click and the typing: " + recorded);

  // Played while recording again, the recording writes the same script.
  const commands = execFileSync(tolvex, ["help"], { encoding: "utf8" });
  if (!/^ *play\b/m.test(commands)) {
    console.log("skip Play: this tolvex has no play command yet");
  } else {
    await page.click("#record");
    await until(() => document.getElementById("status").textContent === "recording");
    await page.evaluate(() => { document.getElementById("output").textContent = ""; });
    await page.click("#play");
    check(await until(() => document.getElementById("output").textContent === "(done)"), "Play plays the recording");
    const played = await text("output");
    await page.click("#stop");
    await until(() => document.getElementById("status").textContent === "");
    const replayed = await text("script");
    check(replayed === recorded, `Play replays the recording (${played.trim() || "no output"}): ` + replayed);
  }
} finally {
  await browser.close();
  server.kill("SIGTERM");
  rmSync(folder, { recursive: true, force: true });
}
console.log(`${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
process.exit(failures.length ? 1 : 0);
