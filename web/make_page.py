#!/usr/bin/env python3
"""Makes the web edition from the core's script and the page's sources: one HTML file with
the script, the WebAssembly (inside the script), the styles, the lamp pictures and the
translations inline, so it works opened from the disk as well as from any static server.

  make_page.py --core gx5_web_core.js --source web/page --lamps assets
               --translations i18n/gx5sim_cs.ts --icons assets/icons --version 1.1.0
               --out DIR

writes DIR/gx5sim.html (the page: a Set may be put into its gx5-set meta fields later) and,
for publishing on a server, DIR/site/: index.html, manifest.webmanifest, sw.js and the icons.
"""
import argparse
import base64
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess

from ts_file import finished_messages


def translations(ts_file):
    """The Czech texts by context and source, as Qt's translation file holds them."""
    # The script's own words are never counted ones: the core words those.
    table = {}
    for context, source, forms in finished_messages(ts_file):
        table.setdefault(context, {})[source] = forms[0]
    return table


def bundle(entry):
    """The modules from entry on as one script, by Debian's esbuild (no npm at build time)."""
    esbuild = shutil.which("esbuild")
    if not esbuild:
        raise SystemExit("make_page.py: esbuild is missing (Debian's esbuild package)")
    # Minified: the page is read and parsed before the first lamps, on a slow phone too.
    return subprocess.run([esbuild, str(entry), "--bundle", "--format=iife", "--target=es2020",
                           "--charset=utf8", "--minify", "--log-level=warning"],
                          check=True, capture_output=True, text=True).stdout


def minified_style(path):
    """The style sheet without its comments and spaces, by the same esbuild."""
    return subprocess.run([shutil.which("esbuild"), "--loader=css", "--minify", "--charset=utf8",
                           "--log-level=warning"], input=path.read_text(),
                          check=True, capture_output=True, text=True).stdout.strip()


def compressed_core(core):
    """The core's script with its WebAssembly gzipped inside (less than half the bytes to read
    and parse before the first lamps), and its loader reading it through the browser's own
    DecompressionStream. The loader is emscripten's, as Debian's em++ writes it: a change
    there is caught here, never shipped half patched."""
    start_mark = 'wasmBinaryFile="data:application/octet-stream;base64,'
    read_mark = 'return response["arrayBuffer"]()'
    start = core.find(start_mark)
    if start < 0 or core.count(read_mark) != 1:
        raise SystemExit("make_page.py: the core's loader is not the one expected")
    start += len(start_mark)
    end = core.index('"', start)
    wasm = base64.b64decode(core[start:end])
    packed = base64.b64encode(gzip.compress(wasm, 9, mtime=0)).decode("ascii")
    core = core[:start] + packed + core[end:]
    return core.replace(read_mark, 'return new Response(response.body.pipeThrough('
                        'new DecompressionStream("gzip"))).arrayBuffer()')


def data_uri(path):
    return "data:image/png;base64," + base64.b64encode(path.read_bytes()).decode("ascii")


