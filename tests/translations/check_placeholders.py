#!/usr/bin/env python3
"""Checks that every translation in a Qt Linguist catalogue keeps the
placeholders (%1, %2, ...) of its source text, and a keyboard mnemonic (&)
where the source has one, so that no number or shortcut is lost."""
import re
import sys
import xml.etree.ElementTree as ET


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def main(path):
    problems = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.findtext("translation") or ""
            if set(re.findall(r"%\d", source)) != set(re.findall(r"%\d", translation)):
                problems.append(f"{name}: {source!r} -> {translation!r}: placeholders differ")
            if mnemonics(source) != mnemonics(translation):
                problems.append(f"{name}: {source!r} -> {translation!r}: mnemonic differs")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
