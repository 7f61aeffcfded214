#!/usr/bin/env python3
"""Builds an asset bundle: the "package" (a zip of a content folder's scenes/ and resources/ files, see
docs/bundles.md) and its description "info.json" (size, version, checksum) in one output folder.

    tools/make_bundle.py assets/bundle-sources/bonus --version 1 --out build/bonus/AssetBundles/Linux

With --data-from and --data-out it also writes a data folder in which the bundle is switched on: the
given data folder's files (linked, not copied), the bundle under AssetBundles/<platform>, the first
scene's resource manager with enableAssetBundles and the loading scene's StartScene set to the bundle scene.

    tools/make_bundle.py assets/bundle-sources/bonus --data-from assets --data-out build/bonus-data \\
        --next-scene bonus
"""
import argparse
import json
import os
import re
import shutil
import sys
import zipfile
import zlib

# Entries keep a fixed time and order, so the same folder always gives the same package and checksum.
FIXED_TIME = (2020, 1, 1, 0, 0, 0)
TOP_FOLDERS = ("scenes", "resources")


def package_entries(source):
    entries = []
    for top in TOP_FOLDERS:
        base = os.path.join(source, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.startswith("."):
                    continue
                full = os.path.join(folder, name)
                entries.append((os.path.relpath(full, source).replace(os.sep, "/"), full))
    return entries


def write_package(source, path):
    entries = package_entries(source)
    if not entries:
        print(f"make_bundle: warning: {source} has no scenes/ or resources/ files; the bundle is empty",
              file=sys.stderr)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, full in entries:
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(full, "rb") as f:
                z.writestr(info, f.read())
    return len(entries)


def write_bundle(source, out, version):
    os.makedirs(out, exist_ok=True)
    package = os.path.join(out, "package")
    count = write_package(source, package)
    with open(package, "rb") as f:
        data = f.read()
    info = {"size": len(data), "version": version, "checksum": zlib.crc32(data) & 0xFFFFFFFF}
    with open(os.path.join(out, "info.json"), "w", encoding="utf-8") as f:
        json.dump(info, f, indent=2)
        f.write("\n")
    return count, info


def read_content_json(path):
    """A content file: JSON with // and /* */ comments outside strings."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/', re.S)
    return json.loads(pattern.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "", text))


def write_json(path, doc, note):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"// Written by tools/make_bundle.py: {note}\n")
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


def components_of_type(doc, type_name):
    def walk(objects):
        for o in objects:
            for c in o.get("components", []):
                if c.get("type") == type_name:
                    yield c
            yield from walk(o.get("children", []))
    return list(walk(doc["objects"]))


def switch_bundle_on(first_scene, next_scene_holder):
    managers = components_of_type(first_scene, "CustomResourcesManager")
    if len(managers) != 1:
        sys.exit("make_bundle: the first scene needs exactly one CustomResourcesManager")
    fields = managers[0].setdefault("fields", {})
    fields["enableAssetBundles"] = True
    fields["assetBundlesNextSceneName"] = next_scene_holder
    # The download's loading screen: a camera to clear the screen and the progress bar.
    ids = [1000, 1001]
    first_scene["objects"] += [
        {"id": ids[0], "name": "Main Camera", "tag": "MainCamera",
         "components": [{"id": ids[1], "type": "Camera", "fields": {"backgroundColor": "#0A0E1F"}}]},
        {"id": 1010, "template": "UI/BundleProgress", "name": "BundleProgress"},
    ]


def write_data_folder(data_from, data_out, bundle_out_name, bundle_source, version, next_scene, platform):
    data_from = os.path.abspath(data_from)
    if os.path.isdir(data_out):
        shutil.rmtree(data_out)
    os.makedirs(os.path.join(data_out, "scenes"))
    for name in sorted(os.listdir(data_from)):
        if name in ("scenes", "AssetBundles", "bundle-sources"):
            continue
        os.symlink(os.path.join(data_from, name), os.path.join(data_out, name))
    build = read_content_json(os.path.join(data_from, "build.json"))
    first, loading = build["scenes"][0], build["scenes"][1]
    for name in sorted(os.listdir(os.path.join(data_from, "scenes"))):
        src = os.path.join(data_from, "scenes", name)
        if name not in (first + ".scene.json", loading + ".scene.json"):
            os.symlink(src, os.path.join(data_out, "scenes", name))
    first_doc = read_content_json(os.path.join(data_from, "scenes", first + ".scene.json"))
    switch_bundle_on(first_doc, loading)
    write_json(os.path.join(data_out, "scenes", first + ".scene.json"), first_doc,
               "the first scene with the asset bundle loader switched on")
    loading_doc = read_content_json(os.path.join(data_from, "scenes", loading + ".scene.json"))
    loaders = components_of_type(loading_doc, "CustomLevelLoader")
    if len(loaders) != 1:
        sys.exit("make_bundle: the loading scene needs exactly one CustomLevelLoader")
    loaders[0].setdefault("fields", {})["StartScene"] = next_scene
    write_json(os.path.join(data_out, "scenes", loading + ".scene.json"), loading_doc,
               f"the loading scene, opening the bundle's scene '{next_scene}'")
    return write_bundle(bundle_source, os.path.join(data_out, "AssetBundles", platform), version)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("source", help="folder with scenes/ and resources/")
    p.add_argument("--version", type=int, default=1)
    p.add_argument("--out", help="folder for package and info.json")
    p.add_argument("--data-from", help="data folder to switch the bundle on in")
    p.add_argument("--data-out", help="the data folder written")
    p.add_argument("--next-scene", default="", help="the bundle scene the loading scene opens")
    p.add_argument("--platform", default="Linux")
    a = p.parse_args()
    if not os.path.isdir(a.source):
        sys.exit(f"make_bundle: {a.source} is not a folder")
    if a.data_from or a.data_out:
        if not (a.data_from and a.data_out and a.next_scene):
            sys.exit("make_bundle: --data-from, --data-out and --next-scene go together")
        count, info = write_data_folder(a.data_from, a.data_out, a.out, a.source, a.version, a.next_scene, a.platform)
    elif a.out:
        count, info = write_bundle(a.source, a.out, a.version)
    else:
        sys.exit("make_bundle: give --out, or --data-from/--data-out/--next-scene")
    print(f"make_bundle: {count} files, {info['size']} bytes, version {info['version']}, checksum {info['checksum']}")


if __name__ == "__main__":
    main()
