// Plays the browser build by touch in headless Chromium at a phone's size (915x412, landscape):
// the title, the name entry, the first level (the stick moves the player, fire, pause and
// resume), a hidden tab that stops the frames, a second load that finds the stored name, and
// the page in a browser that speaks Spanish.
// Screenshots go to <build>/shots/. Prints the first frame's time, the level's frames a second
// and the download's size. Run by `./web test`: node tests/web/play.cjs build-web
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const build = path.resolve(process.argv[2] || 'build-web');
const scenes = path.resolve(__dirname, '../../scenes');
const shots = path.join(build, 'shots');
const phone = { width: 915, height: 412 };
const playerName = 'Ana Web';

let failures = 0, passes = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passes++; else failures++;
}

// The build folder over HTTP on a free port of 127.0.0.1 (WebAssembly is refused from file://).
function serve() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(build, path.normalize(name));
    if (!file.startsWith(build + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The rect [x, y, w, h] (canvas units: 1920x1080 around the centre, y up) of the object at
// `objectPath` ("Canvas/BotonJugar") in a bundled scene file.
function rectOf(scene, objectPath) {
  const data = JSON.parse(fs.readFileSync(path.join(scenes, `${scene}.json`), 'utf8'));
  let list = data.objects, found = null;
  for (const part of objectPath.split('/')) {
    found = (list || []).find(o => o.name === part);
    if (!found) return null;
    list = found.children;
  }
  for (const c of found.components || []) if (c.fields && c.fields.rect) return c.fields.rect;
  return null;
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const exe = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morbelix-web-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: exe, headless: true, args, viewport: phone, screen: phone,
    hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
  try {
    const page = context.pages()[0] || await context.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(e.message));
    const logged = [];
    page.on('console', m => {
      logged.push(m.text());
      if (/morbelix/.test(m.text())) console.log(`  page: ${m.text()}`);
    });
    const cdp = await context.newCDPSession(page);

    const game = () => page.evaluate(() => (window.Module && Module.game) || {});
    const frames = () => page.evaluate(() => (window.Module && Module.framesRun) || 0);
    const shot = async name => page.screenshot({ path: path.join(shots, `${name}.png`) });
    const waitScene = (names, ms) => page.waitForFunction(
      n => window.Module && Module.game && n.includes(Module.game.scene), names, { timeout: ms })
      .then(() => true, () => false);
    // Canvas units to page pixels, through the canvas's box and the game's 16:9 letterbox.
    const toPage = async ([x, y]) => {
      const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
      });
      const scale = Math.min(box.width / 1920, box.height / 1080);
      return { x: box.left + box.width / 2 + x * scale, y: box.top + box.height / 2 - y * scale };
    };
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i })) });
    const tap = async (at, holdMs = 120) => {
      const p = await toPage(at);
      await touch('touchStart', [p]);
      await page.waitForTimeout(holdMs);
      await touch('touchEnd', []);
      await page.waitForTimeout(150);
    };
    // The name typed on the game's on-screen keyboard (a phone's browser shows it by its button).
    const enterName = async () => {
      const keys = 'PantallaNombre/Teclado/';
      if (!(await page.evaluate(() => Module.game.scene === 'nombre'))) return;
      await tap(rectOf('nombre', 'PantallaNombre/BotonTeclado'));
      for (const ch of playerName.toUpperCase()) {
        const row = /[0-9]/.test(ch) ? 'Fila1' : 'QWERTYUIOP'.includes(ch) ? 'Fila2'
                  : 'ASDFGHJKL'.includes(ch) ? 'Fila3' : 'Fila4';
        await tap(rectOf('nombre', keys + row + '/' + (ch === ' ' ? 'Espacio' : 'Tecla' + ch)));
      }
      await page.waitForTimeout(200);
      await shot('2-name-entry');
      await tap(rectOf('nombre', 'PantallaNombre/BotonJugar'));
    };

    // The title.
    const loadStart = Date.now();
    await page.goto(base + 'index.html');
    const started = await page.waitForFunction(() => window.Module && Module.framesRun > 0, null,
      { timeout: 20000 }).then(() => true, () => false);
    check(started, 'the page runs the game');
    if (!started) throw new Error(`no frame (${errors.join('; ')})`);
    const firstFrame = await page.evaluate(() => Module.firstFrameAt);
    console.log(`  first frame ${Math.round(firstFrame)} ms after the page's start ` +
                `(${Date.now() - loadStart} ms by the test's clock)`);
    check((await game()).scene === '00inicio', 'the title comes first');
    const noScroll = await page.evaluate(() =>
      document.documentElement.scrollWidth <= innerWidth && document.documentElement.scrollHeight <= innerHeight);
    check(noScroll, 'the page does not scroll');
    await page.waitForTimeout(500);
    await shot('1-title');
    check(/user-scalable=no/.test(await page.getAttribute('meta[name=viewport]', 'content')),
          'the page does not zoom');
    const turnShown = () => page.evaluate(() =>
      getComputedStyle(document.getElementById('turn')).display !== 'none');
    check(!(await turnShown()), 'held sideways, the game shows');
    await page.setViewportSize({ width: phone.height, height: phone.width });
    await page.waitForTimeout(300);
    check(await turnShown(), 'held upright, the page asks to turn the phone');
    check(await page.textContent('#turnText') === 'Turn your phone sideways to play',
          'in English, as the browser speaks');
    await shot('1-upright');
    await page.setViewportSize(phone);
    await page.waitForTimeout(300);

    // Past the title by its skip button, then the name entry and the menu's first level.
    await tap(rectOf('00inicio', 'Canvas/BotonPasar') || [0, 0]);
    let named = false;
    for (let step = 0; step < 4 && (await game()).scene !== 'nivel1'; ++step) {
      await waitScene(['nombre', '01menu', 'nivel1'], 15000);
      const scene = (await game()).scene;
      if (scene === 'nombre') { await enterName(); named = true; }
      if (scene === '01menu') {
        await page.waitForTimeout(500);
        await shot('2-menu');
        await tap(rectOf('01menu', 'Niveles/Lista1/Nivel1'));
      }
      await page.waitForTimeout(300);
    }
    check(await waitScene(['nivel1'], 15000), 'the first level starts');
    await page.waitForTimeout(1500);
    await shot('3-level');

    // The stick: a finger on its centre drawn to the right moves the player to the right.
    const before = (await game()).player;
    check(before !== null, 'the level has a player');
    const stick = await toPage([-720, -320]);
    await touch('touchStart', [{ ...stick, id: 1 }]);
    for (let i = 1; i <= 6; ++i) {
      await page.waitForTimeout(30);
      await touch('touchMove', [{ x: stick.x + i * 10, y: stick.y, id: 1 }]);
    }
    await page.waitForTimeout(1200);
    await shot('4-stick-held');
    await touch('touchEnd', []);
    const after = (await game()).player;
    check(before && after && after.x > before.x + 0.5,
          `the stick moves the player right (x ${before && before.x.toFixed(2)} -> ${after && after.x.toFixed(2)})`);

    // Fire, with the stick held by another finger: two fingers at once.
    const fire = await toPage([560, -400]);
    const firedBefore = logged.filter(t => t === 'atacar').length;
    await touch('touchStart', [{ ...stick, id: 1 }, { ...fire, id: 2 }]);
    await page.waitForTimeout(150);
    await shot('5-firing');
    await page.waitForTimeout(350);
    await touch('touchEnd', []);
    await page.waitForTimeout(400);
    // The player's attack says so in the game's log.
    check(logged.filter(t => t === 'atacar').length > firedBefore, 'the fire button fires');

    // The level's frames a second, measured over three seconds of play.
    const n0 = await frames();
    await page.waitForTimeout(3000);
    const fps = ((await frames()) - n0) / 3;
    console.log(`  ${fps.toFixed(1)} frames a second in the first level`);

    // Pause and resume by the pause button.
    const pauseAt = rectOf('nivel1', 'CanvasHud/botonPausa');
    await tap(pauseAt);
    await page.waitForTimeout(300);
    check((await game()).timeScale === 0, 'the pause button pauses the game');
    await shot('6-paused');
    await tap(pauseAt);
    await page.waitForTimeout(300);
    check((await game()).timeScale > 0, 'the pause button resumes it');

    // A hidden tab runs no frame; shown again, the game goes on.
    const setHidden = hidden => page.evaluate(h => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await page.waitForTimeout(100);
    const h0 = await frames();
    await page.waitForTimeout(600);
    check((await frames()) === h0, 'no frame runs while the tab is hidden');
    await setHidden(false);
    await page.waitForTimeout(600);
    check((await frames()) > h0, 'frames run again once it is shown');

    // The name, typed in this load unless the build list skipped the name entry.
    if (!named) {
      await page.goto(base + 'index.html?scene=nombre');
      check(await waitScene(['nombre'], 15000), 'the name entry opens');
      await page.waitForTimeout(500);
      await enterName();
    }
    await page.waitForTimeout(800);  // the settings reach IndexedDB in the background

    // A second load: the stored name is there, in IndexedDB and in the field.
    await page.goto(base + 'index.html?scene=nombre');
    check(await waitScene(['nombre'], 15000), 'the second load opens the name entry');
    await page.waitForTimeout(800);
    const stored = await page.evaluate(() => {
      try { return JSON.parse(Module.FS.readFile('/data/settings.json', { encoding: 'utf8' })).username; }
      catch (e) { return null; }
    });
    check(stored === playerName, `the second load finds the stored name (${JSON.stringify(stored)})`);
    await shot('7-second-load');

    check(errors.length === 0, `no page error${errors.length ? ': ' + errors.join('; ') : ''}`);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }

  // A browser that speaks Spanish: the page's words and the game's in Spanish.
  const profileEs = fs.mkdtempSync(path.join(os.tmpdir(), 'morbelix-web-es-'));
  const spanish = await chromium.launchPersistentContext(profileEs, {
    executablePath: exe, headless: true, args: [...args, '--lang=es-ES'], viewport: phone,
    screen: phone, hasTouch: true, isMobile: true, deviceScaleFactor: 1, locale: 'es-ES',
  });
  try {
    const page = spanish.pages()[0] || await spanish.newPage();
    await page.goto(base + 'index.html');
    const started = await page.waitForFunction(() => window.Module && Module.framesRun > 0, null,
      { timeout: 20000 }).then(() => true, () => false);
    check(started, 'in Spanish, the page runs the game');
    await page.waitForTimeout(800);
    await page.screenshot({ path: path.join(shots, '8-title-spanish.png') });
    check(await page.evaluate(() => document.documentElement.lang) === 'es', 'the page says it is in Spanish');
    await page.setViewportSize({ width: phone.height, height: phone.width });
    await page.waitForTimeout(300);
    check(await page.textContent('#turnText') === 'Gira el teléfono para jugar',
          'held upright, it asks in Spanish to turn the phone');
    await page.screenshot({ path: path.join(shots, '8-upright-spanish.png') });
  } finally {
    await spanish.close();
    server.close();
    fs.rmSync(profileEs, { recursive: true, force: true });
  }

  // What a phone downloads, as served and compressed.
  let raw = 0, gz = 0;
  for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const bytes = fs.readFileSync(path.join(build, f));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length; gz += packed;
    console.log(`  ${f}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(packed / 1e6).toFixed(2)} MB compressed`);
  }
  console.log(`  download: ${(raw / 1e6).toFixed(2)} MB, ${(gz / 1e6).toFixed(2)} MB compressed`);
  check(gz < 10e6, 'the download stays under 10 MB compressed');
  console.log(`screenshots in ${shots}`);
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main().catch(e => { console.error(`web test: ${e.stack || e}`); console.log(`${passes} passed, ${failures + 1} failed`); process.exit(1); });
