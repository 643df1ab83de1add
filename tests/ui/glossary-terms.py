# Checks that no translation uses a variant its language's glossary (translations/glossary.LANG.md) rules out.
# Usage: glossary-terms.py TRANSLATIONS_FOLDER
import html
import pathlib
import re
import sys


def forbidden_variants(glossary):
    """The third column of the glossary's table, every row's variants separated by commas."""
    variants = []
    for line in glossary.read_text(encoding='utf-8').splitlines():
        cells = [cell.strip() for cell in line.strip().strip('|').split('|')]
        if len(cells) == 3 and not set(cells[2]) <= set('-') and cells[2] != 'never':
            variants += [variant.strip() for variant in cells[2].split(',') if variant.strip()]
    return variants


def translated_texts(catalogue):
    text = catalogue.read_text(encoding='utf-8')
    return [html.unescape(found) for found in re.findall(r'<(?:translation|numerusform)[^>]*>([^<]+)<', text)]


def main(folder):
    folder = pathlib.Path(folder)
    faults = []
    glossaries = sorted(folder.glob('glossary.*.md'))
    if not glossaries:
        print('glossary-terms: no glossary in ' + str(folder), file=sys.stderr)
        return 1
    for glossary in glossaries:
        language = glossary.name.split('.')[1]
        variants = forbidden_variants(glossary)
        for text in translated_texts(folder / ('vantor_' + language + '.ts')):
            plain = text.replace('&', '')
            for variant in variants:
                if re.search(r'(?<!\w)' + re.escape(variant), plain):
                    faults.append(language + ': "' + variant + '" in "' + ' '.join(text.split())[:100] + '"')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
