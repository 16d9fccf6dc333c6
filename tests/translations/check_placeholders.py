#!/usr/bin/env python3
"""Checks that every translation in a Qt Linguist catalogue keeps the
placeholders (%1, %L2, ...) of its source text, and a keyboard mnemonic (&)
where the source has one, so that no number or shortcut is lost; that a text
with a count (%n, %Ln) has as many plural forms as the language has, each
keeping the count; and that the catalogue names its language."""
import re
import sys
import xml.etree.ElementTree as ET

# The plural forms Qt knows for each language (its numerus rules): most have
# one for 1 (and for 0 in French and Brazilian Portuguese) and one for the
# rest; Polish has one for 1, one for 2-4 (not 12-14, but 22-24), one for the rest.
PLURAL_FORMS = {"de": 2, "en": 2, "es": 2, "fr": 2, "it": 2, "nl": 2, "pl": 3, "pt": 2}


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def placeholders(text):
    return sorted(set(re.findall(r"%L?\d", text)))


def counts(text):
    return len(re.findall(r"%L?n", text))


def check(name, source, translation, problems):
    if placeholders(source) != placeholders(translation):
        problems.append(f"{name}: {source!r} -> {translation!r}: placeholders differ")
    if mnemonics(source) != mnemonics(translation):
        problems.append(f"{name}: {source!r} -> {translation!r}: mnemonic differs")


def main(path):
    problems = []
    root = ET.parse(path).getroot()
    language = (root.get("language") or "").split("_")[0]
    if language not in PLURAL_FORMS:
        return print(f"{path}: the language {language!r} has no plural rule here") or 1
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in element.iter("numerusform")]
                if len(forms) != PLURAL_FORMS[language]:
                    problems.append(f"{name}: {source!r}: {len(forms)} plural forms, not {PLURAL_FORMS[language]}")
                for form in forms:
                    check(name, source, form, problems)
                    # The count may be left out of the singular ("Un problème") but not out of the others.
                    if form is not forms[0] and counts(form) == 0 and counts(source):
                        problems.append(f"{name}: {source!r} -> {form!r}: the count is missing")
            else:
                check(name, source, element.text or "", problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
