#!/usr/bin/env python3
"""Writes the built web edition into C++ source, so the program carries it with it: the page
and the files of the site, each under its name.
  embed_page.py OUT_DIR NAME=PATH...   -> OUT_DIR/WebPageData.h and WebPageData.cpp"""
import pathlib
import sys

out = pathlib.Path(sys.argv[1])
files = [argument.split("=", 1) for argument in sys.argv[2:]]
out.mkdir(parents=True, exist_ok=True)
(out / "WebPageData.h").write_text(
    "#pragma once\n\n#include <cstddef>\n\nnamespace gx5 {\n\n"
    "struct TWebFile {\n    const char* name;\n    const unsigned char* bytes;\n"
    "    std::size_t size;\n};\n\n"
    "extern const TWebFile kWebFiles[];\nextern const std::size_t kWebFileCount;\n\n}\n")
source = ['#include "WebPageData.h"', "", "namespace gx5 {", ""]
for index, (name, path) in enumerate(files):
    data = pathlib.Path(path).read_bytes()
    # Bytes as numbers: the page holds every kind of character.
    lines = [",".join(str(byte) for byte in data[i:i + 1000]) for i in range(0, len(data), 1000)]
    source.append(f"const unsigned char kFile{index}[] = {{\n" + ",\n".join(lines) + ",0};")
source.append("const TWebFile kWebFiles[] = {")
for index, (name, path) in enumerate(files):
    source.append(f'    {{"{name}", kFile{index}, sizeof(kFile{index}) - 1}},')
source += ["};", "const std::size_t kWebFileCount = sizeof(kWebFiles) / sizeof(*kWebFiles);",
           "", "}", ""]
(out / "WebPageData.cpp").write_text("\n".join(source))