def sha256(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def page(args, served):
    source = pathlib.Path(args.source)
    lamps = pathlib.Path(args.lamps)
    # Every lamp picture beside its drawing at twice the size; the core's layout names them.
    pictures = {path.stem: {"1x": data_uri(path), "2x": data_uri(lamps / f"{path.stem}@2x.png")}
                for path in sorted(lamps.glob("*.png")) if "@" not in path.stem}
    # The page's script: ES modules from main.js on, bundled by esbuild into one function so
    # nothing leaks out of it and the page's policy can name it by its hash.
    script_text = bundle(source / "main.js")
    # Only the contexts the script names: the figures' words are the core's own.
    czech = {context: texts for context, texts in translations(args.translations).items()
             if f'"{context}"' in script_text}
    data = {"version": args.version, "lamps": pictures, "cs": czech}
    # JSON inside a script: "</" written as "<\/" so no text can end the script element.
    data_script = "const GX5_DATA = " + json.dumps(data, ensure_ascii=True).replace("</", "<\\/")
    script = "\n".join([compressed_core(pathlib.Path(args.core).read_text()), data_script + ";",
                        script_text])
    style = minified_style(source / "style.css")
    # Only this script and this style run; no network use at all. A served copy may also
    # register its service worker and name its manifest.
    policy = ["default-src 'none'", f"script-src {sha256(script)} 'wasm-unsafe-eval'",
              f"style-src {sha256(style)}", "img-src data: blob:",
              # The WebAssembly sits in the script as a data: URI, which the loader fetches.
              "connect-src data:", "form-action 'none'",
              "base-uri 'none'"]
    if served:
        # Served, its own icons, manifest and worker load from its own origin too.
        policy = [rule.replace("connect-src data:", "connect-src data: 'self'")
                  .replace("img-src data: blob:", "img-src data: blob: 'self'") for rule in policy]
        policy += ["worker-src 'self'", "manifest-src 'self'"]
    html = (source / "index.html").read_text()
    html = html.replace("@POLICY@", "; ".join(policy))
    html = html.replace("@HEAD@", '<link rel="manifest" href="manifest.webmanifest">\n'
                        '<link rel="icon" href="icon-192.png" sizes="192x192">\n'
                        '<link rel="apple-touch-icon" href="icon-192.png">'
                        if served else "")
    html = html.replace("@STYLE@", style).replace("@SCRIPT@", script)
    return html


# The pictures an install sheet shows, with their form factor.
SITE_SCREENSHOTS = {"screenshot-phone.png": ("phone.png", "narrow", "The lamps and steps on a phone"),
                    "screenshot-wide.png": ("wide.png", "wide", "The GX-5 Simulator")}


def png_size(path):
    """"WIDTHxHEIGHT" from a PNG's header."""
    header = path.read_bytes()[16:24]
    return f"{int.from_bytes(header[:4], 'big')}x{int.from_bytes(header[4:], 'big')}"

SITE_ICONS = {"icon-192.png": ("gx5sim-192.png", "192x192", "any"),
              "icon-512.png": ("gx5sim-512.png", "512x512", "any"),
              "icon-maskable.png": ("gx5sim-maskable-512.png", "512x512", "maskable")}


def main():
    parser = argparse.ArgumentParser()
    for option in ("core", "source", "lamps", "translations", "version", "icons", "screenshots", "out"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    (out / "site").mkdir(parents=True, exist_ok=True)
    (out / "gx5sim.html").write_text(page(args, served=False))
    site = out / "site"
    (site / "index.html").write_text(page(args, served=True))
    for name, (source, _, _) in SITE_ICONS.items():
        (site / name).write_bytes((pathlib.Path(args.icons) / source).read_bytes())
    for name, (source, _, _) in SITE_SCREENSHOTS.items():
        (site / name).write_bytes((pathlib.Path(args.screenshots) / source).read_bytes())
    (site / "manifest.webmanifest").write_text(json.dumps({
        "name": "GX-5 Simulator", "short_name": "GX-5", "id": "./", "start_url": "./",
        "scope": "./", "display": "standalone", "background_color": "#000000",
        "theme_color": "#000000",
        "description": "Edit and play the flash sequences of the Glimmerix Light Unit.",
        "orientation": "any", "categories": ["utilities", "productivity"],
        "lang": "en", "dir": "ltr",
        # Set files open in the installed app where the browser lets it (launch_handler below
        # keeps one window).
        "file_handlers": [{"action": "./", "accept": {"text/plain": [".txt"]}}],
        "launch_handler": {"client_mode": "navigate-existing"},
        "screenshots": [{"src": name, "type": "image/png", "form_factor": factor, "label": label,
                         "sizes": png_size(pathlib.Path(args.screenshots) / source)}
                        for name, (source, factor, label) in SITE_SCREENSHOTS.items()],
        "icons": [{"src": name, "sizes": sizes, "type": "image/png", "purpose": purpose}
                  for name, (_, sizes, purpose) in SITE_ICONS.items()]}, indent=2))
    worker = (pathlib.Path(args.source) / "sw.js").read_text()
    # A new page makes a new worker, which drops the old cache.
    version = hashlib.sha256((site / "index.html").read_bytes()).hexdigest()[:16]
    (site / "sw.js").write_text(worker.replace("@CACHE@", version))


if __name__ == "__main__":
    main()
