#!/usr/bin/env python3
"""Derives the region lists of data/regions from the CSV files of the npm package
idn-area-data 3.1.2 (data under ODbL 1.0, see NOTICE).

    cd /tmp && npm pack idn-area-data@3.1.2 && tar xzf idn-area-data-3.1.2.tgz
    python3 data/regions/derive.py /tmp/package/data data/regions

What changes on the way: names in capitals, the typographic apostrophe as a plain one,
"KABUPATEN " dropped from regency names (the kind goes into its own column; cities keep
"KOTA " so that a regency and the city of the same name stay apart; a double quote inside a
name, a typing slip for an apostrophe, becomes one). Rows keep the
package's order (by code). Islands are not taken.
"""
import csv
import sys


def clean(name):
    return " ".join(name.replace("\u2019", "'").replace("\u2018", "'").replace("\"", "'").upper().split())


def rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def write(path, header, data):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(data)


def main(src, out):
    write(f"{out}/provinces.csv", ["code", "name"],
          [[r["code"], clean(r["name"])] for r in rows(f"{src}/provinces.csv")])
    regencies = []
    for r in rows(f"{src}/regencies.csv"):
        name = clean(r["name"])
        if name.startswith("KABUPATEN "):
            regencies.append([r["code"], name[len("KABUPATEN "):], "Kabupaten"])
        elif name.startswith("KOTA "):
            regencies.append([r["code"], name, "Kota"])
        else:
            sys.exit(f"regency of no known kind: {name}")
    write(f"{out}/regencies.csv", ["code", "name", "kind"], regencies)
    write(f"{out}/districts.csv", ["code", "name"],
          [[r["code"], clean(r["name"])] for r in rows(f"{src}/districts.csv")])
    write(f"{out}/villages.csv", ["code", "name"],
          [[r["code"], clean(r["name"])] for r in rows(f"{src}/villages.csv")])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
