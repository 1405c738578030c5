"""Puts a page's folder together from the template and the built files, and checks its size."""

import argparse
import gzip
import html
import json
import pathlib
import shutil
import string

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
MAX_GZIPPED_SIZE = 1_000_000


def assemble(folder, title, edition, copy, download):
    scripts = sorted(ASSETS.glob("page/*.js"))
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for path in [*scripts, ASSETS / "page/page.css", ASSETS / "art/icon.svg", *copy, *download]:
        shutil.copyfile(path, folder / path.name)

    # The sizes are given here because a server that compresses the files does not tell them.
    sizes = {path.name: path.stat().st_size for path in download}
    template = string.Template((ASSETS / "page/index.html").read_text())
    (folder / "index.html").write_text(template.substitute(
        title=html.escape(title),
        edition=edition,
        loading_screen=(ASSETS / f"page/loading_{edition}.html").read_text().strip(),
        preloads="\n".join(f'<link rel="modulepreload" href="{path.name}">' for path in scripts),
        downloads=json.dumps(sizes)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--title", required=True)
    parser.add_argument("--edition", choices=["web", "mobile"], required=True)
    parser.add_argument("--copy", type=pathlib.Path, nargs="*", default=[], help="files that only lie in the folder")
    parser.add_argument("--download", type=pathlib.Path, nargs="*", default=[], help="files fetched before the start")
    options = parser.parse_args()
    assemble(**vars(options))

    size = sum(len(gzip.compress(path.read_bytes(), compresslevel=6)) for path in options.folder.iterdir())
    print(f"{options.title}: {size:,} bytes gzipped, of at most {MAX_GZIPPED_SIZE:,}")
    if size > MAX_GZIPPED_SIZE:
        raise SystemExit(f"{options.folder} is too large")


main()
