#!/usr/bin/env python3
"""Writes the built page into C++ source, so the program carries the web edition with it:
  embed_page.py PAGE.html OUT_DIR   -> OUT_DIR/WebPageData.h and WebPageData.cpp"""
import pathlib
import sys

page = pathlib.Path(sys.argv[1]).read_bytes()
out = pathlib.Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)
(out / "WebPageData.h").write_text(
    "#pragma once\n\n#include <cstddef>\n\nnamespace gx5 {\n\n"
    "extern const unsigned char kWebPage[];\nextern const std::size_t kWebPageSize;\n\n}\n")
# Bytes as numbers: the page holds every kind of character.
lines = [",".join(str(byte) for byte in page[i:i + 1000]) for i in range(0, len(page), 1000)]
(out / "WebPageData.cpp").write_text(
    '#include "WebPageData.h"\n\nnamespace gx5 {\n\nconst unsigned char kWebPage[] = {\n' +
    ",\n".join(lines) + ",0};\nconst std::size_t kWebPageSize = sizeof(kWebPage) - 1;\n\n}\n")
