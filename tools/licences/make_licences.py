#!/usr/bin/env python3
"""Writes the information window's licence texts, licenseKOR.txt,
licenseJPN.txt and licenseENU.txt (UTF-16 with its byte-order mark).

Usage: make_licences.py --components components.tsv --version V --out DIR

Each text is the program's notice in its language, then every component of
components.tsv with its licence and its Debian package's copyright file, then
the full texts of the licences those files refer to. The texts come from the
machine the build runs on, so they are those of the libraries and fonts the
program is built with and ships.
"""
import argparse
import fnmatch
import os
import subprocess
import sys

NOTICES = {
    "ENU": ("Qor Vantel {version}\n\n"
            "Qor Vantel uses the free software listed below. Each component is "
            "distributed under its own licence; the copyright notices and licence "
            "texts follow in their original language.\n"),
    "KOR": ("Qor Vantel {version}\n\n"
            "Qor Vantel은 아래의 자유 소프트웨어를 사용합니다. 각 구성 요소는 "
            "고유한 라이선스에 따라 배포되며, 저작권 고지와 라이선스 전문은 "
            "원문 그대로 아래에 실었습니다.\n"),
    "JPN": ("Qor Vantel {version}\n\n"
            "Qor Vantel は以下のフリーソフトウェアを使用しています。各コンポーネントは"
            "それぞれのライセンスの下で配布されています。著作権表示とライセンス全文を"
            "原文のまま以下に記載します。\n"),
}
HEADINGS = {
    "ENU": ("Components", "Licence texts"),
    "KOR": ("구성 요소", "라이선스 전문"),
    "JPN": ("コンポーネント", "ライセンス全文"),
}
# The licences Debian's copyright files name by reference only.
COMMON_LICENCES = ["LGPL-2.1", "LGPL-3", "GPL-2", "GPL-3", "Apache-2.0"]
RULE = "=" * 72


def owners(patterns):
    """The package holding a file of each pattern, in one question to dpkg."""
    out = subprocess.run(["dpkg", "-S", *patterns], capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        package, _, paths = line.partition(": ")
        for path in paths.split(", "):
            for pattern in patterns:
                if pattern not in found and fnmatch.fnmatch(path, pattern):
                    found[pattern] = package.split(":")[0].split(",")[0].strip()
    for pattern in patterns:
        if pattern not in found:
            sys.exit(f"make_licences: no installed package holds {pattern}")
    return found


def read_components(path):
    components = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3:
                sys.exit(f"make_licences: three tab-separated fields expected: {line}")
            components.append(fields)
    return components


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--components", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--doc-root", default="/usr/share/doc")
    parser.add_argument("--licence-root", default="/usr/share/common-licenses")
    args = parser.parse_args()

    sections = []
    listing = []
    components = read_components(args.components)
    packages = owners([pattern for _, _, pattern in components])
    for name, licence, pattern in components:
        package = packages[pattern]
        with open(os.path.join(args.doc_root, package, "copyright"), encoding="utf-8", errors="replace") as f:
            text = f.read().strip("\n")
        listing.append(f"- {name}: {licence}; Debian package {package}")
        sections.append(f"{RULE}\n{name} ({package})\n{RULE}\n\n{text}\n")
    licences = []
    for name in COMMON_LICENCES:
        with open(os.path.join(args.licence_root, name), encoding="utf-8", errors="replace") as f:
            licences.append(f"{RULE}\n{name}\n{RULE}\n\n{f.read().strip(chr(10))}\n")

    os.makedirs(args.out, exist_ok=True)
    for language, notice in NOTICES.items():
        components, texts = HEADINGS[language]
        body = "\n".join([notice.format(version=args.version), components, "", *listing, "", *sections,
                          texts, "", *licences])
        # A zero would end the text early in the window.
        body = body.replace("\0", "")
        target = os.path.join(args.out, f"license{language}.txt")
        with open(target + ".tmp", "wb") as f:
            f.write(b"\xff\xfe" + body.encode("utf-16-le"))
        os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main()
