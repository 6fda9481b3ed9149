"""Qt's translation file as the web edition's tools read it."""
from xml.etree import ElementTree


def finished_messages(ts_file):
    """(context, source, forms) of every finished translation; forms holds the plural forms of
    a counted text, else the one translation."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                  "vanished"):
                continue
            forms = [f.text or "" for f in translation.findall("numerusform")] or \
                [translation.text or ""]
            if any(forms):
                yield name, message.findtext("source"), forms
