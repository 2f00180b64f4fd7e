"""Zips a folder's files at the zip's root, by name, each at one time and
with one mode, so that the same files make the same zip."""
import os
import sys
import time
import zipfile


def main(folder, target, epoch):
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]  # a zip holds no time before 1980
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(root, name)
                entry = zipfile.ZipInfo(os.path.relpath(path, folder).replace(os.sep, "/"), stamp)
                entry.external_attr = 0o644 << 16
                entry.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as source:
                    archive.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    main(*sys.argv[1:4])
