#!/usr/bin/env python3
"""Writes the Czech translation of the core's texts as a C++ table for the web core, so that
the page's words are the core's, read from the same translation file as the window's. Only
texts that the given core sources hold are taken: the page carries no more than it says.

  make_words.py i18n/gx5sim_cs.ts OUT.cpp SOURCE...
"""
import sys

from ts_file import finished_messages


def cpp_string(text):
    """A C++ string literal holding text's UTF-8 bytes exactly."""
    out = '"'
    for byte in text.encode("utf-8"):
        out += chr(byte) if 0x20 <= byte < 0x7f and chr(byte) not in '"\\?' else "\\%03o" % byte
    return out + '"'


def main():
    ts_file, out = sys.argv[1:3]
    sources = "".join(open(path, encoding="utf-8").read() for path in sys.argv[3:])
    rows = sorted((context, source, (forms + ["", ""])[:3])
                  for context, source, forms in finished_messages(ts_file) if source in sources)
    lines = ['// Made by web/make_words.py from the translation file: do not edit.',
             '#include "CzechWords.h"', '', 'namespace gx5 {', '',
             'const TTranslation kCzechWords[] = {']
    for context, source, forms in rows:
        lines.append("    {%s, %s, {%s}}," % (cpp_string(context), cpp_string(source),
                                            ", ".join(cpp_string(f) for f in forms)))
    lines += ['};', '', 'const std::size_t kCzechWordCount = sizeof kCzechWords / sizeof *kCzechWords;',
              '', '} // namespace gx5', '']
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
