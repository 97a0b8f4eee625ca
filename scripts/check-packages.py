#!/usr/bin/env python3
"""Checks that scripts/setup.sh installs every Debian package a build used.

Usage: check-packages.py <build folder>

What the build used is read from the build itself, not guessed from the
sources: every file outside the checkout that the compiler read (Ninja's
dependency log, so every system header of every #include), every file CMake
read while configuring (the find_package config and module files) and every
file the build's commands name (the compilers and tools it runs, the
libraries it links, which pkg_check_modules and find_package found); what
CMake found but no command uses (an optional library of a find module) does
not count. The paths the build writes into the test programs and the
tests' own commands count too (Xvfb, ffmpeg, the desktop files'
validators). Each file is mapped to the package that owns it through
dpkg's file lists; that package must be one of
setup.sh's packages or a dependency of one (Depends and Pre-Depends, as
apt installs them with --no-install-recommends). A file no package owns
would be missing on a fresh machine too. The check is only as wide as the
build: run it after building everything.
"""
import glob
import os
import re
import subprocess
import sys


def setup_packages(root, cache):
    env = dict(os.environ)
    env["VX_BENCH"] = cache.get("VX_BENCH", "OFF")
    out = subprocess.run([os.path.join(root, "scripts", "setup.sh"), "--list"], env=env,
                         check=True, capture_output=True, text=True).stdout
    return out.split()


def read_cache(build):
    entries = {}
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith(("#", "//")) or "=" not in line or ":" not in line.split("=", 1)[0]:
                continue
            key, value = line.rstrip("\n").split("=", 1)
            name, kind = key.split(":", 1)
            entries[name] = value
    return entries


def ninja_deps(build):
    """Files the compiler read, from Ninja's dependency log."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                         text=True).stdout
    return {line.strip() for line in out.splitlines() if line.startswith("    ")}


def ninja_files(build):
    """Files CMake read while configuring (build.ninja's rule to configure again
    lists them) and the files the build's commands name: every absolute path
    in the Ninja files that is a file, not a folder."""
    files = set()
    for name in ("build.ninja", os.path.join("CMakeFiles", "rules.ninja")):
        with open(os.path.join(build, name), encoding="utf-8") as f:
            text = f.read().replace("$\n", "").replace("$ ", "\0")
        for token in text.split():
            for part in token.replace("\0", " ").replace(",", "=").split("="):
                part = part.strip("'\"")
                if part.startswith("/") and os.path.isfile(part):
                    files.add(part)
    return files


def named_paths(build):
    """The programs and files the tests use: the paths the build writes into
    the test programs (vxpaths/) and the tests' commands (CTestTestfile.cmake)."""
    files = set()
    found = glob.glob(os.path.join(build, "**", "vxpaths", "*.cpp"), recursive=True)
    found += glob.glob(os.path.join(build, "**", "CTestTestfile.cmake"), recursive=True)
    for name in found:
        with open(name, encoding="utf-8", errors="replace") as f:
            for path in re.findall(r"(?<![\w.])/[^\s\"';)=]+", f.read()):
                if os.path.isfile(path):
                    files.add(path)
    return files


def dpkg_owners():
    owners = {}
    for path in glob.glob("/var/lib/dpkg/info/*.list"):
        package = os.path.basename(path)[:-5].split(":")[0]
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                owners.setdefault(line.rstrip("\n"), package)
    return owners


def owner_of(path, owners):
    """The owning package, trying the usual spellings (merged /usr, symbolic links)."""
    candidates = [os.path.normpath(path), os.path.realpath(path)]
    for c in list(candidates):
        for a, b in (("/usr/lib/", "/lib/"), ("/usr/bin/", "/bin/"), ("/usr/sbin/", "/sbin/")):
            if c.startswith(a):
                candidates.append(b + c[len(a):])
            elif c.startswith(b):
                candidates.append(a + c[len(b):])
    for c in candidates:
        if c in owners:
            return owners[c]
    return None


def installed_closure(roots):
    """roots and every installed package they depend on."""
    fmt = "${Package}\t${db:Status-Abbrev}\t${Depends}, ${Pre-Depends}\t${Provides}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fmt], check=True, capture_output=True,
                         text=True).stdout
    depends, providers = {}, {}
    for line in out.splitlines():
        package, status, deps, provides = (line.split("\t") + ["", "", ""])[:4]
        if not status.startswith("ii"):
            continue
        names = []
        for group in deps.split(","):
            for alternative in group.split("|"):
                name = alternative.strip().split(" ")[0].split(":")[0]
                if name:
                    names.append(name)
        depends.setdefault(package, []).extend(names)
        for p in provides.split(","):
            name = p.strip().split(" ")[0]
            if name:
                providers.setdefault(name, []).append(package)
    seen, todo = set(), list(roots)
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        if name in depends:
            todo += depends[name]
        todo += providers.get(name, [])
    return seen


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    cache = read_cache(build)
    listed = setup_packages(root, cache)
    used = ninja_deps(build) | ninja_files(build) | named_paths(build)
    inside = (root + os.sep, build + os.sep)
    used = {p for p in used if os.path.isabs(p) and not p.endswith("-NOTFOUND")
            and not os.path.normpath(p).startswith(inside) and os.path.exists(p)}

    owners = dpkg_owners()
    needed, unowned = {}, []
    for path in sorted(used):
        package = owner_of(path, owners)
        if package is None:
            unowned.append(path)
        else:
            needed.setdefault(package, path)
    known = installed_closure(listed)
    missing = {p: f for p, f in needed.items() if p not in known}

    for package, path in sorted(missing.items()):
        print(f"check-packages: {package} is not installed by scripts/setup.sh (the build uses {path})")
    for path in unowned[:20]:
        print(f"check-packages: {path} belongs to no Debian package (a fresh machine lacks it)")
    if len(unowned) > 20:
        print(f"check-packages: ... and {len(unowned) - 20} more files of no package")
    print(f"check-packages: {len(used)} system files of {len(needed)} packages checked against "
          f"{len(listed)} listed packages ({len(known)} with their dependencies)")
    sys.exit(1 if missing or unowned else 0)


if __name__ == "__main__":
    main()
